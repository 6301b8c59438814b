#pragma once
// One element of a region map as the map's rules see it: plain values, no region,
// no key. The control's shell converts between this record and its Element objects.
#include "model/PlgType.h"
#include "platform/core/Geometry.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace rgn {

struct ElementRecord {
    PLG_TYPE kind = plgNothing;   // may be any value read from a file; only 1 ... 4 are shapes
    std::vector<POINTAPI> points; // unzoomed map pixels
    std::u16string caption;
    int32_t itemData = 0;
    RECT rectangle;
    uint32_t backColor = 0; // OLE colours
    uint32_t foreColor = 0;
    uint32_t borderColor = 0;
    friend bool operator==(const ElementRecord&, const ElementRecord&) = default;
};

// Takes elements one at a time as a reader makes them.
using RecordSink = std::function<void(ElementRecord&& record)>;

} // namespace rgn
