// The scroll requests of WM_HSCROLL / WM_VSCROLL and the values they ask for.
#include "render/ScrollRequest.h"

#include "platform/core/RuntimeError.h"
#include "platform/user/UserDefs.h"

#include <gtest/gtest.h>
#include <limits>

namespace rgn {
namespace {

TEST(ScrollRequest, EachRequestAsksForItsValue) {
    struct Row {
        int32_t request;
        int32_t value;
        std::optional<ScrollAction> expected;
    };
    // Min 10, Max 100, SmallChange 20, LargeChange 30, thumb dragged to 77.
    const Row rows[] = {
        {SB_LINEUP, 50, ScrollAction{30, false}},
        {SB_LINEUP, 25, ScrollAction{10, false}}, // stops at Min
        {SB_LINEUP, 10, ScrollAction{10, false}},
        {SB_LINEDOWN, 50, ScrollAction{70, false}},
        {SB_LINEDOWN, 90, ScrollAction{100, false}},  // stops at Max
        {SB_LINEDOWN, 101, ScrollAction{100, false}}, // the window's extra position comes back to Max
        {SB_PAGEUP, 20, ScrollAction{-10, false}},    // page steps are the window's to clamp
        {SB_PAGEDOWN, 90, ScrollAction{120, false}},
        {SB_THUMBTRACK, 50, ScrollAction{77, true}},
        {SB_TOP, 50, ScrollAction{10, false}},
        {SB_BOTTOM, 50, ScrollAction{100, false}},
        {SB_ENDSCROLL, 50, ScrollAction{std::nullopt, false}},
        {SB_THUMBPOSITION, 50, std::nullopt},
        {9, 50, std::nullopt},
        {-1, 50, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "request " << row.request << " at " << row.value);
        const BarState bar{row.value, 10, 100, 20, 30, 77};
        EXPECT_EQ(ActionForRequest(row.request, bar), row.expected);
    }
}

TEST(ScrollRequest, APageBeyond32BitsOverflows) {
    const BarState bar{
        std::numeric_limits<int32_t>::max() - 5, 0, std::numeric_limits<int32_t>::max(), 1, 30, 0};
    try {
        (void)ActionForRequest(SB_PAGEDOWN, bar);
        ADD_FAILURE() << "no overflow";
    } catch (const core::RuntimeError& e) {
        EXPECT_EQ(e.number, core::kErrOverflow);
    }
    EXPECT_EQ(ActionForRequest(SB_LINEDOWN, bar),
              (ScrollAction{std::numeric_limits<int32_t>::max() - 4, false}));
}

} // namespace
} // namespace rgn
