// Guide lines under the pointer: snapping, picking a line up, where it lands, and grids.
#include "edit/GuideRules.h"

#include "platform/core/RuntimeError.h"
#include "tests/support/AutomationCalls.h"

#include <gtest/gtest.h>
#include <cmath>
#include <random>
#include <vector>

namespace rgn {
namespace {

using Lines = std::vector<GuideLine>;

// V and H build a line from its position in map pixels; the flag says whether it is vertical, and
// so whether the position is an x or a y.
constexpr GuideLine V(int32_t position) {
    return {position, true};
}
constexpr GuideLine H(int32_t position) {
    return {position, false};
}

TEST(GuideRules, GripsSnapToLinesStrictlyCloserThanTheDistanceInListOrder) {
    struct Row {
        const char* what;
        Lines lines;
        double zoom;
        POINTAPI origin;
        int32_t distance;
        POINTAPI grip, snapped;
    };
    const Row rows[] = {
        {"4 pixels off snaps", {V(50)}, 1, {}, 5, {46, 10}, {50, 10}},
        {"5 pixels off does not", {V(50)}, 1, {}, 5, {45, 10}, {45, 10}},
        {"distance 0 snaps nothing", {V(50), H(10)}, 1, {}, 0, {50, 11}, {50, 11}},
        {"a horizontal line moves y only", {H(30)}, 1, {}, 5, {30, 33}, {30, 30}},
        {"a later line compares with the snapped value", {V(50), V(54)}, 1, {}, 5, {47, 0}, {54, 0}},
        {"the other order stops on the nearer line", {V(54), V(50)}, 1, {}, 5, {47, 0}, {50, 0}},
        {"zoom and origin place the line", {V(25), H(10)}, 2, {10, 5}, 5, {43, 17}, {40, 15}},
        // The lines lie at 7.5 and 10.5 view pixels.
        {"7.5 rounds to 8", {V(5)}, 1.5, {}, 5, {5, 0}, {8, 0}},
        {"10.5 rounds to 10", {V(7)}, 1.5, {}, 5, {13, 0}, {10, 0}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(SnapToGuides(row.grip, {row.lines, row.origin, row.zoom, row.distance}), row.snapped)
            << row.what;
}

TEST(GuideRules, BoxesSnapByTheFirstNearLineLeftBeforeRightTopBeforeBottom) {
    struct Row {
        const char* what;
        Lines lines;
        double zoom;
        int32_t distance;
        RECT box;
        BoxSnap snap;
    };
    const Row rows[] = {
        {"left side near", {V(10)}, 1, 5, {12, 100, 40, 130}, {2, 0, true}},
        {"right side near", {V(50)}, 1, 5, {20, 100, 48, 130}, {-2, 0, true}},
        {"both near: the left side wins", {V(50)}, 1, 5, {48, 100, 52, 130}, {-2, 0, true}},
        {"the first near vertical line wins", {V(10), V(12)}, 1, 5, {11, 100, 40, 130}, {1, 0, true}},
        {"top and bottom", {H(98), H(135)}, 1, 5, {0, 100, 40, 132}, {0, 2, true}},
        {"bottom only", {H(135)}, 1, 5, {0, 100, 40, 132}, {0, -3, true}},
        {"both axes", {H(135), V(38)}, 1, 5, {0, 100, 40, 132}, {2, -3, true}},
        {"exactly the distance away", {V(15), H(95)}, 1, 5, {10, 100, 40, 130}, {0, 0, false}},
        {"distance 0", {V(12)}, 1, 0, {12, 100, 40, 130}, {0, 0, false}},
        {"no lines", {}, 1, 5, {12, 100, 40, 130}, {0, 0, false}},
        // The line at 7.5: 2.5 rounds to 2, 1.5 to 2.
        {"half to even", {V(5)}, 1.5, 5, {10, 0, 20, 0}, {2, 0, true}},
        {"half to even, the other way", {V(5)}, 1.5, 5, {9, 0, 20, 0}, {2, 0, true}},
    };
    // Here the difference is rounded, not the line's place as for grips. Left side 9 against 7.5
    // gives 1.5 and so 2; rounding the line to 8 first would give 1.
    for (const Row& row : rows)
        EXPECT_EQ(SnapBox(row.box, {row.lines, {}, row.zoom, row.distance}), row.snap) << row.what;
    // The origin moves every line's view place.
    EXPECT_EQ(SnapBox({12, 100, 40, 130}, {Lines{V(10), H(138)}, {-3, 40}, 1, 5}), (BoxSnap{-1, 2, true}));
}

TEST(GuideRules, ThePointerPicksUpTheFirstLineWithinOnePixel) {
    struct Row {
        const char* what;
        Lines lines;
        double zoom;
        POINTAPI picture;
        GuideHit hit;
    };
    // Hits number the lines from 1; the default GuideHit in the other rows means no line.
    const GuideHit vertical1{1, kPointerSizeWE};
    const Row rows[] = {
        {"two pixels left", {V(50)}, 2, {98, 0}, {}},
        {"one pixel left", {V(50)}, 2, {99, 7}, vertical1},
        {"on it", {V(50)}, 2, {100, 7}, vertical1},
        {"one pixel right", {V(50)}, 2, {101, 7}, vertical1},
        {"two pixels right", {V(50)}, 2, {102, 7}, {}},
        {"a horizontal line by y", {V(0), H(30)}, 1, {50, 29}, {2, kPointerSizeNS}},
        {"a horizontal line ignores x", {H(100)}, 1, {100, 0}, {}},
        {"the first of two near lines", {V(50), V(51)}, 2, {101, 0}, vertical1},
        // 5 x 2.5 = 12.5 is picture x 12, so 13 is in reach and 14 is not.
        {"the place rounds half to even", {V(5)}, 2.5, {13, 0}, vertical1},
        {"and not up", {V(5)}, 2.5, {14, 0}, {}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(HitGuideLine(row.picture, row.lines, row.zoom), row.hit) << row.what;
}

// The released place is the point plus the origin, divided by the zoom: (37 + 10) / 2 is 23.5 and
// goes to 24. Only the line's own axis counts; the 99s and the origin's 5 sit on the other axis to
// catch a mix-up.
TEST(GuideRules, AReleasedLineLandsOnTheNearestMapPixelHalfToEven) {
    struct Row {
        bool vertical;
        POINTAPI lastPoint, origin;
        double zoom;
        int32_t position;
    };
    const Row rows[] = {
        {true, {37, 0}, {0, 0}, 2, 18}, // 18.5
        {true, {39, 0}, {0, 0}, 2, 20}, // 19.5
        {true, {37, 99}, {10, 0}, 2, 24}, {false, {99, 37}, {5, 0}, 2, 18}, {false, {0, 37}, {0, 3}, 2, 20},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ReleasedGuidePosition(row.vertical, row.lastPoint, {row.origin, row.zoom}), row.position)
            << row.lastPoint.X << "," << row.lastPoint.Y;
    // Floating-point division by zero would quietly give infinity, so the error has to be raised
    // on purpose.
    const auto zoom0 = [] { return ReleasedGuidePosition(true, {37, 0}, {{}, 0}); };
    EXPECT_EQ(support::ErrorOf(zoom0), core::kErrDivisionByZero);
}

TEST(GuideRules, ADraggedLineFollowsThePointerAcrossTheWholeMap) {
    // A 200 x 120 map at zoom 2, scrolled to (30, 10).
    const GuideLineFrame frame{2, {30, 10}, 200, 120};
    // The pointer gives the place across the line, and the line's stored 40 plays no part. The
    // ends come from the scroll origin: -10 to 120 - 10 = 110. The frame's sizes are used as they
    // stand, without the zoom.
    EXPECT_EQ(DraggedGuideSegment(V(40), frame, 57), (LineSegment{{57, -10}, {57, 110}}));
    EXPECT_EQ(DraggedGuideSegment(H(40), frame, 3), (LineSegment{{-30, 3}, {170, 3}}));
}

// The count is the least number of steps that reaches the map size divided by zoom, less one step.
// For 65 with step 10 the limit is 55, so six lines end at 60; for 60 it is 50, so five lines do
// and none lies on the edge. A last position beyond 32 bits is an overflow error, whereas a step
// of zero or less just yields no lines.
TEST(GuideRules, AGridFillsTheMapUpToTheLastMultipleBelowItsSize) {
    struct Row {
        const char* what;
        int32_t mapSize;
        double zoom;
        int32_t step, count, error;
    };
    const Row rows[] = {
        {"60 high, step 10: 10 ... 50", 60, 1, 10, 5, 0},
        {"100 wide, step 10: 10 ... 90", 100, 1, 10, 9, 0},
        {"zoom 2 counts map pixels", 200, 2, 10, 9, 0},
        {"65: up to 60", 65, 1, 10, 6, 0},
        {"a third of 100: up to 30", 100, 3, 10, 3, 0},
        {"no room for a line", 10, 1, 10, 0, 0},
        {"a map smaller than a step", 5, 1, 10, 0, 0},
        {"step 1", 60, 1, 1, 59, 0},
        {"step 0 is refused", 60, 1, 0, 0, 0},
        {"a negative step is refused", 60, 1, -10, 0, 0},
        // The second line at 2^31 - 2 still fits; at 2^31 it does not.
        {"two lines near the top of 32 bits", 1200000000, 0.5, 1073741823, 2, 0},
        {"the second line at 2^31", 1200000000, 0.5, 1073741824, 0, core::kErrOverflow},
        {"two billion lines, without a loop", 2147483647, 1, 1, 2147483646, 0},
        {"positions pass 32 bits", 2000000000, 0.5, 1000000000, 0, core::kErrOverflow},
        {"a vanishing zoom", 100, 1e-300, 10, 0, core::kErrOverflow},
        {"zoom 0", 100, 0, 10, 0, core::kErrDivisionByZero},
    };
    for (const Row& row : rows) {
        // Stays 0 when the call raises an error, which is why the error rows expect a count of 0.
        int32_t count = 0;
        EXPECT_EQ(support::ErrorOf([&] { count = GridLineCount(row.mapSize, row.zoom, row.step); }),
                  row.error)
            << row.what;
        EXPECT_EQ(count, row.count) << row.what;
    }
}

TEST(GuideRules, AGridCountIsExactWhenTheLimitLiesNextToAMultipleOfTheStep) {
    // Zooms chosen so that the limit falls on, or one double either side of, a multiple of
    // the step: where a rounded quotient would be off by one line if it ever crossed one.
    std::mt19937_64 random(7);
    int checked = 0;
    for (int i = 0; i < 20000; ++i) {
        const auto step = int32_t(random() % 100000) + 1;
        // At most two billion, which a double holds exactly.
        const auto multiple = double(int64_t(random() % (2000000000 / step)) + 1) * step;
        const auto mapSize = int32_t(random() % 2000000000) + 1;
        // Solves mapSize / zoom - step = multiple for the zoom, so that the limit lands on the
        // multiple or right beside it.
        double zoom = mapSize / (multiple + step);
        // Each nudge takes the next smaller double, which can push the limit slightly up past the
        // multiple.
        for (int nudge = 0; nudge < 5; ++nudge, zoom = std::nextafter(zoom, 0.0)) {
            const double limit = mapSize / zoom - step;
            if (!(limit > 0) || limit > 2147483647.0) continue;
            // The least count whose line reaches the limit, by search over exact products.
            int64_t low = 0, high = int64_t(limit / step) + 2;
            // The quotient only sets the upper bound, and the 2 added covers both truncation and
            // rounding. With step 10 and limit 50 the search starts at 0 to 7 and closes on 5,
            // since 4 x 10 falls short and 5 x 10 reaches the limit.
            while (low < high) {
                const int64_t mid = (low + high) / 2;
                if (double(mid) * step >= limit)
                    high = mid;
                else
                    low = mid + 1;
            }
            // GridLineCount raises overflow for these instead of returning a count, so there is
            // nothing to compare.
            if (double(low) * step > 2147483647.0) continue;
            ASSERT_EQ(GridLineCount(mapSize, zoom, step), low) << mapSize << " " << zoom << " " << step;
            ++checked;
        }
    }
    // Guards against the two skips above emptying the test unnoticed.
    EXPECT_GT(checked, 10000); // most cases fall inside 32 bits
}

} // namespace
} // namespace rgn
