#pragma once
// The element under the pointer. Every hit test goes through here, so that a spatial
// index can take the stacking-order walk's place and give the same answers.
#include "platform/core/Geometry.h"
#include "platform/gdi/GdiTypes.h"

#include <cstdint>
#include <functional>
#include <span>

namespace rgn {

// The first element of `topToBottom` whose region holds the picture pixel; 0 for none.
// An element without a region holds nothing.
[[nodiscard]] int32_t HitTestElement(std::span<const int32_t> topToBottom,
                                     const std::function<HRGN(int32_t)>& regionOf, POINTAPI picture);

} // namespace rgn
