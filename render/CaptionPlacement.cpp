#include "render/CaptionPlacement.h"

#include "platform/core/Rounding.h"

namespace rgn {

namespace {

// Half the free room, the room rounded first and then halved toward zero.
int32_t HalfRoom(int32_t extent, double textPixels) {
    return core::IntDiv(core::RoundToInt32(extent - textPixels), 2);
}

} // namespace

CaptionPlacement PlaceCaption(const RECT& box, const CaptionExtent& text) {
    const int32_t w = box.Right - box.Left;
    const int32_t h = box.Bottom - box.Top;
    if (w >= h - 1) {
        return {false,
                {box.Left + HalfRoom(w, text.widthTwips / text.twipsPerPixelX),
                 box.Top + HalfRoom(h, text.heightTwips / text.twipsPerPixelY)}};
    }
    // Turned, the text's height lies across the box and its width along it.
    return {true,
            {box.Left + HalfRoom(w, text.heightTwips / text.twipsPerPixelX),
             box.Bottom - HalfRoom(h, text.widthTwips / text.twipsPerPixelY)}};
}

} // namespace rgn
