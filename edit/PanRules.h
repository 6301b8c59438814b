#pragma once
// Panning by dragging the background: the view follows the pointer, so dragging to the
// right shows more of the map's left part. Scroll positions are picture pixels.
#include "platform/core/Geometry.h"

#include <cstdint>

namespace rgn {

struct PanStep {
    int32_t scrollX = 0;
    int32_t scrollY = 0;
    // The anchor of the next step: the pointer now.
    float anchorX = 0;
    float anchorY = 0;
    friend bool operator==(const PanStep&, const PanStep&) = default;
};

// The positions the bars take for a pointer now at `view` (view pixels, rounded) that was
// at the anchor (not rounded) before; each the old position minus the pointer's
// movement, rounded half to even.
[[nodiscard]] PanStep Pan(int32_t scrollX, int32_t scrollY, float anchorX, float anchorY, POINTAPI view);

} // namespace rgn
