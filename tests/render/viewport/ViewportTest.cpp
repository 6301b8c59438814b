// The viewport's rules: view size and bars, ranges, centring, reported positions and the
// targets of EnsureVisible.
#include "render/Viewport.h"

#include "platform/core/RuntimeError.h"

#include <gtest/gtest.h>

namespace rgn {
namespace {

// Given as both the vertical bar's width and the horizontal bar's height, so the expected sizes do
// not depend on the system's metrics.
constexpr int32_t kBar = 17;

// One window and map with the layout they should give: view width, view height, then whether the
// horizontal and the vertical bar show.
struct LayoutRow {
    const char* what;
    RECT window;
    bool border;
    int32_t mapWidth, mapHeight;
    ViewportLayout expected;
};

TEST(Viewport, LayoutShowsABarExactlyWhenTheMapIsLarger) {
    // The border takes 4 pixels from each axis, so 600 by 400 becomes 596 by 396, and two bars
    // take 17 more from each: 583 by 383. The row without a border starts at 10, 20 to prove that
    // the size comes from the differences of the edges.
    const LayoutRow rows[] = {
        {"worked example", {0, 0, 600, 400}, true, 1000, 300, {596, 396, true, false}},
        {"both bars shrink both axes", {0, 0, 600, 400}, true, 1000, 500, {583, 383, true, true}},
        {"exactly as wide", {0, 0, 600, 400}, true, 596, 396, {596, 396, false, false}},
        {"one pixel wider", {0, 0, 600, 400}, true, 597, 396, {596, 396, true, false}},
        {"one pixel taller", {0, 0, 600, 400}, true, 596, 397, {596, 396, false, true}},
        // Only the vertical bar: the width stays although the bar covers part of it.
        {"vertical bar alone", {0, 0, 600, 400}, true, 100, 1000, {596, 396, false, true}},
        {"no border", {10, 20, 610, 420}, false, 600, 401, {600, 400, false, true}},
        {"empty map", {0, 0, 600, 400}, true, 0, 0, {596, 396, false, false}},
    };
    for (const LayoutRow& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(LayOutViewport(row.window, row.border, row.mapWidth, row.mapHeight, kBar, kBar),
                  row.expected);
    }
}

TEST(Viewport, BarRangeCoversTheOverflowWithEqualPagesOfAtMostOneView) {
    struct Row {
        int32_t map, view;
        BarRange expected;
    };
    // Max is the map less the view, split into the fewest equal pages that are each smaller than
    // the view. For 2000 in 596 the overflow is 1404; two pages of 702 would be too large, so
    // three of 468 are used.
    const Row rows[] = {
        {1000, 596, {404, 404}}, {1000, 583, {417, 417}},
        {597, 596, {1, 1}},      {2000, 596, {1404, 468}}, // three pages of 468
        {1192, 596, {596, 298}},                           // an overflow of exactly one view takes two pages
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.map << " in " << row.view);
        const BarRange range = BarRangeFor(row.map, row.view);
        EXPECT_EQ(range, row.expected);
        // These two rules hold for each row: a page step never skips unseen map, and whole pages
        // from 0 land exactly on Max.
        EXPECT_LE(range.LargeChange, row.view);
        EXPECT_EQ(range.Max % range.LargeChange, 0);
    }
}

TEST(Viewport, CentringMarginRoundsHalfToEven) {
    struct Row {
        int32_t control, map, margin;
    };
    // The margin is half the spare room: 5 / 2 = 2.5 goes to 2 and 7 / 2 = 3.5 to 4. A map larger
    // than the control, or one of zero or negative size, gets no margin.
    const Row rows[] = {
        {105, 100, 2}, {107, 100, 4}, {106, 100, 3}, {100, 100, 0}, {90, 100, 0}, {100, 0, 0}, {100, -5, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.map << " in " << row.control);
        EXPECT_EQ(CentringMargin(row.control, row.map), row.margin);
    }
    // A margin moves the origin below zero, while a scroll value moves it above.
    EXPECT_EQ(ViewOrigin(0, 2), -2);
    EXPECT_EQ(ViewOrigin(40, 0), 40);
}

TEST(Viewport, MapScrollValueDividesByTheZoom) {
    struct Row {
        int32_t value;
        double zoom;
        int32_t expected;
    };
    // Halves go to the even number: 25 / 2 = 12.5 gives 12 and 27 / 2 = 13.5 gives 14. A negative
    // zoom is divided by like any other.
    const Row rows[] = {{25, 2, 12}, {27, 2, 14}, {25, 1, 25}, {10, 0.5, 20}, {0, 3, 0}, {30, -2, -15}};
    for (const Row& row : rows)
        EXPECT_EQ(MapScrollValue(row.value, row.zoom), row.expected) << row.value << " / " << row.zoom;
    // The value 0 is tried too, because 0 / 0 must raise the same error as 25 / 0.
    for (int32_t value : {0, 25}) {
        try {
            (void)MapScrollValue(value, 0);
            ADD_FAILURE() << "zoom 0 gave a value";
        } catch (const core::RuntimeError& e) {
            EXPECT_EQ(e.number, core::kErrDivisionByZero);
        }
    }
}

TEST(Viewport, CentreIsStrictlyInsideOrNot) {
    const RECT client{0, 0, 200, 100};
    struct Row {
        RECT box;
        POINTAPI centre;
        bool inside;
    };
    // The centre alone decides: the box from 190 to 210 overlaps the client, yet its centre at 200
    // lies on the edge and counts as outside.
    const Row rows[] = {
        {{10, 10, 30, 30}, {20, 20}, true},        {{10, 10, 15, 15}, {12, 12}, true}, // 12.5 to the even 12
        {{10, 10, 17, 17}, {14, 14}, true},                                            // 13.5 to the even 14
        {{-20, 10, 20, 30}, {0, 20}, false},                                           // on the left edge
        {{190, 90, 210, 110}, {200, 100}, false}, // on the right and bottom edges
        {{-60, -60, -20, -20}, {-40, -40}, false},
    };
    for (const Row& row : rows) {
        const POINTAPI centre = BoxCentre(row.box);
        EXPECT_EQ(centre, row.centre) << row.box.Left << "," << row.box.Top;
        EXPECT_EQ(StrictlyInside(client, centre), row.inside) << centre.X << "," << centre.Y;
    }
}

// The expected fields are the target, the starting value and the distance still to go. A centre at
// 900 is 800 from the middle, so 50 + 800 = 850 is cut to the Max of 404 while the distance stays
// 800. Without a bar all three are 0.
TEST(Viewport, AxisTargetIsClampedButTheFirstDistanceIsNot) {
    struct Row {
        const char* what;
        bool visible;
        int32_t centre, value, max;
        AxisScroll expected;
    };
    // Client 0..200, its middle at 100.
    const Row rows[] = {
        {"to the right", true, 300, 50, 1000, {250, 50, 200}},
        {"to the left", true, -20, 400, 1000, {280, 400, -120}},
        {"stops at 0", true, -100, 50, 1000, {0, 50, -200}},
        {"stops at Max", true, 900, 50, 404, {404, 50, 800}},
        {"no bar", false, 900, 50, 404, {0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(PlanAxisScroll(row.visible, row.centre, 0, 200, row.value, row.max), row.expected);
    }
    // An odd client size puts the middle at a half, which the distance rounds.
    EXPECT_EQ(PlanAxisScroll(true, 0, 0, 5, 10, 100).remaining, -2);
    // The middle is 3.5, and -3.5 rounds to the even -4, as -2.5 became -2 above.
    EXPECT_EQ(PlanAxisScroll(true, 0, 0, 7, 10, 100).remaining, -4);
}

TEST(Viewport, AnimationStepIsAQuarterUntilAQuarterIsAPixel) {
    struct Row {
        int32_t remaining, step;
    };
    // The quarter is rounded half to even: 42 / 4 = 10.5 gives 10 and 14 / 4 = 3.5 gives 4. From a
    // distance of 4 down the whole rest is taken at once, so 5 moves 1 and the next step finishes.
    // Negative distances mirror this.
    const Row rows[] = {{100, 25}, {75, 19}, {42, 10}, {18, 4}, {14, 4}, {10, 2},  {6, 2},
                        {5, 1},    {4, 4},   {3, 3},   {1, 1},  {0, 0},  {-6, -2}, {-4, -4}};
    for (const Row& row : rows)
        EXPECT_EQ(AnimationStep(row.remaining), row.step) << row.remaining;
}

} // namespace
} // namespace rgn
