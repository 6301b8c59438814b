/*
 * Decides a hover step from three element numbers alone and keeps no state.
 */
#include "edit/HoverRules.h"

namespace rgn {

namespace {

int32_t FramedUnlessSelected(int32_t element, int32_t selected) {
    return element > 0 && element != selected ? element : 0;
}

} // namespace

HoverStep PlanHover(int32_t hit, int32_t hover, int32_t selected) {
    if (hit > 0) {
        if (hit == hover) return {.mouseMove = true};
        // With hover 3, selected 3 and hit 5, unframe is 0 and frame is 5.
        return {true, FramedUnlessSelected(hover, selected), true, FramedUnlessSelected(hit, selected), true};
    }
    if (hover > 0) return {.changed = true, .unframe = FramedUnlessSelected(hover, selected)};
    return {};
}

} // namespace rgn
