/*
 * Pure arithmetic for the wheel: choosing the action, adding up partial turns, and working out the
 * new zoom and the scroll position. What lasts between turns lives in the WheelTurn and ZoomLadder
 * the caller passes in.
 */
#include "edit/WheelRules.h"

#include "platform/core/Rounding.h"

#include <algorithm>
#include <cmath>

namespace rgn {

WheelAction ActionOf(const WheelInput& input) {
    const WheelAction horizontal = input.hBar ? WheelAction::ScrollHorizontal : WheelAction::None;
    // Ctrl is tested before Shift, so both together still zoom.
    if (input.ctrl) return input.horizontalWheel ? WheelAction::None : WheelAction::Zoom;
    if (input.horizontalWheel || input.shift) return horizontal;
    return input.vBar ? WheelAction::ScrollVertical : horizontal;
}

int32_t TakeNotches(WheelTurn& turn, WheelAction action, int32_t delta) {
    if (action == WheelAction::None) {
        turn = {};
        return 0;
    }
    const bool reversed = (turn.remainder > 0 && delta < 0) || (turn.remainder < 0 && delta > 0);
    if (turn.action != action || reversed) turn.remainder = 0;
    turn.action = action;
    const int64_t total = int64_t(turn.remainder) + delta;
    const int64_t notches = total / kWheelNotch; // truncates toward zero: the rest keeps the sign
    // Two turns of -90 make -180: one notch of -1, with -60 kept.
    turn.remainder = int32_t(total - notches * kWheelNotch);
    return int32_t(notches);
}

int32_t WheelLines(bool horizontalWheel, int32_t notches) {
    return (horizontalWheel ? 1 : -1) * kWheelLines * notches;
}

double WheelZoom(ZoomLadder& ladder, double zoom, int32_t notches) {
    // Written as a negation so that a NaN zoom is turned away too.
    if (!(zoom > 0) || notches == 0) return zoom;
    if (zoom != ladder.last) ladder = {zoom, 0, zoom};
    const int32_t steps = ladder.steps + notches;
    // Powers of 1.25 up to the 22nd are exact: one rounding, in the product.
    const double power = std::pow(kWheelZoomStep, std::abs(steps));
    const double next = steps >= 0 ? ladder.base * power : ladder.base / power;
    const double kept = std::clamp(next, kWheelZoomMin, kWheelZoomMax);
    // At 8, past the limit, a notch in would be clamped to 5 and so zoom out; 8 stays.
    if (notches > 0 ? kept < zoom : kept > zoom) return zoom;
    // From 4.5 a notch in gives 5.625, kept at 5; the ladder restarts there, so the next notch out
    // gives 4.
    ladder = kept == next ? ZoomLadder{ladder.base, steps, kept} : ZoomLadder{kept, 0, kept};
    return kept;
}

int32_t ScrollKeepingPoint(double mapCoordinate, double zoom, double view, int32_t margin, int32_t min,
                           int32_t max) {
    const double target = mapCoordinate * zoom - view + margin;
    if (std::isnan(target)) return min;
    // An upper bound below min is raised to min, since clamp needs its bounds in order.
    return core::RoundToInt32(std::clamp(target, double(min), double(std::max(min, max))));
}

} // namespace rgn
