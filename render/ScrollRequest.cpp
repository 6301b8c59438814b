/*
 * Works out the value a scroll request asks for from the bar's state alone, changing nothing
 * itself.
 */
#include "render/ScrollRequest.h"

#include "platform/core/Rounding.h"
#include "platform/user/UserDefs.h"

#include <algorithm>

namespace rgn {

namespace {

// Sums of two 32-bit values are exact in a double; one outside 32 bits is error 6.
ScrollAction MoveTo(int64_t value) {
    return {core::RoundToInt32(double(value)), false};
}

} // namespace

std::optional<ScrollAction> ActionForRequest(int32_t request, const BarState& bar) {
    const int64_t value = bar.value;
    switch (request) {
    case SB_LINEUP:
        // Only the end ahead is checked: value 3, smallChange 5 and min 0 give 0.
        return MoveTo(std::max<int64_t>(value - bar.smallChange, bar.min));
    case SB_LINEDOWN:
        return MoveTo(std::min<int64_t>(value + bar.smallChange, bar.max));
    case SB_PAGEUP:
        return MoveTo(value - bar.largeChange);
    case SB_PAGEDOWN:
        return MoveTo(value + bar.largeChange);
    case SB_THUMBTRACK:
        // trackPos is already 32-bit, so it needs no range check.
        return ScrollAction{bar.trackPos, true};
    case SB_TOP:
        return MoveTo(bar.min);
    case SB_BOTTOM:
        return MoveTo(bar.max);
    case SB_ENDSCROLL:
        // An action without a value, unlike the nullopt below, which means no action at all.
        return ScrollAction{};
    default:
        return std::nullopt;
    }
}

} // namespace rgn
