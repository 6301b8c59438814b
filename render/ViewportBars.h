#pragma once
// The viewport update as it drives the scroll bars: shows a bar exactly when its axis
// needs one (a bar that goes away, or may not scroll, goes back to 0 first), sets the
// needed bars' ranges and steps and reads the scroll positions back. Also the pass
// EnsureVisible runs on the bars.
#include "render/ScrollAnimation.h"
#include "render/Viewport.h"
#include "render/cScrollBars.h"

#include <cstdint>
#include <functional>

namespace rgn {

struct ViewportState {
    int32_t m_lViewWidth = 0;
    int32_t m_lViewHeight = 0;
    int32_t m_lScrollX = 0; // 0 on an axis without a bar
    int32_t m_lScrollY = 0;
    friend bool operator==(const ViewportState&, const ViewportState&) = default;
};

// layout comes from LayOutViewport for the same map size. bAllowH / bAllowV are the
// control's m_bAllowHScroll / m_bAllowVScroll.
[[nodiscard]] ViewportState ApplyViewport(cScrollBars& bars, const ViewportLayout& layout, int32_t mapWidth,
                                          int32_t mapHeight, bool bAllowH = true, bool bAllowV = true);

// One scroll pass on the bars: with bRedraw False, so that the Change events the new
// positions raise draw nothing, set each given bar and read back where it ended up; then
// bRedraw True and one draw. bRedraw is the owner's Redraw, left True.
[[nodiscard]] ScrollPass BarsScrollPass(cScrollBars& bars, bool& bRedraw, std::function<void()> draw);

} // namespace rgn
