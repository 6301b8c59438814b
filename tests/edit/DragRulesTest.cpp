// Grips under the pointer, box-grip drags, and the points a released box or element drag
// stores.
#include "edit/DragRules.h"

#include "edit/PointerShapes.h"
#include "platform/core/RuntimeError.h"
#include "tests/support/AutomationCalls.h"

#include <gtest/gtest.h>
#include <vector>

namespace rgn {
namespace {

using Points = std::vector<POINTAPI>;

// PlanGripHover takes a grip counted from 0, with -1 for none, and returns a target counted from
// 1. With the selection box the pointer shape follows the grip and repeats after four, since
// opposite grips resize along the same line: 0 and 4 both give NWSE. Without it each grip is a
// point, to be moved or removed.
TEST(DragRules, TheGripUnderThePointerSetsModeTargetAndPointer) {
    struct Row {
        int32_t grip;
        bool selectionBox, findDotForRemove;
        GripHover hover;
    };
    const MouseMode grip = MouseMode::Grip;
    const Row rows[] = {
        {-1, true, false, {MouseMode::Idle, kNoTarget, kPointerArrow}},
        {-1, false, true, {MouseMode::Idle, kNoTarget, kPointerArrow}},
        {0, true, false, {grip, 1, kPointerSizeNWSE}},
        {1, true, false, {grip, 2, kPointerSizeNS}},
        {2, true, false, {grip, 3, kPointerSizeNESW}},
        {3, true, false, {grip, 4, kPointerSizeWE}},
        {4, true, false, {grip, 5, kPointerSizeNWSE}},
        {5, true, false, {grip, 6, kPointerSizeNS}},
        {6, true, false, {grip, 7, kPointerSizeNESW}},
        {7, true, false, {grip, 8, kPointerSizeWE}},
        // A stale point grip taken for a box grip leaves the pointer alone.
        {8, true, false, {grip, 9, std::nullopt}},
        // Box grips cannot remove points.
        {0, true, true, {grip, 1, kPointerSizeNWSE}},
        {3, false, false, {grip, 4, kPointerMove}},
        {3, false, true, {MouseMode::RemovePoint, 4, kPointerRemove}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(PlanGripHover(row.grip, row.selectionBox, row.findDotForRemove), row.hover)
            << row.grip << " box " << row.selectionBox << " remove " << row.findDotForRemove;
}

TEST(DragRules, ThePointerTextIsTheUnroundedMapPosition) {
    struct Row {
        POINTAPI view, origin;
        double zoom;
        const char16_t* text;
    };
    // The text is (view + origin) / zoom: (10 + 15) / 2 = 12.5 and (20 + 60) / 2 = 40. Endless
    // fractions stop at 15 significant digits, the last one rounded, so 2 / 3 ends in 7.
    const Row rows[] = {
        {{10, 20}, {15, 60}, 2, u"12.5 40"},
        {{-5, 0}, {0, 0}, 2, u"-2.5 0"},
        {{1, 2}, {0, 0}, 3, u"0.333333333333333 0.666666666666667"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(PointerMapText(row.view, {row.origin, row.zoom}), row.text)
            << row.view.X << "," << row.view.Y;
}

// Odd grips are corners and move two sides, even grips are middles and move one. The pointer at
// (5, 50) is left of the box and below it, so several results are turned inside out.
TEST(DragRules, ABoxGripMovesTheSidesItSitsOn) {
    const RECT box{10, 20, 30, 40};
    const POINTAPI to{5, 50};
    // Grip 3, the top right, sets top to 50 and right to 5, which leaves right smaller than left.
    // DragBoxGrip returns that as it is; putting the sides in order is NormaliseBox's part.
    const RECT moved[] = {
        {5, 50, 30, 40}, {10, 50, 30, 40}, {10, 50, 5, 40}, {10, 20, 5, 40},
        {10, 20, 5, 50}, {10, 20, 30, 50}, {5, 20, 30, 50}, {5, 20, 30, 40},
    };
    for (int32_t grip = 1; grip <= 8; ++grip)
        EXPECT_EQ(DragBoxGrip(box, grip, to), moved[grip - 1]) << "grip " << grip;
    // The numbers just outside 1 to 8 name no side, so the box comes back unchanged and no error
    // is raised.
    EXPECT_EQ(DragBoxGrip(box, 0, to), box);
    EXPECT_EQ(DragBoxGrip(box, 9, to), box);
}

// One flag serves both axes: it is set when left and right, top and bottom, or both pairs were
// exchanged. Equal sides are already in order, so an empty box does not set it.
TEST(DragRules, NormalisingNotesASwapOnEitherAxis) {
    struct Row {
        RECT box;
        NormalBox normal;
    };
    const Row rows[] = {
        {{10, 20, 30, 40}, {{10, 20, 30, 40}, false}}, {{30, 20, 10, 40}, {{10, 20, 30, 40}, true}},
        {{10, 40, 30, 20}, {{10, 20, 30, 40}, true}},  {{30, 40, 10, 20}, {{10, 20, 30, 40}, true}},
        {{10, 20, 10, 20}, {{10, 20, 10, 20}, false}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(NormaliseBox(row.box), row.normal) << row.box.Left << "," << row.box.Top;
}

TEST(DragRules, AReleasedBoxStoresTheCoordinatesItsGripNames) {
    // Points far from the box show which coordinates the release writes.
    const Points far{{100, 100}, {200, 200}, {7, 7}};
    const NormalBox box{{10, 20, 30, 40}, false};
    const ViewMapping zoom1{{0, 0}, 1};
    struct Row {
        int32_t grip;
        Points points;
    };
    // Grips 1, 2 and 8 store the whole first point and 4, 5 and 6 the whole second one, although a
    // middle grip moves one side. Grips 3 and 7 take one coordinate of each point. The third
    // point, a corner size, is never written.
    const Row rows[] = {
        {1, {{10, 20}, {200, 200}, {7, 7}}}, {2, {{10, 20}, {200, 200}, {7, 7}}},
        {3, {{100, 20}, {30, 200}, {7, 7}}}, {4, {{100, 100}, {30, 40}, {7, 7}}},
        {5, {{100, 100}, {30, 40}, {7, 7}}}, {6, {{100, 100}, {30, 40}, {7, 7}}},
        {7, {{10, 100}, {200, 40}, {7, 7}}}, {8, {{10, 20}, {200, 200}, {7, 7}}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(PointsFromBox(far, box, row.grip, zoom1), row.points) << row.grip;

    // Grip 1 dragged past the opposite corner: both corners from the normalised box.
    const NormalBox past = NormaliseBox({50, 60, 30, 40});
    // After a swap the dragged corner may have become either corner of the box, so the grip's
    // number no longer tells which point to store and both are written.
    EXPECT_EQ(PointsFromBox(far, past, 1, zoom1), (Points{{30, 40}, {50, 60}, {7, 7}}));
    // At zoom 1 the top-middle grip changes only the first point's top.
    const Points rectangle{{10, 20}, {30, 40}};
    EXPECT_EQ(PointsFromBox(rectangle, {{10, 15, 30, 40}, false}, 2, zoom1), (Points{{10, 15}, {30, 40}}));
    // Converted with the origin and rounded half to even: (10 + 31) / 2 = 20.5.
    EXPECT_EQ(PointsFromBox(rectangle, {{10, 20, 31, 40}, false}, 5, {{10, 20}, 2}),
              (Points{{10, 20}, {20, 30}}));
    // Two points are needed even for grip 1 without a swap, which stores only the first; a shorter
    // list raises a subscript error.
    const auto onePoint = [&] { return PointsFromBox(Points{{1, 1}}, box, 1, zoom1); };
    EXPECT_EQ(support::ErrorOf(onePoint), core::kErrSubscript);
}

// Each point keeps its relative place in the box. In the first row the width goes from 10 to 20
// and the height from 20 to 60, so (20, 30) becomes 10 + 10 * 2 = 30 and 10 + 20 * 3 = 70. When no
// result exists the function returns an empty optional and does not raise.
TEST(DragRules, APolygonScalesFromItsOldBoxIntoTheNewOne) {
    struct Row {
        const char* what;
        Points points;
        RECT oldBox, newBox;
        ViewMapping mapping;
        std::optional<Points> fitted;
    };
    const Points triangle{{10, 10}, {20, 10}, {20, 30}};
    // The old box is in picture pixels, without the origin, and the new one in view pixels, with
    // it: in the zoom row (16 + 4) / 2 = 10 is the new left side on the map. The last row fails
    // because 2000000000 * 2 does not fit in 32 bits.
    const Row rows[] = {
        {"twice as wide, thrice as high",
         triangle,
         {10, 10, 20, 30},
         {10, 10, 30, 70},
         {{0, 0}, 1},
         Points{{10, 10}, {30, 10}, {30, 70}}},
        {"moved only",
         triangle,
         {10, 10, 20, 30},
         {15, 5, 25, 25},
         {{0, 0}, 1},
         Points{{15, 5}, {25, 5}, {25, 25}}},
        // Picture box (20, 20, 40, 40) is map (10, 10) to (20, 20); the new view box lies
        // at map (10, 10) and is twice as large.
        {"zoom and origin",
         {{10, 10}, {20, 20}},
         {20, 20, 40, 40},
         {16, 14, 56, 54},
         {{4, 6}, 2},
         Points{{10, 10}, {30, 30}}},
        // Scale 2.5: 2.5 and 7.5 go to the even 2 and 8.
        {"half to even", {{1, 3}}, {0, 0, 4, 4}, {0, 0, 10, 10}, {{0, 0}, 1}, Points{{2, 8}}},
        {"an old box without width", triangle, {10, 10, 10, 30}, {0, 0, 10, 10}, {{0, 0}, 1}, std::nullopt},
        {"an old box without height", triangle, {10, 10, 20, 10}, {0, 0, 10, 10}, {{0, 0}, 1}, std::nullopt},
        {"zoom 0", triangle, {10, 10, 20, 30}, {0, 0, 10, 10}, {{0, 0}, 0}, std::nullopt},
        {"beyond 32 bits", {{2000000000, 0}}, {0, 0, 1, 1}, {0, 0, 2, 1}, {{0, 0}, 1}, std::nullopt},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ScalePolygonToBox(row.points, row.oldBox, row.newBox, row.mapping), row.fitted) << row.what;
}

TEST(DragRules, AnElementDragShiftsPointsByTheBoxMovementInMapPixels) {
    struct Row {
        RECT box, startBox;
        double zoom;
        POINTAPI shift;
    };
    // The movement is divided by the zoom and then rounded half to even, for negative values too:
    // 5 / 2 = 2.5 gives 2, 7 / 2 = 3.5 gives 4, and -3 / 2 = -1.5 gives -2.
    const Row rows[] = {
        {{15, 10, 35, 30}, {10, 10, 30, 30}, 2, {2, 0}}, // 2.5
        {{17, 10, 37, 30}, {10, 10, 30, 30}, 2, {4, 0}}, // 3.5
        {{5, 7, 25, 27}, {10, 10, 30, 30}, 2, {-2, -2}}, // -2.5, -1.5
        {{10, 13, 30, 33}, {10, 10, 30, 30}, 1, {0, 3}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(DragShift(row.box, row.startBox, row.zoom), row.shift)
            << row.box.Left << "," << row.box.Top;
    // Zoom 0 raises an error here, whereas ScalePolygonToBox answers it with an empty result, so
    // callers have to handle the two differently.
    const auto zoom0 = [] { return DragShift({15, 10, 35, 30}, {10, 10, 30, 30}, 0); };
    EXPECT_EQ(support::ErrorOf(zoom0), core::kErrDivisionByZero);

    const Points points{{1, 2}, {3, 4}, {5, 6}};
    const POINTAPI shift{10, -1};
    const Points all{{11, 1}, {13, 3}, {15, 5}};
    // Only the rounded rectangle's third point is a size. For the other types tested here a third
    // point is a place like the rest and is shifted.
    EXPECT_EQ(ShiftPoints(points, plgNormal, shift), all);
    EXPECT_EQ(ShiftPoints(points, plgElliptic, shift), all);
    // The rounded rectangle's corner size stays.
    EXPECT_EQ(ShiftPoints(points, plgRoundRectangle, shift), (Points{{11, 1}, {13, 3}, {5, 6}}));
    EXPECT_EQ(ShiftPoints(Points{{1, 2}}, plgRoundRectangle, shift), (Points{{11, 1}}));
    // 2147483640 + 10 passes the 32-bit maximum of 2147483647, and the shift raises an overflow
    // instead of wrapping to a negative coordinate.
    const auto past32Bits = [] { return ShiftPoints(Points{{2147483640, 0}}, plgNormal, {10, 0}); };
    EXPECT_EQ(support::ErrorOf(past32Bits), core::kErrOverflow);
}

} // namespace
} // namespace rgn
