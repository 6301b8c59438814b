#pragma once
// What a scroll request (the low word of WM_HSCROLL / WM_VSCROLL's wParam) does to a
// bar: the value it asks for and whether the event it brings is the thumb-tracking one.
#include <cstdint>
#include <optional>

namespace rgn {

// The bar as the request sees it; max is the scroll bar wrapper's Max (nMax - nPage).
struct BarState {
    int32_t value = 0;
    int32_t min = 0;
    int32_t max = 0;
    int32_t smallChange = 1;
    int32_t largeChange = 0;
    int32_t trackPos = 0;
};

struct ScrollAction {
    std::optional<int32_t> newValue; // none: only the pending change is reported
    bool bScroll = false;            // report through Scroll rather than Change
    friend bool operator==(const ScrollAction&, const ScrollAction&) = default;
};

// None for a request that does nothing (SB_THUMBPOSITION and unknown codes). Line steps
// stop at Min and Max; page steps are left for the window to clamp. A value outside
// 32 bits is error 6.
[[nodiscard]] std::optional<ScrollAction> ActionForRequest(int32_t request, const BarState& bar);

} // namespace rgn
