// EnsureVisible's animation against fake bars that keep their position in range.
#include "render/ScrollAnimation.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace rgn {
namespace {

// Two bars that clamp to 0..limit, recording the moves of every pass.
struct FakeBars {
    std::array<int32_t, 2> position{0, 0};
    // Far beyond the targets used here, so clamping plays a part only in tests that lower it.
    std::array<int32_t, 2> limit{100000, 100000};
    std::vector<std::array<int32_t, 2>> moves;

    // The returned function works on this object, which must outlive it. An empty entry leaves its
    // bar alone and is recorded as a move of 0. It returns the positions after clamping, which is
    // how the animation can learn that a bar stopped short.
    ScrollPass Pass() {
        return [this](const std::array<std::optional<int32_t>, 2>& wanted) {
            std::array<int32_t, 2> moved{0, 0};
            for (size_t bar = 0; bar < 2; ++bar) {
                if (!wanted[bar]) continue;
                const int32_t before = position[bar];
                position[bar] = std::clamp(*wanted[bar], 0, limit[bar]);
                moved[bar] = position[bar] - before;
            }
            moves.push_back(moved);
            return position;
        };
    }
};

std::vector<int32_t> Column(const std::vector<std::array<int32_t, 2>>& moves, size_t bar) {
    std::vector<int32_t> out;
    for (const auto& m : moves)
        out.push_back(m[bar]);
    return out;
}

TEST(ScrollAnimation, HundredPixelsTakeTwelvePasses) {
    // Each step is a quarter of what is left, halves to even: 100 gives 25, 75 gives 19, 42 gives
    // 10 (from 10.5). With 4 left, the last step takes it all.
    const std::vector<int32_t> steps{25, 19, 14, 10, 8, 6, 4, 4, 2, 2, 2, 4};
    for (int32_t sign : {1, -1}) {
        SCOPED_TRACE(sign);
        FakeBars bars;
        bars.position = {500, 0};
        const AxisScroll h{500 + sign * 100, 500, sign * 100};
        EXPECT_EQ(AnimateScroll(h, {}, bars.Pass()), 12);
        std::vector<int32_t> expected = steps;
        // Scrolling back must mirror the steps exactly, so rounding may not depend on the
        // direction.
        for (int32_t& s : expected)
            s *= sign;
        EXPECT_EQ(Column(bars.moves, 0), expected);
        EXPECT_EQ(bars.position[0], 500 + sign * 100);
    }
}

TEST(ScrollAnimation, BothAxesMoveInTheSamePasses) {
    FakeBars bars;
    EXPECT_EQ(AnimateScroll({100, 0, 100}, {8, 0, 8}, bars.Pass()), 12);
    // The shorter axis arrives after three passes (8 / 4 = 2, 6 / 4 = 1.5 to 2, then the last 4)
    // and stands still while the other finishes.
    EXPECT_EQ(Column(bars.moves, 1), (std::vector<int32_t>{2, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(bars.position, (std::array<int32_t, 2>{100, 8}));
}

TEST(ScrollAnimation, NothingToDoRunsNoPass) {
    FakeBars bars;
    EXPECT_EQ(AnimateScroll({}, {}, bars.Pass()), 0);
    EXPECT_TRUE(bars.moves.empty());
}

TEST(ScrollAnimation, ATargetClampedBelowTheFirstDistanceStillArrives) {
    // The bar sits at its Max of 404 (the window would allow 405); the centre lies 80 further.
    FakeBars bars;
    bars.position = {404, 0};
    bars.limit = {405, 0};
    // The first step wants 80 / 4 = 20 but the bar stops at 405, one past the target. The next
    // pass goes by the real position and steps back by 1.
    EXPECT_EQ(AnimateScroll({404, 404, 80}, {}, bars.Pass()), 2);
    EXPECT_EQ(Column(bars.moves, 0), (std::vector<int32_t>{1, -1}));
    EXPECT_EQ(bars.position[0], 404);
}

TEST(ScrollAnimation, BarsThatRefuseToMoveEndTheAnimation) {
    FakeBars bars;
    bars.limit = {0, 0}; // e.g. a bar whose window is gone
    // The count includes the pass in which nothing moved; without that stop the distance would
    // never shrink and the loop would not end.
    EXPECT_EQ(AnimateScroll({100, 0, 100}, {50, 0, 50}, bars.Pass()), 1);
}

} // namespace
} // namespace rgn
