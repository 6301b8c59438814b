/*
 * Viewport arithmetic without state: every function works from its arguments and returns plain
 * values. EnsureVisible takes a box's centre, tests it against the client area and plans a scroll
 * for each axis only when it lies outside.
 */
#include "render/Viewport.h"

#include "platform/core/Rounding.h"
#include "platform/core/RuntimeError.h"

#include <cmath>

namespace rgn {

ViewportLayout LayOutViewport(const RECT& windowRect, bool bBorder, int32_t mapWidth, int32_t mapHeight,
                              int32_t cxVScroll, int32_t cyHScroll) {
    const int32_t inset = bBorder ? 4 : 0;
    ViewportLayout layout;
    layout.viewWidth = windowRect.Right - windowRect.Left - inset;
    layout.viewHeight = windowRect.Bottom - windowRect.Top - inset;
    layout.needH = mapWidth > layout.viewWidth;
    layout.needV = mapHeight > layout.viewHeight;
    if (layout.needH && layout.needV) {
        layout.viewWidth = layout.viewWidth - cxVScroll + 4;
        layout.viewHeight = layout.viewHeight - cyHScroll + 4;
    }
    return layout;
}

BarRange BarRangeFor(int32_t mapExtent, int32_t viewExtent) {
    const int32_t d = mapExtent - viewExtent;
    // Map 1000 and view 300 give d = 700 and 700 / (2 + 1) = 233, so the second value stays below
    // one view.
    return {d, core::IntDiv(d, core::IntDiv(d, viewExtent) + 1)};
}

int32_t CentringMargin(int32_t controlPixels, int32_t mapPixels) {
    if (mapPixels <= 0 || mapPixels >= controlPixels) return 0;
    // Subtracted as doubles, so the difference can't overflow; 301 and 200 give 50.5, rounded to
    // the even 50.
    return core::RoundToInt32((double(controlPixels) - mapPixels) / 2);
}

int32_t MapScrollValue(int32_t barValue, double zoomFactor) {
    if (zoomFactor == 0) core::Raise(core::kErrDivisionByZero);
    return core::RoundToInt32(barValue / zoomFactor);
}

POINTAPI BoxCentre(const RECT& box) {
    return {core::RoundToInt32(box.Left + (double(box.Right) - box.Left) / 2),
            core::RoundToInt32(box.Top + (double(box.Bottom) - box.Top) / 2)};
}

bool StrictlyInside(const RECT& client, POINTAPI point) {
    return client.Left < point.X && point.X < client.Right && client.Top < point.Y && point.Y < client.Bottom;
}

AxisScroll PlanAxisScroll(bool visible, int32_t centre, int32_t clientLow, int32_t clientHigh, int32_t value,
                          int32_t max) {
    if (!visible) return {};
    const int32_t distance = core::RoundToInt32(centre - (clientLow + (double(clientHigh) - clientLow) / 2));
    double target = double(value) + distance;
    // The target is clamped but distance is not: value 50, distance 300 and max 320 give target
    // 320, distance still 300.
    if (target < 0) target = 0;
    if (target > max) target = max;
    return {int32_t(target), value, distance};
}

int32_t AnimationStep(int32_t remaining) {
    const double quarter = remaining / 4.0;
    // 100 steps by 25; from 4 down the whole remainder goes at once, so the steps don't round to 0
    // short of the target.
    return std::fabs(quarter) > 1 ? core::RoundToInt32(quarter) : remaining;
}

} // namespace rgn
