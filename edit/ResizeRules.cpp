/*
 * Works out the moved corner of a resize and the map's unzoomed side, both rounded to whole pixels
 * at the end.
 */
#include "edit/ResizeRules.h"

#include "platform/core/Rounding.h"
#include "platform/core/RuntimeError.h"

namespace rgn {

std::optional<ResizeStep> ResizeCorner(POINTAPI topLeft, POINTAPI bottomRight, int16_t step,
                                       int32_t direction, bool just) {
    if (direction < eLeft || direction > eDown) return std::nullopt;
    const bool horizontal = direction == eLeft || direction == eRight;
    const bool narrower = direction == eLeft || direction == eUp;
    const int32_t from = horizontal ? topLeft.X : topLeft.Y;
    const int32_t side = horizontal ? bottomRight.X : bottomRight.Y;
    // The sum is made in double, so a side near the 32-bit limit cannot wrap before it is rounded.
    // With from 10, side 50 and step 5, Left gives 45, Right 55, and `just` gives 15 for either.
    const double moved = just ? double(from) + step : double(side) + (narrower ? -step : step);
    POINTAPI corner = bottomRight;
    (horizontal ? corner.X : corner.Y) = core::RoundToInt32(moved);
    // The arrow keys' codes run Left, Up, Right, Down from 37, in the directions' order.
    return ResizeStep{corner, 37 + direction};
}

int32_t ActiveSide(int32_t pictureSide, double zoomFactor) {
    // Tested first, since a floating-point division by zero would give infinity or NaN.
    if (zoomFactor == 0) core::Raise(core::kErrDivisionByZero);
    return core::RoundToInt32(pictureSide / zoomFactor);
}

} // namespace rgn
