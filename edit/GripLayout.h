#pragma once
// Where the grips of a selected element sit. Box grips go round the element's bounding
// box, numbered from the top-left corner clockwise; point grips sit on every stored
// point. The grip numbers the pointer gestures use follow this order.
#include "platform/core/Geometry.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace rgn {

constexpr int32_t kBoxGripHalfSize = 2;
constexpr int32_t kPointGripHalfSize = 4;

// (left, top), (mid, top), (right, top), (right, mid), (right, bottom), (mid, bottom),
// (left, bottom), (left, mid); the middles rounded half to even.
[[nodiscard]] std::array<POINTAPI, 8> BoxGripPoints(const RECT& box);

// The square of a grip: (x - h, y - h, x + h, y + h).
[[nodiscard]] RECT GripSquare(POINTAPI centre, int32_t halfSize);

struct GripLayout {
    std::vector<POINTAPI> centres;
    int32_t halfSize = kPointGripHalfSize;
    friend bool operator==(const GripLayout&, const GripLayout&) = default;
};

// The grips of the marks: none outside edit mode; box grips when the marks are a box and
// the box is known, point grips on `points` otherwise.
[[nodiscard]] GripLayout LayOutGrips(bool selectionBox, bool editMode, const RECT* viewBox,
                                     std::span<const POINTAPI> points);

} // namespace rgn
