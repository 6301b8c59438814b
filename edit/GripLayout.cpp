/*
 * Places grips by plain arithmetic in the pixels the caller passes. LayOutGrips chooses between
 * the eight box grips and the element's own points, and pairs the centres with the matching half
 * size.
 */
#include "edit/GripLayout.h"

#include "platform/core/Rounding.h"

namespace rgn {

namespace {

int32_t Middle(int32_t low, int32_t high) {
    return core::RoundToInt32((double(high) - low) / 2 + low);
}

} // namespace

std::array<POINTAPI, 8> BoxGripPoints(const RECT& box) {
    const int32_t midX = Middle(box.Left, box.Right);
    const int32_t midY = Middle(box.Top, box.Bottom);
    return {{{box.Left, box.Top},
             {midX, box.Top},
             {box.Right, box.Top},
             {box.Right, midY},
             {box.Right, box.Bottom},
             {midX, box.Bottom},
             {box.Left, box.Bottom},
             {box.Left, midY}}};
}

RECT GripSquare(POINTAPI centre, int32_t halfSize) {
    return {centre.X - halfSize, centre.Y - halfSize, centre.X + halfSize, centre.Y + halfSize};
}

GripLayout LayOutGrips(bool selectionBox, bool editMode, const RECT* viewBox,
                       std::span<const POINTAPI> points) {
    // The empty layout keeps the default half size, so it compares equal to a point layout without
    // points.
    if (!editMode) return {};
    if (selectionBox && viewBox) {
        const std::array<POINTAPI, 8> box = BoxGripPoints(*viewBox);
        return {{box.begin(), box.end()}, kBoxGripHalfSize};
    }
    return {{points.begin(), points.end()}, kPointGripHalfSize};
}

} // namespace rgn
