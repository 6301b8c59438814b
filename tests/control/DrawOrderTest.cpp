/*
 * Checks the stacking order of elements, a list of element numbers from the top down in which each
 * number from 1 to the count occurs once. Deleting an element renumbers those above it, so the
 * tests compare the complete list after each edit and not just the entry touched. Fixed scripts
 * cover chosen cases, and a long random run compares the order with a simple vector edited the
 * same way. The final test covers the matching renumbering of a single index kept outside the
 * order.
 */
#include "control/DrawOrder.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

using Order = std::vector<int32_t>;

Order Entries(const rgn::DrawOrder& order) {
    return {order.TopToBottom().begin(), order.TopToBottom().end()};
}

// Once sorted, the entries must read 1, 2, 3 and so on, so a duplicate or a gap shows at the first
// position that differs.
bool IsPermutation(const rgn::DrawOrder& order) {
    Order sorted = Entries(order);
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
    EXPECT_EQ(Entries(FourAdded()), (Order{4, 3, 2, 1}));
}

// Each script starts from four added elements: 'f' brings to front, 'd' deletes.
TEST(DrawOrder, Scripts) {
    struct Step {
        char op;
        int32_t index;
        bool result;
        Order after;
    };
    // In the second script, bringing 2 to the front gives 2, 4, 3, 1. Deleting 2 leaves 4, 3, 1,
    // and the numbers above 2 each drop by one to give 3, 2, 1. The last script holds indices
    // outside 1 to 4, which must return false and change nothing.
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
            EXPECT_EQ(Entries(order), step.after) << "script " << s << " " << step.op << step.index;
            EXPECT_TRUE(IsPermutation(order)) << "script " << s;
        }
    }
}

TEST(DrawOrder, AddingAfterDeletingAndResetting) {
    rgn::DrawOrder order = FourAdded();
    ASSERT_TRUE(order.BringToFront(1));
    ASSERT_TRUE(order.Remove(3));
    order.AddOnTop();
    // The steps run 4,3,2,1, then 1,4,3,2 after the move, then 1,3,2 once 3 is deleted and 4
    // becomes 3. The added element takes the next free number, 4, at the front.
    EXPECT_EQ(Entries(order), (Order{4, 1, 3, 2}));
    EXPECT_TRUE(IsPermutation(order));
    // A negative count must give an empty order, just as 0 does.
    for (int32_t count : {5, 1, 0, -1}) {
        order.Reset(count);
        Order expected;
        for (int32_t i = count; i >= 1; --i)
            expected.push_back(i);
        EXPECT_EQ(Entries(order), expected);
    }
}

// The order keeps free room in front for new elements; whatever mix of adds, deletes,
// resets and moves to the front, it says what a plain list inserted at its front says.
TEST(DrawOrder, AgreesWithAPlainListThroughRandomEdits) {
    std::mt19937 rng(20);
    rgn::DrawOrder order;
    Order plain;
    for (int step = 0; step < 3000; ++step) {
        const int32_t count = int32_t(plain.size());
        // Reaches one below and one above the valid range, so refused calls are tested too.
        const int32_t index = std::uniform_int_distribution<int32_t>(0, count + 1)(rng);
        const int op = std::uniform_int_distribution(0, 9)(rng);
        // Half the steps add and three in ten try to delete, so the list tends to grow between
        // resets.
        if (op < 5) {
            order.AddOnTop();
            plain.insert(plain.begin(), count + 1);
        } else if (op < 8) {
            const bool inRange = index >= 1 && index <= count;
            ASSERT_EQ(order.Remove(index), inRange);
            if (inRange) {
                std::erase(plain, index);
                for (int32_t& entry : plain)
                    if (entry > index) --entry;
            }
        } else if (op < 9) {
            ASSERT_EQ(order.BringToFront(index), index >= 1 && index <= count);
            // Moves the found entry to the front and shifts those before it back by one, keeping
            // their order.
            if (const auto at = std::find(plain.begin(), plain.end(), index); at != plain.end())
                std::rotate(plain.begin(), at, at + 1);
        } else if (step % 50 == 0) {
            order.Reset(index);
            plain.clear();
            for (int32_t i = index; i >= 1; --i)
                plain.push_back(i);
        }
        ASSERT_EQ(Entries(order), plain) << "step " << step;
        ASSERT_EQ(order.Count(), int32_t(plain.size()));
    }
}

TEST(DrawOrder, IndicesMoveDownWithTheirElement) {
    struct Case {
        int32_t index, deleted, after;
    };
    // An index below the deleted one stays, the deleted one itself becomes 0, and a higher one
    // drops by one, so 3 becomes 2 when 2 goes. Deleting 0 leaves 3 as it is.
    const Case cases[] = {{0, 2, 0}, {1, 2, 1}, {2, 2, 0}, {3, 2, 2}, {4, 2, 3}, {3, 0, 3}, {1, 1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(rgn::IndexAfterDelete(c.index, c.deleted), c.after) << c.index << " after " << c.deleted;
}

} // namespace
