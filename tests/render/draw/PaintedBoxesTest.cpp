// The record of where elements were painted: the grid of cells answers as a walk of every
// box does, through random paints, repaints and deletes, also for boxes left of and above
// the origin and for boxes over more cells than the grid keeps one entry in.
#include "render/PaintedBoxes.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

using Indices = std::vector<int32_t>;

// The plain answer the grid is held to: 1-based indices in ascending order. The vectors are
// compared element by element, so Meeting must return the same order too.
Indices Walk(const std::vector<RECT>& boxes, const RECT& area) {
    Indices found;
    for (size_t i = 0; i < boxes.size(); ++i)
        if (rgn::BoxesMeet(boxes[i], area)) found.push_back(int32_t(i + 1));
    return found;
}

std::string Text(const RECT& r) {
    return std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + "," +
           std::to_string(r.Bottom);
}

TEST(PaintedBoxes, TheGridFindsWhatAWalkOfEveryBoxFinds) {
    // The fixed seed repeats the same sequence on every run with a given standard library, so the
    // step number in a failure message can be found again.
    std::mt19937 rng(7);
    const auto between = [&](int32_t low, int32_t high) {
        return std::uniform_int_distribution(low, high)(rng);
    };
    const auto box = [&] {
        // Mostly small, some empty, a few huge.
        const int32_t x = between(-600, 1400), y = between(-600, 1400);
        // One box in ten is 1000 to 40000 wide and the rest at most 90. A width or height of 0
        // gives the empty boxes, which meet nothing.
        const int32_t w = between(0, 9) == 0 ? between(1000, 40000) : between(0, 90);
        return RECT{x, y, x + w, y + between(0, 90)};
    };
    std::vector<RECT> model;
    for (int i = 0; i < 300; ++i)
        model.push_back(box());
    rgn::PaintedBoxes painted;
    painted.Reset(model);
    for (int step = 0; step < 2000; ++step) {
        const int32_t count = int32_t(model.size());
        switch (between(0, 2)) {
        case 0: {
            // An index up to count repaints a box in place, and count + 1 appends one; anything
            // higher would leave a gap and make the record stale.
            const int32_t index = between(1, count + 1);
            const RECT b = box();
            painted.Paint(index, b);
            if (index > count)
                model.push_back(b);
            else
                model[size_t(index - 1)] = b;
            break;
        }
        case 1:
            // With no boxes the range 1 to 0 would break the precondition of
            // uniform_int_distribution.
            if (count > 0) {
                const int32_t index = between(1, count);
                // Remove hands back the box it drops, and later boxes move down by one index, just
                // as erase shifts the model.
                ASSERT_EQ(painted.Remove(index), model[size_t(index - 1)]);
                model.erase(model.begin() + (index - 1));
            }
            break;
        case 2: {
            const RECT area = box();
            ASSERT_EQ(painted.Meeting(area), Walk(model, area)) << "step " << step << " area " << Text(area);
            break;
        }
        }
        // The size is read again because the step may have added or removed a box; count still
        // holds the old number.
        ASSERT_TRUE(painted.InStep(int32_t(model.size())));
    }
}

TEST(PaintedBoxes, AStaleRecordKnowsNoBoxUntilItIsReset) {
    rgn::PaintedBoxes painted;
    EXPECT_FALSE(painted.InStep(0)) << "nothing painted yet";
    painted.Reset({{0, 0, 10, 10}, {5, 5, 20, 20}});
    EXPECT_TRUE(painted.InStep(2));
    // Being in step takes a record that is not stale and as many boxes as the caller has elements.
    EXPECT_FALSE(painted.InStep(3)) << "an element the layer does not show";
    // After two boxes the next new index is 3, so 4 skips one. The record then gives up all it
    // knows, including box 1, which was correct.
    painted.Paint(4, {0, 0, 1, 1});
    EXPECT_FALSE(painted.InStep(2)) << "a record out of order makes it stale";
    EXPECT_EQ(painted.Box(1), std::nullopt);
    EXPECT_EQ(painted.Remove(1), std::nullopt);
    painted.Reset({{0, 0, 10, 10}});
    EXPECT_EQ(painted.Box(1), (RECT{0, 0, 10, 10}));
    painted.MakeStale();
    EXPECT_EQ(painted.Meeting({0, 0, 10, 10}), Indices{});
}

TEST(PaintedBoxes, BoxesMeetOnlyWhereBothHavePixels) {
    struct Case {
        RECT a, b;
        bool meet;
    } cases[] = {
        {{0, 0, 10, 10}, {9, 9, 20, 20}, true},
        {{0, 0, 10, 10}, {10, 0, 20, 10}, false}, // right edge is outside
        {{0, 0, 10, 10}, {0, 10, 10, 20}, false},
        {{0, 0, 10, 10}, {2, 2, 2, 8}, false}, // empty
        {{-5, -5, 0, 0}, {-1, -1, 3, 3}, true},
        {{0, 0, 10, 10}, {3, 3, 4, 4}, true},
    };
    // Each pair is tested both ways round, since the answer must not depend on which box comes
    // first.
    for (const Case& c : cases) {
        EXPECT_EQ(rgn::BoxesMeet(c.a, c.b), c.meet) << Text(c.a) << " " << Text(c.b);
        EXPECT_EQ(rgn::BoxesMeet(c.b, c.a), c.meet) << Text(c.b) << " " << Text(c.a);
    }
    // An empty box adds nothing to a union; counting its corner at 0,0 would give 0,0,3,4 instead.
    EXPECT_EQ(rgn::UnionBox({0, 0, 0, 0}, {1, 2, 3, 4}), (RECT{1, 2, 3, 4}));
    EXPECT_EQ(rgn::UnionBox({-4, 1, 0, 9}, {1, 2, 3, 4}), (RECT{-4, 1, 3, 9}));
}

} // namespace
