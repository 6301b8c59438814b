// What a wheel turn does, how partial turns add up, the zoom a notch gives and the scroll
// position that keeps a map point where it was.
#include "edit/WheelRules.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace rgn {
namespace {

using A = WheelAction;

TEST(WheelRules, CtrlZoomsShiftOrTheOnlyBarScrollsSideways) {
    struct Row {
        bool tilt, shift, ctrl, hBar, vBar;
        WheelAction action;
    };
    const Row rows[] = {
        {false, false, false, true, true, A::ScrollVertical},
        {false, false, false, false, true, A::ScrollVertical},
        {false, false, false, true, false, A::ScrollHorizontal}, // the only bar
        {false, false, false, false, false, A::None},
        {false, true, false, true, true, A::ScrollHorizontal},
        {false, true, false, false, true, A::None}, // Shift asks for a bar that is not there
        {true, false, false, true, true, A::ScrollHorizontal},
        {true, false, false, false, true, A::None},
        {true, true, false, true, false, A::ScrollHorizontal},
        // Ctrl zooms with or without bars, and before Shift; a tilt does not zoom.
        {false, false, true, false, false, A::Zoom},
        {false, true, true, true, true, A::Zoom},
        {true, false, true, true, true, A::None},
    };
    for (const Row& r : rows)
        EXPECT_EQ(ActionOf({r.tilt, r.shift, r.ctrl, r.hBar, r.vBar}), r.action)
            << "tilt " << r.tilt << " shift " << r.shift << " ctrl " << r.ctrl << " bars " << r.hBar << r.vBar;
}

TEST(WheelRules, PartialTurnsAddUpToNotchesForOneActionAndDirection) {
    struct Turn {
        WheelAction action;
        int32_t delta;
        int32_t notches, remainder;
    };
    const std::vector<std::vector<Turn>> runs = {
        {{A::ScrollVertical, 120, 1, 0}, {A::ScrollVertical, -360, -3, 0}},
        {{A::ScrollVertical, 40, 0, 40}, {A::ScrollVertical, 40, 0, 80}, {A::ScrollVertical, 50, 1, 10}},
        {{A::ScrollVertical, -100, 0, -100}, {A::ScrollVertical, -150, -2, -10}},
        {{A::Zoom, 250, 2, 10}, {A::Zoom, -30, 0, -30}}, // turning back drops what was kept
        {{A::ScrollVertical, 100, 0, 100}, {A::Zoom, 100, 0, 100}}, // kept only for its action
        {{A::ScrollHorizontal, 100, 0, 100}, {A::None, 100, 0, 0}, {A::ScrollHorizontal, 20, 0, 20}},
        {{A::Zoom, -32768, -273, -8}, {A::Zoom, 32767, 273, 7}},
    };
    for (const std::vector<Turn>& run : runs) {
        WheelTurn turn;
        for (size_t i = 0; i < run.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "turn " << i << " of a run starting " << run[0].delta);
            EXPECT_EQ(TakeNotches(turn, run[i].action, run[i].delta), run[i].notches);
            EXPECT_EQ(turn.remainder, run[i].remainder);
        }
    }
}

TEST(WheelRules, ANotchScrollsThreeSmallChangesUpOrLeftWhenTurnedAwayAndRightWhenTilted) {
    EXPECT_EQ(WheelLines(false, 1), -3);
    EXPECT_EQ(WheelLines(false, -2), 6);
    EXPECT_EQ(WheelLines(true, 1), 3);
    EXPECT_EQ(WheelLines(true, -1), -3);
}

TEST(WheelRules, ZoomStepsByAQuarterWithinItsLimitsAndComesBackExactly) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Step {
        int32_t notches;
        double zoom;
    };
    struct Run {
        double start;
        std::vector<Step> steps;
    };
    const Run runs[] = {
        {2, {{1, 2.5}, {2, 3.90625}, {-3, 2}}},
        // 1.6 x 1.25 and 1.28 x 1.25 are not exactly 2 and 1.6: the ladder counts from 2.
        {2, {{-1, 1.6}, {-1, 1.28}, {1, 1.6}, {1, 2}}},
        {1.5, {{-6, 1.5 / std::pow(1.25, 6)}, {6, 1.5}}},
        // Stopped at a limit, the ladder starts there.
        {4.9, {{1, 5}, {1, 5}, {-1, 4}, {1, 5}}},
        {0.12, {{-1, 0.1}, {1, 0.125}}},
        {1, {{40, 5}, {-80, 0.1}}},
        // A host's zoom past a limit: the wheel only brings it nearer.
        {8, {{1, 8}, {-1, 5}}},
        {0.01, {{-1, 0.01}, {1, 0.1}}},
        {0, {{1, 0}, {-1, 0}}},
        {-2, {{1, -2}}},
        {2, {{0, 2}}},
    };
    for (const Run& run : runs) {
        ZoomLadder ladder;
        double zoom = run.start;
        for (const Step& step : run.steps) {
            const double before = zoom;
            zoom = WheelZoom(ladder, zoom, step.notches);
            EXPECT_EQ(zoom, step.zoom) << "from " << before << " by " << step.notches << " (run from "
                                       << run.start << ")";
        }
    }
    ZoomLadder ladder;
    EXPECT_TRUE(std::isnan(WheelZoom(ladder, nan, 1)));
}

TEST(WheelRules, AZoomTheHostSetStartsTheLadderAnew) {
    ZoomLadder ladder;
    EXPECT_EQ(WheelZoom(ladder, 2, -1), 1.6);
    // The host sets 3 in between: the next notch counts from 3, not from the ladder's 2.
    EXPECT_EQ(WheelZoom(ladder, 3, 1), 3.75);
    EXPECT_EQ(WheelZoom(ladder, 3.75, -1), 3);
}

TEST(WheelRules, TheScrollThatKeepsAPointRoundsHalfToEvenWithinTheBar) {
    struct Row {
        double map, zoom, view;
        int32_t margin, min, max, scroll;
    };
    const Row rows[] = {
        {100, 2.5, 50, 0, 0, 1000, 200},   // 250 - 50
        {125.25, 2, 50, 0, 0, 1000, 200},  // 200.5 to the even 200
        {125.75, 2, 50, 0, 0, 1000, 202},  // 201.5 to the even 202
        {10, 2, 50, 0, 0, 1000, 0},        // before the start of the bar
        {1000, 5, 10, 0, 0, 1000, 1000},   // past its end
        {100, 2, 50, 2, 0, 1000, 152},     // the margin the view has
        {1e12, 5, 0, 0, 0, 300, 300},      // far beyond 32 bits, still the end of the bar
        {100, 2, 50, 0, 0, -5, 0},         // an empty range stays at its start
    };
    for (const Row& r : rows)
        EXPECT_EQ(ScrollKeepingPoint(r.map, r.zoom, r.view, r.margin, r.min, r.max), r.scroll)
            << r.map << " x " << r.zoom << " at " << r.view;
}

} // namespace
} // namespace rgn
