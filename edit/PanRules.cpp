/*
 * Computes one drag step, keeping no state between calls.
 */
#include "edit/PanRules.h"

#include "platform/core/Rounding.h"

namespace rgn {

PanStep Pan(int32_t scrollX, int32_t scrollY, float anchorX, float anchorY, POINTAPI view) {
    // From scroll 100, anchor 50.5 and pointer 60: 100 - 9.5 = 90.5, rounded to 90.
    return {core::RoundToInt32(scrollX - (view.X - double(anchorX))),
            core::RoundToInt32(scrollY - (view.Y - double(anchorY))), float(view.X), float(view.Y)};
}

} // namespace rgn
