#pragma once
// The mouse wheel over the map: what a turn does (scroll a bar or zoom), how many whole
// notches a run of partial turns makes, the lines a notch scrolls, the zoom a notch
// gives, and the scroll position that keeps a map point under the pointer while the
// zoom changes. Scroll positions are picture pixels.
#include <cstdint>

namespace rgn {

inline constexpr int32_t kWheelNotch = 120;   // the wheel distance of one notch
inline constexpr int32_t kWheelLines = 3;     // the bar's small changes one notch scrolls
inline constexpr double kWheelZoomStep = 1.25; // the zoom factor of one notch
inline constexpr double kWheelZoomMin = 0.1;
inline constexpr double kWheelZoomMax = 5;

// A point in pixels, not rounded.
struct PointD {
    double x = 0;
    double y = 0;
};

enum class WheelAction : int32_t { None, ScrollHorizontal, ScrollVertical, Zoom };

struct WheelInput {
    bool horizontalWheel = false; // the wheel tilted sideways rather than turned
    bool shift = false;
    bool ctrl = false;
    bool hBar = false; // the bars shown now
    bool vBar = false;
};

// Ctrl with the turned wheel zooms; otherwise the vertical bar scrolls, or the horizontal
// one with Shift, for the tilted wheel, or when it is the only bar. None where that bar
// is not shown.
[[nodiscard]] WheelAction ActionOf(const WheelInput& input);

// Partial turns kept until they make a notch; they count only toward the action they
// were made for and in their own direction.
struct WheelTurn {
    WheelAction action = WheelAction::None;
    int32_t remainder = 0; // less than a notch either way
};

// The whole notches the turn delta completes for action (signed like delta; positive away
// from the user, or to the right), keeping the rest in turn. Nothing counts for None.
[[nodiscard]] int32_t TakeNotches(WheelTurn& turn, WheelAction action, int32_t delta);

// The signed count of small changes that notches scroll a bar: turning the wheel away
// from the user scrolls up, or left with Shift; tilting it right scrolls right.
[[nodiscard]] int32_t WheelLines(bool horizontalWheel, int32_t notches);

// The zooms the wheel has set since the host last set one: base x 1.25^steps, each
// worked out from base afresh, so that notches in and as many out give base back exactly.
struct ZoomLadder {
    double base = 0;
    int32_t steps = 0;
    double last = 0; // the zoom the wheel set last
};

// The zoom after notches (positive zooms in) from zoom: 1.25 a notch, kept within
// 0.1 .. 5; a zoom stopped at a limit starts the ladder anew there. A zoom the host set
// starts it anew too. A zoom the wheel cannot leave in that direction (one already past
// the limit, or not positive) stays as it is.
[[nodiscard]] double WheelZoom(ZoomLadder& ladder, double zoom, int32_t notches);

// What the wheel keeps between turns.
struct WheelState {
    WheelTurn turn;
    ZoomLadder zoom;
    bool busy = false;    // a zoom under way, which lets the loop run
    int32_t pending = 0; // notches of zoom that came meanwhile, which it takes when done
};

// The bar position on one axis that puts the map point mapCoordinate (map pixels) at view
// pixel view at zoom: nearest(mapCoordinate x zoom - view + margin), halves to even,
// within min .. max. margin is the centring margin the view has at that zoom.
[[nodiscard]] int32_t ScrollKeepingPoint(double mapCoordinate, double zoom, double view, int32_t margin,
                                         int32_t min, int32_t max);

} // namespace rgn
