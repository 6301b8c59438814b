// Which pixels each kind of region holds: hand-written masks for small shapes, and
// random shapes checked pixel by pixel against the rule evaluated straight from its
// statement. Every region is also checked to be pixman's canonical form and to fill
// exactly the pixels that the point test accepts.
#include "RegionTestSupport.h"

#include <algorithm>
#include <random>
#include <vector>

namespace {

using gdi::Region;
using regiontest::FillMask;
using regiontest::HitMask;
using regiontest::IsCanonical;

Region Poly(std::vector<POINTAPI> points, int mode = WINDING) {
    return Region::Polygon(points, mode);
}

struct MaskCase {
    const char* name;
    Region region;
    const char* mask; // over [0, width) x [0, rows), width taken from the first row
};

RECT WindowOf(const std::string& mask) {
    const size_t width = mask.find('\n', 1) == std::string::npos ? mask.size() - 1 : mask.find('\n', 1) - 1;
    const auto rows = int32_t(std::count(mask.begin(), mask.end(), '\n'));
    return RECT{0, 0, int32_t(width), rows};
}

// Pentagram through the points of a pentagon, so its centre is wound twice.
const std::vector<POINTAPI> kStar = {{5, 0}, {8, 10}, {0, 4}, {10, 4}, {2, 10}};

class ShapeCoverage : public regiontest::RegionTest {};

TEST_F(ShapeCoverage, SmallShapesCoverTheirMasks) {
    const MaskCase cases[] = {
        {"rectangle: right and bottom edges left out", Region(RECT{1, 1, 4, 3}), R"(
.....
.###.
.###.
.....)"},
        {"rectangle with reversed corners", Region(RECT{4, 3, 1, 1}), R"(
.....
.###.
.###.
.....)"},
        {"rectangle of zero width", Region(RECT{2, 0, 2, 3}), R"(
....
....
....)"},
        {"axis-aligned polygon: the same pixels as its rectangle", Poly({{1, 1}, {4, 1}, {4, 3}, {1, 3}}), R"(
.....
.###.
.###.
.....)"},
        {"samples on a right edge are out", Poly({{0, 0}, {4, 4}, {0, 4}}), R"(
....
#...
##..
###.)"},
        {"samples on a left edge are in", Poly({{0, 0}, {4, 0}, {4, 4}}), R"(
####
.###
..##
...#)"},
        {"thin slanted triangle", Poly({{0, 0}, {10, 1}, {0, 2}}), R"(
#####......
#####......)"},
        {"triangle one row high", Poly({{0, 0}, {6, 0}, {6, 1}}, ALTERNATE), R"(
...###
......)"},
        {"concave U", Poly({{0, 0}, {2, 0}, {2, 3}, {4, 3}, {4, 0}, {6, 0}, {6, 5}, {0, 5}}), R"(
##..##
##..##
##..##
######
######)"},
        {"squares touching at one vertex",
         Poly({{0, 0}, {2, 0}, {2, 2}, {4, 2}, {4, 4}, {2, 4}, {2, 2}, {0, 2}}), R"(
##..
##..
..##
..##)"},
        {"square traced twice, WINDING",
         Poly({{0, 0}, {3, 0}, {3, 2}, {0, 2}, {0, 0}, {3, 0}, {3, 2}, {0, 2}}), R"(
###
###)"},
        {"square traced twice, ALTERNATE",
         Poly({{0, 0}, {3, 0}, {3, 2}, {0, 2}, {0, 0}, {3, 0}, {3, 2}, {0, 2}}, ALTERNATE), R"(
...
...)"},
        {"two points", Poly({{0, 0}, {3, 3}}), R"(
...
...)"},
        {"collinear points", Poly({{0, 0}, {1, 1}, {3, 3}}), R"(
...
...)"},
        {"star, WINDING fills the centre", Poly(kStar), R"(
...........
...........
....##.....
....##.....
.########..
..######...
...####....
...####....
..##..##...
..#....#...
...........)"},
        {"star, ALTERNATE leaves the centre empty", Poly(kStar, ALTERNATE), R"(
...........
...........
....##.....
....##.....
.###..###..
..#....#...
...........
...####....
..##..##...
..#....#...
...........)"},
        {"ellipse inscribed one pixel short of right and bottom", Region::Ellipse(RECT{0, 0, 5, 5}), R"(
.##..
####.
####.
.##..
.....)"},
        {"ellipse with reversed corners", Region::Ellipse(RECT{5, 5, 0, 0}), R"(
.##..
####.
####.
.##..
.....)"},
        {"ellipse of width 1 is empty", Region::Ellipse(RECT{0, 0, 1, 4}), R"(
..
..
..
..)"},
        {"ellipse of width 2 is one column", Region::Ellipse(RECT{0, 0, 2, 4}), R"(
#.
#.
#.
..)"},
        {"wide ellipse", Region::Ellipse(RECT{0, 0, 11, 6}), R"(
..######...
##########.
##########.
##########.
..######...
...........)"},
        {"rounded rectangle", Region::RoundRect(RECT{0, 0, 10, 7}, 6, 6), R"(
.#######..
#########.
#########.
#########.
#########.
.#######..
..........)"},
        {"rounded rectangle, corner size 1: a rectangle one short", Region::RoundRect(RECT{0, 0, 4, 3}, 1, 9),
         R"(
###.
###.
....)"},
    };
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(c.name);
        const RECT window = WindowOf(c.mask);
        EXPECT_EQ(FillMask(c.region, window), c.mask);
        EXPECT_EQ(HitMask(c.region, window), c.mask);
        EXPECT_TRUE(IsCanonical(c.region));
    }
}

TEST_F(ShapeCoverage, OversizeCornersGiveTheEllipse) {
    for (const RECT box : {RECT{0, 0, 9, 7}, RECT{-3, 2, 8, 14}, RECT{0, 0, 2, 2}, RECT{5, 1, -4, -6}}) {
        EXPECT_EQ(Region::RoundRect(box, 1000, 1000), Region::Ellipse(box));
        const int32_t w = std::abs(box.Right - box.Left), h = std::abs(box.Bottom - box.Top);
        EXPECT_EQ(Region::RoundRect(box, w, h), Region::Ellipse(box));
    }
}

TEST_F(ShapeCoverage, TrianglesSharingAnEdgeTileWithoutGapOrOverlap) {
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int32_t> coord(-20, 20);
    for (int i = 0; i < 500; ++i) {
        const POINTAPI a{coord(rng), coord(rng)}, c{coord(rng), coord(rng)};
        POINTAPI b{coord(rng), coord(rng)}, d{coord(rng), coord(rng)};
        const auto side = [&](POINTAPI p) {
            return int64_t(c.X - a.X) * (p.Y - a.Y) - int64_t(c.Y - a.Y) * (p.X - a.X);
        };
        if (side(b) == 0 || side(d) == 0 || (side(b) > 0) == (side(d) > 0)) continue;
        const Region first = Poly({a, b, c}), second = Poly({a, c, d});
        SCOPED_TRACE(testing::Message() << "case " << i);
        EXPECT_TRUE(first.Intersect(second).IsEmpty());
        EXPECT_EQ(first.Union(second), Poly({a, b, c, d}));
    }
}

TEST_F(ShapeCoverage, RandomPolygonsFollowTheSampleRule) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int32_t> coord(-12, 12), count(3, 12);
    for (int i = 0; i < 400; ++i) {
        std::vector<POINTAPI> points(size_t(count(rng)));
        for (POINTAPI& p : points)
            p = {coord(rng), coord(rng)};
        for (int mode : {WINDING, ALTERNATE}) {
            const Region region = Region::Polygon(points, mode);
            const RECT window{-14, -14, 14, 14};
            SCOPED_TRACE(testing::Message() << "case " << i << " mode " << mode);
            const std::string expected = regiontest::MaskOf(
                window, [&](int32_t x, int32_t y) { return regiontest::PolygonOracle(points, mode, x, y); });
            ASSERT_EQ(FillMask(region, window), expected);
            ASSERT_EQ(HitMask(region, window), expected);
            ASSERT_TRUE(IsCanonical(region));
        }
    }
}

// Long random outlines keep hundreds of edges active that cross each other every row, so
// the active list is merged into and re-sorted whole, not only nudged: by counting where
// the crossings lie close together, by comparison in the flat, wide ones. In the tall,
// narrow ones every edge is steep, and rows are skipped up to the next that one moves in.
TEST_F(ShapeCoverage, LongSelfIntersectingPolygonsFollowTheSampleRule) {
    std::mt19937 rng(23);
    const struct {
        size_t vertices;
        int32_t width, height;
    } cases[] = {{40, 16, 16},   {300, 48, 48}, {2000, 64, 64}, {5000, 24, 24},
                 {300, 600, 12}, {60, 8, 400},  {300, 10, 1500}};
    for (const auto& c : cases) {
        std::uniform_int_distribution<int32_t> x(0, c.width - 1), y(0, c.height - 1);
        std::vector<POINTAPI> points(c.vertices);
        for (POINTAPI& p : points)
            p = {x(rng), y(rng)};
        const RECT window{-1, -1, c.width + 1, c.height + 1};
        for (int mode : {WINDING, ALTERNATE}) {
            SCOPED_TRACE(testing::Message() << c.vertices << " vertices in " << c.width << " x " << c.height
                                            << ", mode " << mode);
            const Region region = Region::Polygon(points, mode);
            const std::string expected = regiontest::MaskOf(
                window, [&](int32_t x, int32_t y) { return regiontest::PolygonOracle(points, mode, x, y); });
            EXPECT_EQ(FillMask(region, window), expected);
            EXPECT_TRUE(IsCanonical(region));
        }
    }
}

TEST_F(ShapeCoverage, RandomEllipsesAndRoundedRectanglesFollowTheSampleRule) {
    std::mt19937 rng(11);
    std::uniform_int_distribution<int32_t> coord(-10, 10), corner(-24, 24);
    for (int i = 0; i < 400; ++i) {
        const RECT box{coord(rng), coord(rng), coord(rng), coord(rng)};
        const int32_t w = corner(rng), h = corner(rng);
        const RECT window{-12, -12, 12, 12};
        SCOPED_TRACE(testing::Message() << "box " << box.Left << "," << box.Top << "," << box.Right << ","
                                        << box.Bottom << " corner " << w << "x" << h);
        const Region round = Region::RoundRect(box, w, h);
        ASSERT_EQ(FillMask(round, window), regiontest::MaskOf(window, [&](int32_t x, int32_t y) {
                      return regiontest::RoundRectOracle(box, w, h, x, y);
                  }));
        ASSERT_EQ(HitMask(round, window), FillMask(round, window));
        ASSERT_TRUE(IsCanonical(round));
        ASSERT_EQ(Region::RoundRect(box, -w, -h), round); // a mirrored corner size stays a size

        const Region ellipse = Region::Ellipse(box);
        ASSERT_EQ(FillMask(ellipse, window), regiontest::MaskOf(window, [&](int32_t x, int32_t y) {
                      return regiontest::RoundRectOracle(box, 1 << 30, 1 << 30, x, y);
                  }));
        ASSERT_TRUE(IsCanonical(ellipse));
        // Symmetric about the centre of [l, r-1) x [t, b-1).
        const RECT b = ellipse.Box();
        ellipse.ForEachBox([&](const RECT& r) {
            EXPECT_TRUE(ellipse.Contains(b.Left + b.Right - r.Right, b.Top + b.Bottom - r.Bottom));
        });
    }
}

constexpr int32_t kTall = 23000000; // rows of a shape that a map file of a few bytes may hold

// The region of a shape of rows [-1, kTall] against the rule, in full in the rows around
// every band's ends, where a skip of rows that went one too far or stopped one short would
// show, and in rows picked at random.
template <class Rule> void ExpectRowsAroundBandEndsFollow(const Region& region, Rule&& rule) {
    ASSERT_TRUE(IsCanonical(region));
    std::vector<int32_t> rows;
    region.ForEachBox([&](const RECT& b) { rows.insert(rows.end(), {b.Top - 1, b.Top, b.Bottom - 1, b.Bottom}); });
    std::mt19937 rng(5);
    std::uniform_int_distribution<int32_t> anyRow(-1, kTall);
    for (int i = 0; i < 200; ++i)
        rows.push_back(anyRow(rng));
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    const RECT box = region.Box();
    for (const int32_t y : rows)
        for (int32_t x = box.Left - 1; x <= box.Right; ++x)
            ASSERT_EQ(region.Contains(x, y), rule(x, y)) << "pixel " << x << "," << y;
}

// Steep edges keep their pixels for thousands of rows; only the rows where one moves are
// worked out.
TEST_F(ShapeCoverage, TallOutlinesOfSteepEdgesFollowTheSampleRule) {
    std::vector<POINTAPI> zigzag; // a narrow band whose sides zigzag in step
    for (int32_t i = 0; i <= 10; ++i)
        zigzag.push_back({i % 2 * 40, kTall / 10 * i});
    for (int32_t i = 10; i >= 0; --i)
        zigzag.push_back({i % 2 * 40 + 200, kTall / 10 * i});
    const struct {
        const char* name;
        std::vector<POINTAPI> points;
        int mode;
    } cases[] = {
        {"slanted right", {{0, 0}, {200, 0}, {1200, kTall}, {1000, kTall}}, WINDING},
        {"slanted left", {{1200, 0}, {1000, 0}, {0, kTall}, {200, kTall}}, WINDING},
        {"one side vertical", {{0, 0}, {200, kTall}, {0, kTall}}, ALTERNATE},
        {"shallow top and bottom", {{0, 0}, {900, 7}, {1100, kTall}, {200, kTall - 5}}, WINDING},
        {"sides crossing, WINDING", {{0, 0}, {300, kTall}, {0, kTall}, {300, 0}}, WINDING},
        {"sides crossing, ALTERNATE", {{0, 0}, {300, kTall}, {0, kTall}, {300, 0}}, ALTERNATE},
        {"zigzag", zigzag, WINDING},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRowsAroundBandEndsFollow(Region::Polygon(c.points, c.mode), [&](int32_t x, int32_t y) {
            return regiontest::PolygonOracle(c.points, c.mode, x, y);
        });
    }
}

// A tall, thin ellipse keeps each span for many rows; its rows are not solved one by one.
TEST_F(ShapeCoverage, TallEllipsesAndRoundedRectanglesFollowTheSampleRule) {
    const struct {
        const char* name;
        RECT box;
        int32_t cornerWidth, cornerHeight;
    } cases[] = {
        {"ellipse three wide", {0, 0, 3, kTall}, kTall, kTall},
        {"ellipse", {-7, 0, 30, kTall}, kTall, kTall},
        {"ellipse upside down", {30, kTall, -7, 0}, kTall, kTall},
        {"rounded rectangle, tall corners", {0, 0, 25, kTall}, 20, 6000000},
        {"rounded rectangle, even width", {0, 0, 24, kTall}, 24, 10000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Region region = c.cornerWidth == kTall ? Region::Ellipse(c.box)
                                                     : Region::RoundRect(c.box, c.cornerWidth, c.cornerHeight);
        EXPECT_LT(region.BoxCount(), 1000);
        ExpectRowsAroundBandEndsFollow(region, [&](int32_t x, int32_t y) {
            return regiontest::RoundRectOracle(c.box, c.cornerWidth, c.cornerHeight, x, y);
        });
    }
}

// Row by row, the region's one span must start and end where the rule says.
template <class Rule> void ExpectSpanEdgesMatch(const Region& region, Rule&& rule) {
    ASSERT_FALSE(region.IsEmpty());
    region.ForEachBox([&](const RECT& r) {
        for (int32_t y : {r.Top, r.Bottom - 1}) {
            EXPECT_FALSE(rule(r.Left - 1, y));
            EXPECT_TRUE(rule(r.Left, y));
            EXPECT_TRUE(rule(r.Right - 1, y));
            EXPECT_FALSE(rule(r.Right, y));
        }
    });
}

TEST_F(ShapeCoverage, CoordinatesAtTheEndsOfTheRangeDoNotOverflow) {
    constexpr int32_t lo = gdi::kMinShapeCoordinate, hi = gdi::kMaxShapeCoordinate;
    const std::vector<POINTAPI> sliver = {{lo, 0}, {hi, 3}, {lo + 7, 5}};
    const Region polygon = Region::Polygon(sliver, WINDING);
    EXPECT_TRUE(IsCanonical(polygon));
    ExpectSpanEdgesMatch(
        polygon, [&](int32_t x, int32_t y) { return regiontest::PolygonOracle(sliver, WINDING, x, y); });

    const RECT wide{lo, -3, hi, 4};
    const Region ellipse = Region::Ellipse(wide);
    EXPECT_TRUE(IsCanonical(ellipse));
    ExpectSpanEdgesMatch(ellipse, [&](int32_t x, int32_t y) {
        return regiontest::RoundRectOracle(wide, hi - int64_t(lo), 7, x, y);
    });

    // A million rows, each its own band: far more boxes than the first guess reserves.
    const std::vector<POINTAPI> steep = {{0, 0}, {1 << 20, 1 << 20}, {0, 1 << 20}};
    const Region tall = Region::Polygon(steep, WINDING);
    EXPECT_EQ(tall.BoxCount(), (1 << 20) - 1); // the first row's only sample lies on the right edge
    EXPECT_TRUE(IsCanonical(tall));
    for (int32_t y : {1, 777, (1 << 20) - 1})
        EXPECT_EQ(tall.Contains(y - 1, y), true) << y;

    // Tall axis-aligned outlines are rows of one band, not one band per row.
    EXPECT_EQ(Poly({{lo, lo}, {hi, lo}, {hi, hi}, {lo, hi}}), Region(RECT{lo, lo, hi, hi}));
    EXPECT_TRUE(Region::Polygon(std::vector<POINTAPI>{{0, 0}, {hi + 1, 0}, {0, 5}}, WINDING).IsEmpty());
}

} // namespace
