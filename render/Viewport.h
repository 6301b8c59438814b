#pragma once
// The viewport's rules as pure functions: the view size and which bars it needs, the
// bars' ranges and steps, the centring margins, the positions GetScrollValues reports
// and the targets and steps of EnsureVisible. Scroll positions count picture pixels.
#include "platform/core/Geometry.h"

#include <cstdint>

namespace rgn {

inline constexpr int32_t kViewSmallChange = 20;

// The view and the bars it needs, decided once from the window's size: a bar is needed
// when the map is strictly larger than the view on its axis. When both are needed each
// bar takes its thickness, less the border's 4 pixels, from the other axis.
struct ViewportLayout {
    int32_t viewWidth = 0;
    int32_t viewHeight = 0;
    bool needH = false;
    bool needV = false;
    friend bool operator==(const ViewportLayout&, const ViewportLayout&) = default;
};

// windowRect is the control window's outer rectangle; bBorder for the 3D borders.
[[nodiscard]] ViewportLayout LayOutViewport(const RECT& windowRect, bool bBorder, int32_t mapWidth,
                                            int32_t mapHeight, int32_t cxVScroll, int32_t cyHScroll);

// A bar's Max and LargeChange for a map larger than the view: the overflow d is covered
// by a whole number of equal pages of at most one view each. viewExtent must be positive.
struct BarRange {
    int32_t Max = 0;
    int32_t LargeChange = 0;
    friend bool operator==(const BarRange&, const BarRange&) = default;
};
[[nodiscard]] BarRange BarRangeFor(int32_t mapExtent, int32_t viewExtent);

// The margin that centres a map smaller than the control: half the difference, halves
// to even (5 gives 2, 7 gives 4); 0 when the map fills the control or is empty.
[[nodiscard]] int32_t CentringMargin(int32_t controlPixels, int32_t mapPixels);

// The picture point at the view's top-left corner on one axis.
[[nodiscard]] constexpr int32_t ViewOrigin(int32_t scrollPosition, int32_t margin) {
    return scrollPosition - margin;
}

// A bar position in map pixels, as GetScrollValues reports it. Zoom 0 is error 11.
[[nodiscard]] int32_t MapScrollValue(int32_t barValue, double zoomFactor);

// EnsureVisible: the centre of a box, rounded, and whether a point lies strictly inside.
[[nodiscard]] POINTAPI BoxCentre(const RECT& box);
[[nodiscard]] bool StrictlyInside(const RECT& client, POINTAPI point);

// One axis of EnsureVisible: the bar position that brings the centre to the middle of
// the client area (target, within 0..max), where the bar is (current) and the distance
// to go (remaining). The first distance is the one to the middle, before the target is
// clamped; each step after it is measured to the target. An axis without a visible bar
// does not move: all three are 0.
struct AxisScroll {
    int32_t target = 0;
    int32_t current = 0;
    int32_t remaining = 0;
    friend bool operator==(const AxisScroll&, const AxisScroll&) = default;
};
[[nodiscard]] AxisScroll PlanAxisScroll(bool visible, int32_t centre, int32_t clientLow, int32_t clientHigh,
                                        int32_t value, int32_t max);

// One animation step: a quarter of the distance left, rounded, and the whole rest once
// a quarter is a pixel or less.
[[nodiscard]] int32_t AnimationStep(int32_t remaining);

} // namespace rgn
