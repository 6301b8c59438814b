/*
 * Table-driven checks of the shape rules that turn an element's kind, points and zoom into a
 * region plan. They run in the order the data takes: the default points of a kind, the points a
 * new element accepts, the zoom of one point, then the plan built from the zoomed points. Box and
 * Polygon build the expected plans, which are compared as plain values, so no region is created
 * here.
 */
#include "control/Shape.h"

#include "platform/core/RuntimeError.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Points = std::vector<POINTAPI>;
using rgn::RegionPlan;
using rgn::RegionShape;

TEST(Shape, DefaultGeometries) {
    const std::pair<PLG_TYPE, Points> cases[] = {
        {plgNormal, {{0, 0}, {50, 0}, {25, 25}}},
        {plgElliptic, {{0, 0}, {50, 50}}},
        {plgRectangle, {{0, 0}, {50, 50}}},
        {plgRoundRectangle, {{0, 0}, {50, 50}, {20, 30}}},
        {plgNothing, {}},
        {static_cast<PLG_TYPE>(7), {}},
    };
    // Kind 7 stands for a value outside the enumeration: it has no default points and needs none,
    // so it must give no region, as plgNothing does.
    for (const auto& [kind, points] : cases) {
        EXPECT_EQ(rgn::DefaultGeometry(kind), points) << kind;
        // Every default is a shape of its kind.
        EXPECT_EQ(rgn::DescribeElementRegion(kind, points).shape == RegionShape::None,
                  rgn::MinimumPoints(kind) == 0)
            << kind;
    }
}

TEST(Shape, PointsOfANewElement) {
    const Points two{{1, 2}, {3, 4}};
    const Points three{{1, 2}, {3, 4}, {5, 6}};
    const Points rectangle = rgn::DefaultGeometry(plgRectangle);
    // Two kinds of absence are kept apart: no value in given means the caller passed no points,
    // while no value in expected means the points are refused. An empty Points in expected is an
    // accepted element without points.
    struct Case {
        PLG_TYPE kind;
        std::optional<rgn::GivenPoints> given;
        std::optional<Points> expected;
    };
    const Case cases[] = {
        {plgRectangle, std::nullopt, rectangle},
        {plgRectangle, rgn::GivenPoints{0, {}}, rectangle},
        {plgRectangle, rgn::GivenPoints{0, {{7, 7}}}, rectangle}, // a single point: the default
        {plgRectangle, rgn::GivenPoints{0, two}, two},
        {plgRectangle, rgn::GivenPoints{0, three}, three},           // surplus points are kept
        {plgRectangle, rgn::GivenPoints{1, two}, std::nullopt},      // not from index 0
        {plgRoundRectangle, rgn::GivenPoints{0, two}, std::nullopt}, // fewer than the kind needs
        {plgNormal, rgn::GivenPoints{0, two}, std::nullopt},
        {plgNormal, rgn::GivenPoints{0, three}, three},
        {plgNothing, std::nullopt, Points{}},
        {plgNothing, rgn::GivenPoints{0, {{7, 7}}}, Points{{7, 7}}},
        {plgNothing, rgn::GivenPoints{-1, two}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rgn::NewElementPoints(c.kind, c.given), c.expected) << c.kind;
}

TEST(Shape, ZoomRoundsHalfToEven) {
    EXPECT_EQ(rgn::ZoomPoint({3, 5}, 1.5), (POINTAPI{4, 8})); // 4.5 -> 4, 7.5 -> 8
    EXPECT_EQ(rgn::ZoomPoint({20, 30}, 1.5), (POINTAPI{30, 45}));
    // Ties go to the even neighbour on the negative side too: 5 * -1.5 is -7.5 and becomes -8,
    // while -3 * -1.5 is 4.5 and becomes 4.
    EXPECT_EQ(rgn::ZoomPoint({-3, 5}, -1.5), (POINTAPI{4, -8}));
    EXPECT_EQ(rgn::ZoomPoint({7, -9}, 0), (POINTAPI{0, 0}));
    // 4000000000 does not fit in an int32_t, so the zoom throws instead of wrapping.
    EXPECT_THROW((void)rgn::ZoomPoint({2000000000, 0}, 2), core::RuntimeError);
}

// The fill mode is left at the plan's default, here and in Polygon.
RegionPlan Box(RegionShape shape, RECT corners, int32_t w = 0, int32_t h = 0) {
    RegionPlan plan;
    plan.shape = shape;
    plan.corners = corners;
    plan.cornerWidth = w;
    plan.cornerHeight = h;
    return plan;
}

RegionPlan Polygon(Points vertices) {
    RegionPlan plan;
    plan.shape = RegionShape::Polygon;
    plan.vertices = std::move(vertices);
    return plan;
}

TEST(Shape, RegionOfEachKindAtAZoom) {
    struct Case {
        PLG_TYPE kind;
        Points points;
        double zoom;
        RegionPlan expected;
    };
    // Corners are neither sorted nor normalised: (50, 40) stays ahead of (10, 20), and the surplus
    // third point is ignored.
    const Case cases[] = {
        {plgRectangle, {{0, 0}, {50, 50}}, 2, Box(RegionShape::Rectangle, {0, 0, 100, 100})},
        {plgRectangle, {{50, 40}, {10, 20}, {1, 1}}, 1, Box(RegionShape::Rectangle, {50, 40, 10, 20})},
        {plgElliptic, {{3, 5}, {5, 7}}, 1.5, Box(RegionShape::Ellipse, {4, 8, 8, 10})},
        {plgRoundRectangle,
         {{0, 0}, {50, 50}, {20, 30}},
         1.5,
         Box(RegionShape::RoundRectangle, {0, 0, 75, 75}, 30, 45)},
        {plgNormal, {{3, 5}, {50, 0}, {25, 25}, {1, 9}}, 1.5, Polygon({{4, 8}, {75, 0}, {38, 38}, {2, 14}})},
        {plgNormal, {{3, -5}, {50, 0}, {25, 25}}, 1, Polygon({{3, -5}, {50, 0}, {25, 25}})},
        {plgNormal, {{0, 0}, {1, 1}}, 1, RegionPlan{}}, // too few points: no region
        {plgRoundRectangle, {{0, 0}, {1, 1}}, 1, RegionPlan{}},
        {plgRectangle, {{0, 0}}, 1, RegionPlan{}},
        {plgNothing, {{0, 0}, {1, 1}, {2, 2}}, 1, RegionPlan{}},
        {static_cast<PLG_TYPE>(7), {{0, 0}, {1, 1}, {2, 2}}, 1, RegionPlan{}},
    };
    for (const Case& c : cases) {
        const RegionPlan plan = rgn::DescribeElementRegion(c.kind, c.points, c.zoom);
        EXPECT_EQ(plan, c.expected) << "kind " << c.kind << " at " << c.zoom;
        // Expected plans take their fill mode from the default, so this pins the value itself.
        EXPECT_EQ(plan.fillMode, WINDING);
    }
}

} // namespace
