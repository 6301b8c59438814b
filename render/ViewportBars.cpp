#include "render/ViewportBars.h"

namespace rgn {

namespace {

void ShowAsNeeded(cScrollBars& bars, int32_t bar, bool needed, bool allowed) {
    if (bars.Visible(bar) == needed) return;
    if (!needed || !allowed) bars.SetValue(bar, 0);
    bars.SetVisible(bar, needed && allowed);
}

void SetRange(cScrollBars& bars, int32_t bar, const BarRange& range) {
    bars.SetMax(bar, range.Max);
    bars.SetLargeChange(bar, range.LargeChange);
    bars.SetSmallChange(bar, kViewSmallChange);
}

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

} // namespace rgn
