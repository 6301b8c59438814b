#pragma once
// Map-file lines of free polygons, for benchmarks that read their data through FileRead.
#include "platform/core/Geometry.h"

#include <string>
#include <vector>

namespace bench {

// One element's line: its outline, caption, item data and colours as stored.
inline std::string PolygonLine(const std::vector<POINTAPI>& outline, const std::string& caption, int itemData,
                               uint32_t back, uint32_t fore, uint32_t border) {
    std::string xs, ys;
    for (const POINTAPI& v : outline) {
        xs += (xs.empty() ? "" : ",") + std::to_string(v.X);
        ys += (ys.empty() ? "" : ",") + std::to_string(v.Y);
    }
    return "1|" + xs + '/' + ys + '|' + caption + '|' + std::to_string(itemData) + "|0,0,0,0|" +
           std::to_string(back) + '|' + std::to_string(fore) + '|' + std::to_string(border) + "|\xC5\xC2\r\n";
}

} // namespace bench
