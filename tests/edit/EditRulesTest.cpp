// The pure rules of selection and pointer handling: grip places, hover steps and panning.
#include "edit/GripLayout.h"
#include "edit/HoverRules.h"
#include "edit/PanRules.h"

#include <gtest/gtest.h>
#include <vector>

namespace rgn {
namespace {

using Points = std::vector<POINTAPI>;

// The order matters because DragBoxGrip and PointsFromBox choose sides by grip number. A middle is
// the rounded midpoint, not the side plus a rounded half: in the last box -4.5 goes to -4, while
// -7 + 2 would give -5.
TEST(GripLayout, BoxGripsRunClockwiseFromTheTopLeftWithMiddlesRoundedToEven) {
    struct Row {
        RECT box;
        std::array<POINTAPI, 8> grips;
    };
    const Row rows[] = {
        {{10, 20, 30, 40},
         {{{10, 20}, {20, 20}, {30, 20}, {30, 30}, {30, 40}, {20, 40}, {10, 40}, {10, 30}}}},
        // Half widths 2.5 and 3.5: the middles go to the even 12 and 24.
        {{10, 20, 15, 27},
         {{{10, 20}, {12, 20}, {15, 20}, {15, 24}, {15, 27}, {12, 27}, {10, 27}, {10, 24}}}},
        {{-7, -3, -2, 0}, {{{-7, -3}, {-4, -3}, {-2, -3}, {-2, -2}, {-2, 0}, {-4, 0}, {-7, 0}, {-7, -2}}}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(BoxGripPoints(row.box), row.grips) << row.box.Left << "," << row.box.Top;
}

// The second member is half the side of a grip's square: 2 on the box, 4 on points. A null box
// means that none is known, and the grips then fall back to the points. Out of edit mode the list
// is empty.
TEST(GripLayout, GripsExistOnlyInEditModeAndFallBackToPointsWithoutABox) {
    const RECT box{0, 0, 10, 10};
    const Points points{{1, 2}, {3, 4}, {5, 6}};
    const std::array<POINTAPI, 8> boxGrips = BoxGripPoints(box);
    const GripLayout onBox{{boxGrips.begin(), boxGrips.end()}, 2};
    const GripLayout onPoints{points, 4};
    struct Row {
        bool selectionBox, editMode, boxKnown;
        GripLayout expected;
    };
    const Row rows[] = {
        {true, true, true, onBox},      {true, true, false, onPoints}, {false, true, true, onPoints},
        {false, true, false, onPoints}, {true, false, true, {{}, 4}},  {false, false, true, {{}, 4}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(LayOutGrips(row.selectionBox, row.editMode, row.boxKnown ? &box : nullptr, points),
                  row.expected)
            << row.selectionBox << row.editMode << row.boxKnown;
    EXPECT_EQ(GripSquare({10, 20}, 2), (RECT{8, 18, 12, 22}));
    EXPECT_EQ(GripSquare({10, 20}, 4), (RECT{6, 16, 14, 24}));
}

TEST(HoverRules, StepsOfThePointerCrossingElements) {
    struct Row {
        const char* what;
        int32_t hit, hover, selected;
        HoverStep step;
    };
    // A step holds the element left, the element entered, and whether the pointer is over one. The
    // selected element is reported as 0: going from 5 onto the selected 3 leaves 5 and enters 0.
    // Reaching empty space gives a leave without an enter.
    const Row rows[] = {
        {"empty space onto 3", 3, 0, 0, {true, 0, true, 3, true}},
        {"within 3", 3, 3, 0, {false, 0, false, 0, true}},
        {"3 straight onto 5", 5, 3, 0, {true, 3, true, 5, true}},
        {"3 onto empty space", 0, 3, 0, {true, 3, false, 0, false}},
        {"over empty space", 0, 0, 0, {}},
        {"onto the selected element", 3, 5, 3, {true, 5, true, 0, true}},
        {"off the selected element onto another", 5, 3, 3, {true, 0, true, 5, true}},
        {"off the selected element onto empty space", 0, 3, 3, {true, 0, false, 0, false}},
        {"within the selected element", 3, 3, 3, {false, 0, false, 0, true}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(PlanHover(row.hit, row.hover, row.selected), row.step) << row.what;
}

TEST(PanRules, TheViewFollowsThePointer) {
    struct Row {
        const char* what;
        int32_t scrollX, scrollY;
        float anchorX, anchorY;
        POINTAPI view;
        PanStep step;
    };
    // The new scroll value is scroll + anchor - view: 50 + 10 - 14 = 46, so the map moves with the
    // pointer. The last two numbers are the next anchor, which makes each step count from the
    // previous one. In the half-pixel row 19.5 and 20.5 both round to 20.
    const Row rows[] = {
        {"dragged right and down", 50, 40, 10, 10, {14, 13}, {46, 37, 14, 13}},
        {"dragged left and up", 0, 0, 10, 10, {4, 7}, {6, 3, 4, 7}},
        // The press leaves the anchor unrounded: 10.5 - 10 moves by half a pixel, to the even 20.
        {"half a pixel", 20, 21, 10.5f, 10.5f, {11, 11}, {20, 20, 11, 11}},
        {"no movement", 7, 8, 3, 4, {3, 4}, {7, 8, 3, 4}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Pan(row.scrollX, row.scrollY, row.anchorX, row.anchorY, row.view), row.step) << row.what;
}

} // namespace
} // namespace rgn
