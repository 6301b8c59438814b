// The region calls: creation and its failures, combine results, boxes, moves and handles.
#include "RegionTestSupport.h"

#include <deque>
#include <optional>
#include <vector>

namespace {

// Frees the handle however the test leaves.
struct Owned {
    // Zero when creation failed. The destructor passes it on even then, which is harmless because
    // DestroyRegion answers a 0 handle with false.
    HRGN h;
    explicit Owned(HRGN handle) : h(handle) {}
    // A copy would destroy the same handle twice. Declaring this also leaves no move constructor,
    // so containers have to build an Owned in place.
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    ~Owned() { gdi::DestroyRegion(h); }
    operator HRGN() const { return h; }
};

class RegionApi : public regiontest::RegionTest {};

TEST_F(RegionApi, RectangleEdgesAndPoints) {
    const Owned r(CreateRectRgn(0, 0, 10, 10));
    // Corners may come in either order: this must hold the same pixels as r, which the last check
    // confirms with EqualRgn.
    const Owned reversed(CreateRectRgn(10, 10, 0, 0));
    const struct {
        int x, y;
        // Left and top edges are in, right and bottom edges are out: (9,9) is the last pixel
        // inside, while x = 10 or y = 10 is already outside.
        BOOL inside;
    } points[] = {{0, 0, 1}, {9, 9, 1}, {10, 5, 0}, {5, 10, 0}, {-1, 0, 0}, {0, -1, 0}};
    for (const auto& p : points) {
        EXPECT_EQ(PtInRegion(r, p.x, p.y) != 0, p.inside != 0) << p.x << "," << p.y;
        EXPECT_EQ(PtInRegion(reversed, p.x, p.y) != 0, p.inside != 0) << p.x << "," << p.y;
    }
    const POINTAPI square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const Owned polygon(CreatePolygonRgn(square, 4, WINDING));
    EXPECT_TRUE(EqualRgn(polygon, r));
    EXPECT_TRUE(EqualRgn(reversed, r));
}

TEST_F(RegionApi, CreationFailsOnlyForBadArguments) {
    const POINTAPI tri[] = {{0, 0}, {5, 0}, {0, 5}};
    // One vertex a single step past the maximum is enough to refuse the whole polygon.
    const POINTAPI far[] = {{0, 0}, {gdi::kMaxShapeCoordinate + 1, 0}, {0, 5}};
    // Both ends are themselves allowed: the rectangle from lo to hi is created, while hi + 1 and
    // lo - 1 are refused.
    constexpr int lo = gdi::kMinShapeCoordinate, hi = gdi::kMaxShapeCoordinate;
    const struct {
        const char* name;
        HRGN h;
        bool created;
    } cases[] = {
        {"fill mode 0", CreatePolygonRgn(tri, 3, 0), false},
        {"fill mode 3", CreatePolygonRgn(tri, 3, 3), false},
        {"negative count", CreatePolygonRgn(tri, -1, WINDING), false},
        {"no points but a count", CreatePolygonRgn(nullptr, 3, WINDING), false},
        {"vertex past 27 bits", CreatePolygonRgn(far, 3, ALTERNATE), false},
        {"rectangle past 27 bits", CreateRectRgn(0, 0, hi + 1, 5), false},
        {"ellipse past 27 bits", CreateEllipticRgn(lo - 1, 0, 5, 5), false},
        {"rounded rectangle past 27 bits", CreateRoundRectRgn(0, 0, 5, -(1 << 30), 2, 2), false},
        {"two points: empty", CreatePolygonRgn(tri, 2, WINDING), true},
        {"no points: empty", CreatePolygonRgn(nullptr, 0, ALTERNATE), true},
        {"zero-width rectangle: empty", CreateRectRgn(3, 0, 3, 9), true},
        {"zero-height ellipse: empty", CreateEllipticRgn(0, 4, 9, 4), true},
        {"whole 27-bit range", CreateRectRgn(lo, lo, hi, hi), true},
        {"negative corner size", CreateRoundRectRgn(0, 0, 5, 5, -3, -3), true},
    };
    // Empty is not failure. Degenerate shapes, such as a polygon of two points, get a real handle,
    // and 0 is kept for refused arguments.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Owned owned(c.h);
        EXPECT_EQ(c.h != 0, c.created);
    }
    const Owned empty(CreateRectRgn(3, 0, 3, 9));
    // Filled with other values first, so the zeros below prove that an empty region's box is
    // written and not just left alone.
    RECT box{1, 2, 3, 4};
    EXPECT_EQ(GetRgnBox(empty, &box), NULLREGION);
    EXPECT_EQ(box, (RECT{0, 0, 0, 0}));
}

// Limits of the region being made, set for the test's length.
class Limits {
public:
    // SetRegionLimits hands back the limits it replaces, so setting and remembering are one step
    // and the destructor can put them back.
    explicit Limits(gdi::RegionLimits limits) : m_previous(gdi::SetRegionLimits(limits)) {}
    Limits(const Limits&) = delete;
    Limits& operator=(const Limits&) = delete;
    ~Limits() { gdi::SetRegionLimits(m_previous); }

private:
    gdi::RegionLimits m_previous;
};

// A shape is made up to either limit and refused, as a bad one is, one past it: boxes for
// every kind, and for polygons the crossings of rows and edges, also where they leave
// no box at all.
TEST_F(RegionApi, ShapesPastTheRegionLimitsAreRefused) {
    // Has to come before the table of cases, because the shapes are made while that table is
    // initialised.
    const Limits limits({.boxes = 100, .crossings = 1000});
    // A staircase: rows 0 ... n - 1, one box each from the second on, two crossings each.
    const auto staircase = [](int n) { return std::vector<POINTAPI>{{0, 0}, {n, n}, {0, n}}; };
    // The staircase traced twice cancels itself out: no box, four crossings a row.
    const auto cancelled = [](int n) {
        return std::vector<POINTAPI>{{0, 0}, {n, n}, {0, n}, {0, 0}, {n, n}, {0, n}};
    };
    // ALTERNATE matters for the doubled outline: each edge is crossed twice, so every sample sees
    // an even count and stays out. WINDING would fill it.
    const auto polygon = [](const std::vector<POINTAPI>& points) {
        return CreatePolygonRgn(points.data(), int(points.size()), ALTERNATE);
    };
    // The counts follow from n. staircase(101) has 101 rows but no box in row 0, so 100 boxes and
    // 202 crossings. cancelled(250) gives 250 * 4 = 1000 crossings, and one more row makes 1004.
    // The last ellipse passes despite its millions of rows because equal rows share a box.
    const struct {
        const char* name;
        HRGN h;
        bool created;
    } cases[] = {
        {"100 boxes", polygon(staircase(101)), true},
        {"101 boxes", polygon(staircase(102)), false},
        {"1000 crossings, no box", polygon(cancelled(250)), true},
        {"1004 crossings, no box", polygon(cancelled(251)), false},
        {"ellipse of many bands", CreateEllipticRgn(0, 0, 300, 300), false},
        {"rounded rectangle of many bands", CreateRoundRectRgn(0, 0, 300, 300, 200, 200), false},
        {"thin ellipse of many rows, few bands", CreateEllipticRgn(0, 0, 3, 1 << 26), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Owned owned(c.h);
        EXPECT_EQ(c.h != 0, c.created);
    }
    // Made afresh because the loop has already destroyed its own copy. The count shows that the
    // accepted shape sits exactly on the limit, so the refusal at 101 is not early.
    const Owned hundred(polygon(staircase(101)));
    EXPECT_EQ(gdi::LookupRegion(hundred)->BoxCount(), 100);
}

struct CombineCase {
    const char* name;
    RECT s1, s2;
    int mode;
    // Expected from CombineRgn and again from GetRgnBox, so the returned type must agree with what
    // was stored.
    int type;
    RECT box;
};

TEST_F(RegionApi, CombineResultsAndBoxes) {
    const CombineCase cases[] = {
        {"disjoint AND", {0, 0, 4, 4}, {6, 6, 9, 9}, RGN_AND, NULLREGION, {0, 0, 0, 0}},
        {"overlapping AND", {0, 0, 4, 4}, {2, 1, 9, 9}, RGN_AND, SIMPLEREGION, {2, 1, 4, 4}},
        {"abutting OR", {0, 0, 4, 4}, {4, 0, 9, 4}, RGN_OR, SIMPLEREGION, {0, 0, 9, 4}},
        {"stacked OR", {0, 0, 4, 4}, {0, 4, 4, 6}, RGN_OR, SIMPLEREGION, {0, 0, 4, 6}},
        {"overlapping OR", {0, 0, 4, 4}, {2, 2, 6, 6}, RGN_OR, COMPLEXREGION, {0, 0, 6, 6}},
        {"XOR with itself", {0, 0, 4, 4}, {0, 0, 4, 4}, RGN_XOR, NULLREGION, {0, 0, 0, 0}},
        {"XOR of nested", {0, 0, 6, 6}, {2, 2, 4, 4}, RGN_XOR, COMPLEXREGION, {0, 0, 6, 6}},
        {"DIFF cutting a side", {0, 0, 6, 6}, {3, -1, 9, 9}, RGN_DIFF, SIMPLEREGION, {0, 0, 3, 6}},
        {"DIFF of everything", {0, 0, 6, 6}, {-1, -1, 9, 9}, RGN_DIFF, NULLREGION, {0, 0, 0, 0}},
        {"COPY", {1, 2, 3, 4}, {0, 0, 9, 9}, RGN_COPY, SIMPLEREGION, {1, 2, 3, 4}},
    };
    // The type depends on the pixels, not on the number of sources. Stacking {0,0,4,4} on
    // {0,4,4,6} merges into one box and is SIMPLEREGION, but {0,0,4,4} with {2,2,6,6} leaves a
    // stepped outline, which is COMPLEXREGION although its bounds are just {0,0,6,6}.
    for (const CombineCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Owned s1(CreateRectRgn(c.s1.Left, c.s1.Top, c.s1.Right, c.s1.Bottom));
        const Owned s2(CreateRectRgn(c.s2.Left, c.s2.Top, c.s2.Right, c.s2.Bottom));
        // The destination must already be a live region, as CombineRgn fills an existing handle
        // and does not create one.
        const Owned dst(CreateRectRgn(0, 0, 0, 0));
        EXPECT_EQ(CombineRgn(dst, s1, s2, c.mode), c.type);
        RECT box;
        EXPECT_EQ(GetRgnBox(dst, &box), c.type);
        EXPECT_EQ(box, c.box);
    }
}

TEST_F(RegionApi, CombineRefusesBadArgumentsAndLeavesDstAlone) {
    const Owned dst(CreateRectRgn(0, 0, 2, 2));
    // An ellipse, so that any write to dst by a failing call would change both its type and its
    // box.
    const Owned s1(CreateEllipticRgn(0, 0, 9, 9));
    const HRGN gone = CreateRectRgn(0, 0, 5, 5);
    gdi::DestroyRegion(gone);
    EXPECT_EQ(CombineRgn(dst, s1, s1, 0), ERROR);
    // Modes 0 and 6 lie just outside the valid run from RGN_AND (1) to RGN_COPY (5).
    EXPECT_EQ(CombineRgn(dst, s1, s1, 6), ERROR);
    EXPECT_EQ(CombineRgn(dst, s1, gone, RGN_OR), ERROR);
    // RGN_COPY ignores s2 but still needs a live s1.
    EXPECT_EQ(CombineRgn(dst, gone, s1, RGN_COPY), ERROR);
    EXPECT_EQ(CombineRgn(gone, s1, s1, RGN_OR), ERROR);
    RECT box;
    EXPECT_EQ(GetRgnBox(dst, &box), SIMPLEREGION);
    EXPECT_EQ(box, (RECT{0, 0, 2, 2}));
    EXPECT_EQ(CombineRgn(dst, s1, 0, RGN_COPY), COMPLEXREGION); // s2 unused
    EXPECT_TRUE(EqualRgn(dst, s1));
}

TEST_F(RegionApi, ShapesReportTheirBoxesAndTypes) {
    const POINTAPI tri[] = {{2, 1}, {12, 1}, {2, 9}};
    // Ellipses and rounded rectangles end one pixel short on the right and bottom, so 11 x 9 gives
    // {0,0,10,8}. A corner width of 1 rounds nothing and leaves one box. The triangle is sampled
    // at pixel centres: in row 1 its slanted side is at 12 - 10 * 0.5 / 8 = 11.375, so pixel 10 is
    // the last one in and Right is 11.
    const struct {
        const char* name;
        HRGN h;
        int type;
        RECT box;
    } cases[] = {
        {"rectangle", CreateRectRgn(2, 3, 7, 9), SIMPLEREGION, {2, 3, 7, 9}},
        {"ellipse", CreateEllipticRgn(0, 0, 11, 9), COMPLEXREGION, {0, 0, 10, 8}},
        {"rounded rectangle", CreateRoundRectRgn(0, 0, 20, 10, 6, 4), COMPLEXREGION, {0, 0, 19, 9}},
        {"rounded rectangle with corner 1",
         CreateRoundRectRgn(0, 0, 20, 10, 1, 8),
         SIMPLEREGION,
         {0, 0, 19, 9}},
        {"triangle", CreatePolygonRgn(tri, 3, ALTERNATE), COMPLEXREGION, {2, 1, 11, 9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Owned owned(c.h);
        RECT box;
        EXPECT_EQ(GetRgnBox(owned, &box), c.type);
        EXPECT_EQ(box, c.box);
    }
}

TEST_F(RegionApi, OffsetReturnsTheTypeOrRefuses) {
    const Owned r(CreateRoundRectRgn(0, 0, 10, 10, 6, 6));
    EXPECT_EQ(OffsetRgn(r, 5, -7), COMPLEXREGION);
    RECT box;
    GetRgnBox(r, &box);
    // The shape's box starts as {0,0,9,9}, one short of the given corners, and moves by (5,-7).
    EXPECT_EQ(box, (RECT{5, -7, 14, 2}));
    EXPECT_TRUE(PtInRegion(r, 9, -3));
    // The right edge at 14 plus INT32_MAX does not fit in 32 bits. The move is refused as a whole,
    // and the box read next is unchanged.
    EXPECT_EQ(OffsetRgn(r, INT32_MAX, 0), ERROR);
    GetRgnBox(r, &box);
    EXPECT_EQ(box, (RECT{5, -7, 14, 2}));
    const Owned empty(CreateRectRgn(0, 0, 0, 0));
    // Moving an empty region succeeds, and NULLREGION is its type rather than an error.
    EXPECT_EQ(OffsetRgn(empty, 3, 3), NULLREGION);
}

TEST_F(RegionApi, StaleForeignAndWrongKindHandlesAreRefused) {
    const HRGN first = CreateRectRgn(0, 0, 5, 5);
    ASSERT_NE(first, 0u);
    EXPECT_TRUE(gdi::DestroyRegion(first));
    EXPECT_FALSE(gdi::DestroyRegion(first));
    // Freed slots come back oldest first: make regions until one takes the freed slot.
    std::deque<Owned> made; // Owned stays put
    // The low 20 bits of a handle are its slot. The empty check must come first, since back()
    // needs an element, and the cap of 1000 ends the search if the slot never returns.
    for (int i = 0; i < 1000 && (made.empty() || (made.back().h & 0xFFFFF) != (first & 0xFFFFF)); ++i)
        made.emplace_back(CreateRectRgn(0, 0, 5, 5));
    const Owned& reused = made.back();
    ASSERT_EQ(reused.h & 0xFFFFF, first & 0xFFFFF);
    // Same slot but a different value: the remaining bits are what tell the old handle from the
    // new one.
    ASSERT_NE(reused.h, first);

    // Replaces the kind in the top four bits and keeps the rest, so only the kind check can refuse
    // this handle.
    const HRGN penKind = (uint32_t(core::HandleKind::Pen) << 28) | (reused.h & 0x0FFFFFFF);
    for (HRGN bad : {first, penKind, HRGN(0), reused.h + 1}) {
        SCOPED_TRACE(testing::Message() << std::hex << bad);
        // A failed GetRgnBox must leave the caller's box as it was, which the sevens make visible.
        RECT box{7, 7, 7, 7};
        EXPECT_EQ(gdi::LookupRegion(bad), nullptr);
        EXPECT_EQ(PtInRegion(bad, 1, 1), 0);
        EXPECT_EQ(GetRgnBox(bad, &box), ERROR);
        EXPECT_EQ(box, (RECT{7, 7, 7, 7}));
        EXPECT_EQ(OffsetRgn(bad, 1, 1), ERROR);
        EXPECT_EQ(CombineRgn(bad, reused, reused, RGN_OR), ERROR);
        EXPECT_EQ(EqualRgn(bad, reused), 0);
        EXPECT_FALSE(gdi::DestroyRegion(bad));
    }
    EXPECT_EQ(GetRgnBox(reused, nullptr), ERROR);
    // Still alive and holding its last pixel, although DestroyRegion was just tried on values that
    // closely resemble its handle.
    EXPECT_TRUE(PtInRegion(reused, 4, 4));
}

// Every creator gives 0 while the table is full, and the 0 fails every call; a freed
// region makes room again.
TEST_F(RegionApi, AFullTableRefusesEveryCreator) {
    // Leaves room for exactly one more region on top of those already alive, and the region below
    // takes it.
    const uint32_t previous = gdi::SetRegionCapacity(uint32_t(gdi::LiveRegionCount()) + 1);
    // Declared before the regions, so it is destroyed after them, and it restores the capacity
    // even when an ASSERT leaves the test early.
    struct Restore {
        uint32_t capacity;
        ~Restore() { gdi::SetRegionCapacity(capacity); }
    } restore{previous};
    const POINTAPI tri[] = {{0, 0}, {5, 0}, {0, 5}};
    // Optional so that the region can be freed in mid-test. It is built in place because Owned can
    // be neither copied nor moved.
    std::optional<Owned> last(std::in_place, CreateRectRgn(0, 0, 2, 2));
    ASSERT_NE(last->h, 0u);
    const size_t live = gdi::LiveRegionCount();

    // Plain handles without an owner, because each creator is expected to give 0 and leave nothing
    // to free.
    const struct {
        const char* name;
        HRGN h;
    } cases[] = {
        {"rectangle", CreateRectRgn(0, 0, 5, 5)},
        {"ellipse", CreateEllipticRgn(0, 0, 5, 5)},
        {"rounded rectangle", CreateRoundRectRgn(0, 0, 5, 5, 2, 2)},
        {"polygon", CreatePolygonRgn(tri, 3, WINDING)},
        {"empty rectangle", CreateRectRgn(0, 0, 0, 0)},
        {"adopted", gdi::AdoptRegion(gdi::Region(RECT{0, 0, 1, 1}))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.h, 0u);
        RECT box{7, 7, 7, 7};
        EXPECT_EQ(GetRgnBox(c.h, &box), ERROR);
        EXPECT_EQ(box, (RECT{7, 7, 7, 7}));
        EXPECT_EQ(CombineRgn(c.h, *last, *last, RGN_OR), ERROR);
        // The 0 is tried as destination and as source. Here *last is the destination, so the box
        // check after the loop would reveal a partial write.
        EXPECT_EQ(CombineRgn(*last, c.h, *last, RGN_OR), ERROR);
        EXPECT_FALSE(PtInRegion(c.h, 0, 0));
    }
    // A refused creator must not leave a counted region behind, and that includes the region
    // passed to AdoptRegion.
    EXPECT_EQ(gdi::LiveRegionCount(), live);
    EXPECT_EQ(gdi::LookupRegion(*last)->Box(), (RECT{0, 0, 2, 2})) << "untouched by the failed calls";

    // Frees the only spare place, so the next creation succeeds with the capacity still lowered.
    last.reset();
    const Owned again(CreateRectRgn(0, 0, 5, 5));
    EXPECT_NE(again.h, 0u);
}

TEST_F(RegionApi, AdoptedRegionsAreCountedUntilDestroyed) {
    // Counts are compared with this starting value, so regions that were already alive do not
    // matter.
    const size_t before = gdi::LiveRegionCount();
    std::vector<HRGN> handles;
    for (int i = 0; i < 5; ++i)
        handles.push_back(gdi::AdoptRegion(gdi::Region(RECT{0, 0, i + 1, 1})));
    EXPECT_EQ(gdi::LiveRegionCount(), before + 5);
    // Each region is i + 1 wide, so index 3 must give a width of 4. This shows that a handle leads
    // to its own region and not to a neighbour's.
    EXPECT_EQ(gdi::LookupRegion(handles[3])->Box(), (RECT{0, 0, 4, 1}));
    // These handles have no Owned around them, so the test must destroy each one itself for the
    // count to return to its start.
    for (HRGN h : handles)
        EXPECT_TRUE(gdi::DestroyRegion(h));
    EXPECT_EQ(gdi::LiveRegionCount(), before);
}

} // namespace
