/*
 * Carries a computed layout over to the scroll bars. Visibility is settled first, then the ranges,
 * and the positions are read last because a shorter range can pull a bar in. The pass built at the
 * end moves the bars while the owner's redraw flag is down, then draws.
 */
#include "render/ViewportBars.h"

namespace rgn {

namespace {

void ShowAsNeeded(cScrollBars& bars, int32_t bar, bool needed, bool allowed) {
    if (bars.Visible(bar) == needed) return;
    // A hidden bar that is needed but not allowed stays hidden, so each update gets past the test
    // above and returns it to 0.
    if (!needed || !allowed) bars.SetValue(bar, 0);
    bars.SetVisible(bar, needed && allowed);
}

void SetRange(cScrollBars& bars, int32_t bar, const BarRange& range) {
    // SetLargeChange shifts nMax along with the page, so the maximum set here survives it.
    bars.SetMax(bar, range.Max);
    bars.SetLargeChange(bar, range.LargeChange);
    bars.SetSmallChange(bar, kViewSmallChange);
}

class RedrawHeld {
public:
    explicit RedrawHeld(bool& bRedraw) : m_bRedraw(bRedraw) { m_bRedraw = false; }
    ~RedrawHeld() { m_bRedraw = true; }
    RedrawHeld(const RedrawHeld&) = delete;
    RedrawHeld& operator=(const RedrawHeld&) = delete;

private:
    bool& m_bRedraw;
};

} // namespace

ViewportState ApplyViewport(cScrollBars& bars, const ViewportLayout& layout, int32_t mapWidth,
                            int32_t mapHeight, bool bAllowH, bool bAllowV) {
    ShowAsNeeded(bars, SB_HORZ, layout.needH, bAllowH);
    ShowAsNeeded(bars, SB_VERT, layout.needV, bAllowV);
    ViewportState state{layout.viewWidth, layout.viewHeight, 0, 0};
    if (layout.needH) {
        // The horizontal range is rewritten only when its maximum changes.
        const int32_t d = mapWidth - layout.viewWidth;
        if (bars.Max(SB_HORZ) != d) {
            // BarRangeFor needs a positive extent; without one only the maximum is set and the
            // page stays.
            if (layout.viewWidth > 0)
                SetRange(bars, SB_HORZ, BarRangeFor(mapWidth, layout.viewWidth));
            else
                bars.SetMax(SB_HORZ, d);
        }
        state.m_lScrollX = bars.Value(SB_HORZ);
    }
    if (layout.needV) {
        if (layout.viewHeight > 0) SetRange(bars, SB_VERT, BarRangeFor(mapHeight, layout.viewHeight));
        state.m_lScrollY = bars.Value(SB_VERT);
    }
    return state;
}

ScrollPass BarsScrollPass(cScrollBars& bars, bool& bRedraw, std::function<void()> draw) {
    // The pass keeps references to bars and bRedraw, so both must outlive it; draw is moved in and
    // owned.
    return [&bars, &bRedraw, draw = std::move(draw)](const std::array<std::optional<int32_t>, 2>& positions) {
        // An axis given no position reports where it already is.
        std::array<int32_t, 2> reached{bars.Value(SB_HORZ), bars.Value(SB_VERT)};
        {
            // Redraw comes back even when a bar's event handler fails.
            RedrawHeld held(bRedraw);
            for (int32_t bar : {SB_HORZ, SB_VERT}) {
                if (!positions[size_t(bar)]) continue;
                bars.SetValue(bar, *positions[size_t(bar)]);
                reached[size_t(bar)] = bars.Value(bar);
            }
        }
        draw();
        return reached;
    };
}

} // namespace rgn
