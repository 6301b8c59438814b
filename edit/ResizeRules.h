#pragma once
// Resizing a two-corner element (ellipse, rectangle, rounded rectangle) by command, and
// the map's size in map pixels.
#include "control/TRGNTypes.h"
#include "platform/core/Geometry.h"

#include <cstdint>
#include <optional>

namespace rgn {

struct ResizeStep {
    POINTAPI corner; // the new point 1: (right, bottom)
    int32_t index;   // ChangeSmth's Index: the key code of the direction's arrow
    friend bool operator==(const ResizeStep&, const ResizeStep&) = default;
};

// Point 1 after a resize: only the right or the bottom side moves, point 0 never does.
// Left and Up take `step` off, Right and Down add it; with `just` the side is put at
// `step` from point 0. Nothing for a direction outside 0 ... 3. A side beyond 32 bits is
// error 6.
[[nodiscard]] std::optional<ResizeStep> ResizeCorner(POINTAPI topLeft, POINTAPI bottomRight, int16_t step,
                                                     int32_t direction, bool just);

// A side of the map in map pixels: the picture layer's side over the zoom, rounded half
// to even; a zoom of 0 is error 11.
[[nodiscard]] int32_t ActiveSide(int32_t pictureSide, double zoomFactor);

} // namespace rgn
