#pragma once
// Where an element's caption goes: centred in the region's bounding box, horizontal
// when the box is at least its height less one pixel wide, otherwise turned by 90
// degrees, starting at the bottom and reading upwards.
#include "platform/core/Geometry.h"

#include <cstdint>

namespace rgn {

struct CaptionPlacement {
    bool vertical = false;
    POINTAPI at; // the ExtTextOut reference point; box is the clipping rectangle
    friend bool operator==(const CaptionPlacement&, const CaptionPlacement&) = default;
};

// The text's extent as the control's font gives it horizontally, in twips, and the
// screen's twips per pixel.
struct CaptionExtent {
    double widthTwips = 0;
    double heightTwips = 0;
    double twipsPerPixelX = 15;
    double twipsPerPixelY = 15;
};

[[nodiscard]] CaptionPlacement PlaceCaption(const RECT& box, const CaptionExtent& text);

} // namespace rgn
