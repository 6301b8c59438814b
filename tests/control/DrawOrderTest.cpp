#include "control/DrawOrder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Order = std::vector<int32_t>;

bool IsPermutation(const rgn::DrawOrder& order) {
    Order sorted = order.TopToBottom();
    std::sort(sorted.begin(), sorted.end());
    for (int32_t i = 0; i < order.Count(); ++i)
        if (sorted[i] != i + 1) return false;
    return true;
}

rgn::DrawOrder FourAdded() {
    rgn::DrawOrder order;
    for (int i = 0; i < 4; ++i) {
        order.AddOnTop();
        EXPECT_TRUE(IsPermutation(order));
    }
    return order;
}

TEST(DrawOrder, NewElementsGoOnTop) {
    EXPECT_EQ(FourAdded().TopToBottom(), (Order{4, 3, 2, 1}));
}

// Each script starts from four added elements: 'f' brings to front, 'd' deletes.
TEST(DrawOrder, Scripts) {
    struct Step {
        char op;
        int32_t index;
        bool result;
        Order after;
    };
    const std::vector<std::vector<Step>> scripts = {
        {{'f', 2, true, {2, 4, 3, 1}}, {'d', 4, true, {2, 3, 1}}},
        {{'f', 2, true, {2, 4, 3, 1}}, {'d', 2, true, {3, 2, 1}}},
        {{'d', 4, true, {3, 2, 1}}, {'d', 1, true, {2, 1}}, {'d', 1, true, {1}}, {'d', 1, true, {}}},
        {{'d', 2, true, {3, 2, 1}}, {'f', 1, true, {1, 3, 2}}, {'d', 3, true, {1, 2}}},
        {{'f', 1, true, {1, 4, 3, 2}}, {'f', 1, true, {1, 4, 3, 2}}, {'f', 2, true, {2, 1, 4, 3}}},
        {{'f', 0, false, {4, 3, 2, 1}},
         {'f', 5, false, {4, 3, 2, 1}},
         {'d', 0, false, {4, 3, 2, 1}},
         {'d', 5, false, {4, 3, 2, 1}},
         {'d', -1, false, {4, 3, 2, 1}}},
    };
    for (size_t s = 0; s < scripts.size(); ++s) {
        rgn::DrawOrder order = FourAdded();
        for (const Step& step : scripts[s]) {
            const bool result = step.op == 'f' ? order.BringToFront(step.index) : order.Remove(step.index);
            EXPECT_EQ(result, step.result) << "script " << s << " " << step.op << step.index;
            EXPECT_EQ(order.TopToBottom(), step.after) << "script " << s << " " << step.op << step.index;
            EXPECT_TRUE(IsPermutation(order)) << "script " << s;
        }
    }
}

TEST(DrawOrder, AddingAfterDeletingAndResetting) {
    rgn::DrawOrder order = FourAdded();
    ASSERT_TRUE(order.BringToFront(1));
    ASSERT_TRUE(order.Remove(3));
    order.AddOnTop();
    EXPECT_EQ(order.TopToBottom(), (Order{4, 1, 3, 2}));
    EXPECT_TRUE(IsPermutation(order));
    for (int32_t count : {5, 1, 0, -1}) {
        order.Reset(count);
        Order expected;
        for (int32_t i = count; i >= 1; --i)
            expected.push_back(i);
        EXPECT_EQ(order.TopToBottom(), expected);
    }
}

TEST(DrawOrder, IndicesMoveDownWithTheirElement) {
    struct Case {
        int32_t index, deleted, after;
    };
    const Case cases[] = {{0, 2, 0}, {1, 2, 1}, {2, 2, 0}, {3, 2, 2}, {4, 2, 3}, {3, 0, 3}, {1, 1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(rgn::IndexAfterDelete(c.index, c.deleted), c.after) << c.index << " after " << c.deleted;
}

} // namespace
