// Adding and removing points, and the edge test of the new-point marker.
#include "edit/VertexRules.h"

#include "platform/core/RuntimeError.h"
#include "tests/support/AutomationCalls.h"

#include <gtest/gtest.h>
#include <vector>

namespace rgn {
namespace {

using Points = std::vector<POINTAPI>;

// A point added to a shape's points, and the points that come of it.
struct DotRow {
    const char* what;
    Points points;
    POINTAPI dot;
    // Empty when the point is refused, which is different from a result equal to the old points.
    std::optional<Points> result;
};

TEST(VertexRules, ThePointerIsOnTheEdgeWhenItsSquareStraddlesIt) {
    // The region holds [10, 20) x [10, 20).
    const auto inside = [](POINTAPI p) { return p.X >= 10 && p.X < 20 && p.Y >= 10 && p.Y < 20; };
    struct Row {
        POINTAPI picture;
        bool onEdge;
    };
    // The rows fit a square that reaches from two pixels before the pointer up to the pointer
    // itself on both axes. At x 11 it spans 9 to 11 and crosses the edge at 10; at 12 it spans 10
    // to 12 and lies wholly inside. At (21, 21) only its corner (19, 19) is in the region, and
    // that is enough.
    const Row rows[] = {
        {{9, 15}, false},  {{10, 15}, true}, {{11, 15}, true},  {{12, 15}, false}, {{15, 15}, false},
        {{19, 15}, false}, {{20, 15}, true}, {{21, 15}, true},  {{22, 15}, false}, {{15, 11}, true},
        {{15, 12}, false}, {{15, 21}, true}, {{15, 22}, false}, {{21, 21}, true},  {{50, 50}, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(StraddlesEdge(row.picture, inside), row.onEdge) << row.picture.X << "," << row.picture.Y;
}

TEST(VertexRules, APolygonPointGoesOnTheFirstEdgeLineWithinTwoPixels) {
    const Points square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const Points triangle{{0, 0}, {10, 10}, {20, 0}};
    // Edges are tried in order, the closing one last, and the first match wins. Each counts as an
    // endless line, measured vertically, or horizontally if the edge is vertical. On the triangle,
    // (5, 7) is 2 from the first line, which has y 5 there, while (5, 2) is 3 from it and goes to
    // the closing edge at y 0, so it is appended. Two equal neighbours end the search without a
    // result, unless an earlier edge has already matched.
    const DotRow rows[] = {
        {"on the first edge",
         {{0, 0}, {100, 0}, {100, 100}},
         {50, 1},
         Points{{0, 0}, {50, 1}, {100, 0}, {100, 100}}},
        {"the line, not the segment", square, {20, 1}, Points{{0, 0}, {20, 1}, {10, 0}, {10, 10}, {0, 10}}},
        {"2 above a slanted edge, measured vertically",
         triangle,
         {5, 7},
         Points{{0, 0}, {5, 7}, {10, 10}, {20, 0}}},
        {"3 above it", triangle, {5, 8}, std::nullopt},
        {"2 below it", triangle, {5, 3}, Points{{0, 0}, {5, 3}, {10, 10}, {20, 0}}},
        {"on the closing edge", triangle, {5, 2}, Points{{0, 0}, {10, 10}, {20, 0}, {5, 2}}},
        {"2 beside a vertical edge", square, {12, 5}, Points{{0, 0}, {10, 0}, {12, 5}, {10, 10}, {0, 10}}},
        {"3 beside it", square, {13, 5}, std::nullopt},
        {"a vertical line beyond its segment",
         square,
         {-2, 50},
         Points{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {-2, 50}}},
        {"equal neighbours before the edge", {{0, 0}, {0, 0}, {10, 0}, {10, 10}}, {5, 0}, std::nullopt},
        {"equal neighbours after the edge",
         {{0, 0}, {10, 0}, {10, 0}, {10, 10}},
         {5, 0},
         Points{{0, 0}, {5, 0}, {10, 0}, {10, 0}, {10, 10}}},
        {"one point", {{5, 5}}, {5, 5}, std::nullopt},
        {"no points", {}, {5, 5}, std::nullopt},
    };
    for (const DotRow& row : rows)
        EXPECT_EQ(PolygonWithDot(row.points, row.dot), row.result) << row.what;
}

TEST(VertexRules, ARectanglePointSnapsToASideAndMakesAFivePointPolygon) {
    const Points rectangle{{10, 10}, {50, 40}};
    // The polygon runs from the top left down the left side, along the bottom and up the right
    // side, and the new point is put in on its side with one coordinate snapped: (30, 41) becomes
    // (30, 40). The left side is tried first, then the right, and both before bottom and top. That
    // decides the corners, where the point is doubled, and the narrow rectangle, where x 11 is
    // within 2 of both sides.
    const DotRow rows[] = {
        {"right side", rectangle, {50, 25}, Points{{10, 10}, {10, 40}, {50, 40}, {50, 25}, {50, 10}}},
        {"snapped to the right side",
         rectangle,
         {49, 25},
         Points{{10, 10}, {10, 40}, {50, 40}, {50, 25}, {50, 10}}},
        {"2 outside snaps", rectangle, {52, 25}, Points{{10, 10}, {10, 40}, {50, 40}, {50, 25}, {50, 10}}},
        {"3 outside does not", rectangle, {53, 25}, std::nullopt},
        {"inside", rectangle, {30, 25}, std::nullopt},
        {"left side", rectangle, {10, 25}, Points{{10, 10}, {10, 25}, {10, 40}, {50, 40}, {50, 10}}},
        {"bottom side", rectangle, {30, 41}, Points{{10, 10}, {10, 40}, {30, 40}, {50, 40}, {50, 10}}},
        {"top side", rectangle, {30, 9}, Points{{10, 10}, {10, 40}, {50, 40}, {50, 10}, {30, 10}}},
        {"a corner goes to the right side twice",
         rectangle,
         {50, 40},
         Points{{10, 10}, {10, 40}, {50, 40}, {50, 40}, {50, 10}}},
        {"the top-left corner goes to the left side",
         rectangle,
         {10, 10},
         Points{{10, 10}, {10, 10}, {10, 40}, {50, 40}, {50, 10}}},
        // The right-side rule has no lower bound.
        {"above the right side", rectangle, {50, 5}, Points{{10, 10}, {10, 40}, {50, 40}, {50, 5}, {50, 10}}},
        {"a narrow rectangle snaps to the left first",
         {{10, 10}, {12, 40}},
         {11, 25},
         Points{{10, 10}, {10, 25}, {10, 40}, {12, 40}, {12, 10}}},
    };
    for (const DotRow& row : rows)
        EXPECT_EQ(RectangleWithDot(row.points, row.dot), row.result) << row.what;
    // With one point the second corner is missing, and that raises a subscript error, whereas
    // PolygonWithDot returns no result for a single point. The lambda delays the call so that
    // ErrorOf can catch the error.
    const auto onePoint = [] { return RectangleWithDot(Points{{10, 10}}, {10, 10}); };
    EXPECT_EQ(support::ErrorOf(onePoint), core::kErrSubscript);
}

TEST(VertexRules, RemovingKeepsAtLeastThreePoints) {
    const Points four{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    struct Row {
        Points points;
        int32_t k;
        std::optional<Points> result;
    };
    // The index k starts at 0. Four points may lose one, but a triangle is refused even for a
    // valid k, as two points enclose no area. An index outside the list, such as 4 or -1 here,
    // gives no result and raises no error.
    const Row rows[] = {
        {four, 0, Points{{10, 0}, {10, 10}, {0, 10}}},
        {four, 1, Points{{0, 0}, {10, 10}, {0, 10}}},
        {four, 3, Points{{0, 0}, {10, 0}, {10, 10}}},
        {four, 4, std::nullopt},
        {four, -1, std::nullopt},
        {{{0, 0}, {10, 0}, {10, 10}}, 0, std::nullopt},
    };
    for (const Row& row : rows)
        EXPECT_EQ(PointsWithoutDot(row.points, row.k), row.result)
            << row.points.size() << " points, k " << row.k;
}

} // namespace
} // namespace rgn
