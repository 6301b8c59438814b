// Region algebra, frames and moves, checked against per-pixel boolean oracles.
#include "RegionTestSupport.h"
#include "platform/gdi/RegionFrame.h"
#include "platform/gdi/Stroke.h"

#include <random>
#include <vector>

namespace {

using gdi::Region;
using regiontest::FillMask;
using regiontest::IsCanonical;
using regiontest::MaskOf;

// Two pixels wider on each side than the area the random regions use, so pixels painted outside it
// show up in the masks.
constexpr RECT kWindow{-2, -2, 26, 26};

// Unions of a few rectangles or one polygon, inside [0, 24 x stretch) x [0, 24).
Region RandomRegion(std::mt19937& rng, int32_t stretch = 1) {
    // 24 is included because right and bottom edges are exclusive: a box ending at 24 fills pixel
    // 23.
    std::uniform_int_distribution<int32_t> coord(0, 24), count(1, 4), vertices(3, 8);
    Region out;
    if (rng() % 2) {
        // The corners come in random order and may coincide, so reversed and empty rectangles are
        // among the inputs.
        for (int i = count(rng); i > 0; --i)
            out = out.Union(Region(RECT{coord(rng) * stretch, coord(rng), coord(rng) * stretch, coord(rng)}));
    } else {
        std::vector<POINTAPI> points(size_t(vertices(rng)));
        for (POINTAPI& p : points)
            p = {coord(rng) * stretch, coord(rng)};
        // Random points often make edges cross, and there the two fill modes can give different
        // pixels.
        out = Region::Polygon(points, rng() % 2 ? WINDING : ALTERNATE);
    }
    return out;
}

// Whether the pixel is on the region's frame of w columns and h rows.
bool OnFrame(const Region& r, int32_t x, int32_t y, int32_t w, int32_t h) {
    // The frame lies inside the region, so a pixel off the region is never on it.
    if (!r.Contains(x, y)) return false;
    // A pixel belongs to the frame if some pixel within w columns to its left or right is missing.
    // Rows are tested the same way with h. Diagonal neighbours do not count, and a thickness of 0
    // skips its loop, so it adds no strokes in that direction.
    for (int32_t d = 1; d <= w; ++d)
        if (!r.Contains(x - d, y) || !r.Contains(x + d, y)) return true;
    for (int32_t d = 1; d <= h; ++d)
        if (!r.Contains(x, y - d) || !r.Contains(x, y + d)) return true;
    return false;
}

bool Apply(int mode, bool a, bool b) {
    switch (mode) {
    case RGN_AND:
        return a && b;
    case RGN_OR:
        return a || b;
    case RGN_XOR:
        return a != b;
    case RGN_DIFF:
        return a && !b;
    // RGN_COPY lands here: the result is the first source, and the second is ignored.
    default:
        return a;
    }
}

// One box is a simple region whatever steps built it, and two or more are complex.
int TypeOfMask(const Region& r) {
    return r.IsEmpty() ? NULLREGION : r.BoxCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

class RegionAlgebra : public regiontest::RegionTest {};

TEST_F(RegionAlgebra, EveryModeMatchesTheBitmapOracleAlsoWhenDstIsASource) {
    std::mt19937 rng(1234);
    for (int i = 0; i < 300; ++i) {
        const Region a = RandomRegion(rng), b = RandomRegion(rng);
        for (int mode : {RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF, RGN_COPY}) {
            SCOPED_TRACE(testing::Message() << "case " << i << " mode " << mode);
            // Worked out from a and b before the handles are made, so it stays correct when
            // CombineRgn overwrites one of its sources.
            const std::string expected = MaskOf(kWindow, [&](int32_t x, int32_t y) {
                return Apply(mode, a.Contains(x, y), b.Contains(x, y));
            });
            // With dst equal to a source, the result must not be written over input that is still
            // to be read.
            for (int target = 0; target < 3; ++target) { // a fresh dst, dst == s1, dst == s2
                const HRGN s1 = gdi::AdoptRegion(a), s2 = gdi::AdoptRegion(b);
                // Made in each round, even when a source is the target, so the cleanup below can
                // destroy the same three handles.
                const HRGN fresh = CreateRectRgn(0, 0, 0, 0);
                const HRGN dst = target == 0 ? fresh : target == 1 ? s1 : s2;
                const int type = CombineRgn(dst, s1, s2, mode);
                const Region& result = *gdi::LookupRegion(dst);
                EXPECT_EQ(FillMask(result, kWindow), expected) << "target " << target;
                EXPECT_EQ(regiontest::HitMask(result, kWindow), expected) << "target " << target;
                EXPECT_EQ(type, TypeOfMask(result));
                EXPECT_TRUE(IsCanonical(result));
                for (HRGN h : {s1, s2, fresh})
                    gdi::DestroyRegion(h);
            }
        }
    }
}

TEST_F(RegionAlgebra, PointTestFindsBandsWhereverTheyLie) {
    // One tall band above many short ones, so a guess from the row's place is far off.
    Region r(RECT{0, 0, 4, 400});
    // Forty bands of one row each. The left edge shifts with y % 7, so neighbouring rows differ
    // and cannot merge into a taller band.
    for (int32_t y = 400; y < 440; ++y)
        r = r.Union(Region(RECT{y % 7, y, y % 7 + 2, y + 1}));
    // The last band is 1560 rows tall. Of 42 bands over 2000 rows, row 1000 lies in the last one,
    // though a guess in proportion to its height would point near the middle of the list.
    r = r.Union(Region(RECT{10, 440, 12, 2000}));
    const RECT window{-1, -1, 14, 2001};
    EXPECT_EQ(regiontest::HitMask(r, window), FillMask(r, window));
}

TEST_F(RegionAlgebra, TypeFollowsThePixelSetNotTheConstruction) {
    // Left and right share the edge x = 5, left and below the edge y = 4, so joining either pair
    // gives one rectangle. All three make an L, which takes two boxes; removing right leaves a 5
    // by 8 rectangle again.
    const Region left(RECT{0, 0, 5, 4}), right(RECT{5, 0, 9, 4}), below(RECT{0, 4, 5, 8});
    EXPECT_EQ(left.Union(right).Type(), SIMPLEREGION);
    EXPECT_EQ(left.Union(right), Region(RECT{0, 0, 9, 4}));
    EXPECT_EQ(left.Union(below).Type(), SIMPLEREGION);
    EXPECT_EQ(left.Union(right).Union(below).Type(), COMPLEXREGION);
    EXPECT_EQ(left.Union(right).Union(below).Subtract(right).Type(), SIMPLEREGION);
    EXPECT_EQ(left.Xor(left).Type(), NULLREGION);
    // Right edges are exclusive, so rectangles that just touch have no pixel in common, and an
    // empty region reports a box of zeros.
    EXPECT_EQ(left.Intersect(right).Box(), (RECT{0, 0, 0, 0}));
    EXPECT_EQ(Region::Ellipse(RECT{0, 0, 9, 9}).Type(), COMPLEXREGION);
}

// One expected picture. Each mask literal opens with a line break, so every row is led by one and
// the last row has none after it.
struct FrameCase {
    const char* name;
    Region region;
    int32_t w, h;
    const char* mask; // over [0, 8) x [0, 7)
};

TEST_F(RegionAlgebra, FramesLieInsideTheRegion) {
    // Six columns by five rows. A 2x2 frame leaves a hole of 6 - 4 = 2 columns by 5 - 4 = 1 row;
    // at width 5 the two side strokes meet and nothing is left open.
    const Region box(RECT{1, 1, 7, 6});
    // The same box without its upper right 3 by 2 pixels. Pixel (3, 3) touches that notch only
    // diagonally, so a 1x1 frame leaves it out.
    const Region ell = Region(RECT{1, 1, 7, 6}).Subtract(Region(RECT{4, 1, 7, 3}));
    const FrameCase cases[] = {
        {"1x1", box, 1, 1, R"(
........
.######.
.#....#.
.#....#.
.#....#.
.######.
........)"},
        {"2x2", box, 2, 2, R"(
........
.######.
.######.
.##..##.
.######.
.######.
........)"},
        {"0x2: horizontal strokes only", box, 0, 2, R"(
........
.######.
.######.
........
.######.
.######.
........)"},
        {"2x0: vertical strokes only", box, 2, 0, R"(
........
.##..##.
.##..##.
.##..##.
.##..##.
.##..##.
........)"},
        {"1x1 of an L: the inner corner pixel stays unpainted", ell, 1, 1, R"(
........
.###....
.#.#....
.#..###.
.#....#.
.######.
........)"},
        {"wider than the region: all of it", box, 5, 1, R"(
........
.######.
.######.
.######.
.######.
.######.
........)"},
        {"0x0: nothing", box, 0, 0, R"(
........
........
........
........
........
........
........)"},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FillMask(c.region.Frame(c.w, c.h), RECT{0, 0, 8, 7}), c.mask);
    }
    const Region dot(RECT{3, 3, 4, 4});
    // A single pixel has no inside, so it is its own frame.
    EXPECT_EQ(dot.Frame(1, 1), dot);
    EXPECT_TRUE(Region().Frame(2, 2).IsEmpty());
}

TEST_F(RegionAlgebra, RandomFramesMatchTheNeighbourRule) {
    std::mt19937 rng(99);
    // Small frames, and ones as wide or tall as the regions themselves.
    std::uniform_int_distribution<int32_t> size(0, 4), large(0, 13);
    for (int i = 0; i < 300; ++i) {
        const Region r = RandomRegion(rng);
        // Every third case draws sizes up to 13. The regions are at most 24 pixels across, so the
        // largest of these swallow them whole.
        auto& pick = i % 3 == 2 ? large : size;
        const int32_t w = pick(rng), h = pick(rng);
        SCOPED_TRACE(testing::Message() << "case " << i << " frame " << w << "x" << h);
        const std::string expected =
            MaskOf(kWindow, [&](int32_t x, int32_t y) { return OnFrame(r, x, y, w, h); });
        const Region frame = r.Frame(w, h);
        ASSERT_EQ(FillMask(frame, kWindow), expected);
        ASSERT_TRUE(IsCanonical(frame));
    }
}

// The pixels of the outer frame off the inner one, as boxes that never overlap, the same
// through the rows' masks of small regions and through the bands of any region: random
// regions, some stretched across words of the masks, and rows that fill their last word.
TEST_F(RegionAlgebra, RingsMatchTheNeighbourRuleThroughMasksAndBands) {
    // Compares both ways of making the ring with the same per-pixel rule: on the outer frame but
    // not on the inner one.
    const auto check = [](const Region& r, SIZE outer, SIZE inner, const RECT& window) {
        const std::string expected = MaskOf(window, [&](int32_t x, int32_t y) {
            return OnFrame(r, x, y, outer.cx, outer.cy) && !OnFrame(r, x, y, inner.cx, inner.cy);
        });
        std::vector<RECT> ways[2];
        gdi::ThinRingBoxes(r, outer, inner, ways[0]);
        gdi::BandRingBoxes(r, outer, inner, ways[1]);
        for (const std::vector<RECT>& boxes : ways) {
            SCOPED_TRACE(testing::Message()
                         << "ring " << outer.cx << "x" << outer.cy << " off " << inner.cx << "x" << inner.cy
                         << (&boxes == &ways[0] ? " as drawn" : " by bands"));
            // Joining the boxes into a region hides overlaps, so the mask alone cannot show them;
            // the areas below do.
            const Region ring = gdi::RegionFromRects(boxes);
            ASSERT_EQ(FillMask(ring, window), expected);
            // The boxes' own areas are summed and compared with the area of their union. A pixel
            // covered twice makes the first sum larger. The sums are 64-bit so that the products
            // cannot overflow.
            int64_t covered = 0, area = 0;
            for (const RECT& b : boxes)
                covered += int64_t(b.Right - b.Left) * (b.Bottom - b.Top);
            ring.ForEachBox([&](const RECT& b) { area += int64_t(b.Right - b.Left) * (b.Bottom - b.Top); });
            ASSERT_EQ(covered, area) << "overlapping boxes";
        }
    };
    // The first window fits regions stretched to 4 x 24 = 96 columns with a margin of two. The
    // second reaches past column 131, where the 128-wide rows starting at 3 end.
    const RECT wide{-2, -2, 4 * 24 + 2, 26}, words{0, 0, 140, 8};
    // For each width there is a plain rectangle, and one whose lower rows keep just the last five
    // columns, so that the shape changes at the far end of the row.
    for (const int32_t width : {64, 128})
        for (const Region& r :
             {Region(RECT{3, 1, 3 + width, 7}),
              Region(RECT{3, 1, 3 + width, 4}).Union(Region(RECT{3 + width - 5, 4, 3 + width, 7}))}) {
            SCOPED_TRACE(testing::Message() << "rows " << width << " wide");
            check(r, {1, 1}, {0, 0}, words);
            check(r, {2, 2}, {1, 1}, words);
        }
    std::mt19937 rng(58);
    std::uniform_int_distribution<int32_t> width(0, 4), rows(0, gdi::kThinFrameRows);
    for (int i = 0; i < 400; ++i) {
        SCOPED_TRACE(testing::Message() << "case " << i);
        // Every fourth region is four times as wide, which needs the wider window below.
        const int32_t stretch = i % 4 == 3 ? 4 : 1;
        const Region r = RandomRegion(rng, stretch);
        SIZE outer{width(rng), rows(rng)}, inner{width(rng), rows(rng)};
        if (i % 5 == 0) inner = {0, 0}; // the frame itself
        // The inner frame is cut to the outer one in each direction. For example, outer 1x3 with
        // inner 4x2 becomes inner 1x2.
        check(r, outer, {std::min(inner.cx, outer.cx), std::min(inner.cy, outer.cy)},
              stretch == 1 ? kWindow : wide);
    }
}

TEST_F(RegionAlgebra, FramesAtTheEdgeOfTheCoordinateRange) {
    // Four columns by three rows in the top right corner of the coordinate range. Looking one
    // pixel beyond its edge would overflow a 32-bit coordinate. The 1x1 frame must leave out the
    // inner 2 by 1 pixels.
    Region r(RECT{INT32_MAX - 4, INT32_MIN, INT32_MAX, INT32_MIN + 3});
    EXPECT_EQ(r.Frame(1, 1),
              r.Subtract(Region(RECT{INT32_MAX - 3, INT32_MIN + 1, INT32_MAX - 1, INT32_MIN + 2})));
    // With the largest thickness, adding it to a coordinate would overflow as well; the result is
    // simply the whole region.
    EXPECT_EQ(r.Frame(INT32_MAX, INT32_MAX), r);
}

TEST_F(RegionAlgebra, OffsetMovesOrRefusesWithoutChange) {
    Region r = Region::Ellipse(RECT{0, 0, 9, 7});
    const Region original = r;
    ASSERT_TRUE(r.Offset(-100, 50));
    Region back = r;
    ASSERT_TRUE(back.Offset(100, -50));
    EXPECT_EQ(back, original);
    // The ellipse in a 9 by 7 rectangle fills 8 by 6 pixels, as its last column and row stay
    // empty, so the box ends at -92 and 56.
    EXPECT_EQ(r.Box(), (RECT{-100, 50, -92, 56}));

    Region edge(RECT{0, 0, 10, 10});
    // The furthest move that fits: the right edge lands on INT32_MAX and the top on INT32_MIN. One
    // more step right or up would overflow, so Offset returns false and the box stays where it
    // was.
    EXPECT_TRUE(edge.Offset(INT32_MAX - 10, INT32_MIN));
    EXPECT_EQ(edge.Box(), (RECT{INT32_MAX - 10, INT32_MIN, INT32_MAX, INT32_MIN + 10}));
    EXPECT_FALSE(edge.Offset(1, 0));
    EXPECT_FALSE(edge.Offset(0, -1));
    EXPECT_EQ(edge.Box(), (RECT{INT32_MAX - 10, INT32_MIN, INT32_MAX, INT32_MIN + 10}));

    Region empty;
    // There are no coordinates to overflow, so even the largest move succeeds and changes nothing.
    EXPECT_TRUE(empty.Offset(INT32_MAX, INT32_MAX));
    EXPECT_TRUE(empty.IsEmpty());
}

} // namespace
