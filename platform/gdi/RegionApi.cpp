/*
 * Implements the region calls on handles, over one table that owns the regions. The creating calls
 * check their coordinates, build a Region and hand it to the table, which yields the handle. The
 * other calls look their handles up and work on the stored regions in place. Bad arguments and
 * exhausted memory end as 0, false or ERROR, since std::bad_alloc is caught here and not passed to
 * the caller.
 */
#include "platform/gdi/RegionApi.h"

#include "platform/gdi/ScanConvert.h"

#include <new>
#include <optional>
#include <span>
#include <utility>

namespace gdi {

namespace {

core::HandleTable<Region>& Table() {
    static core::HandleTable<Region> table(core::HandleKind::Region);
    return table;
}

// Builds a region; none when the coordinates are out of range or memory runs out.
template <class Make> std::optional<Region> Build(bool inRange, Make&& build) {
    // The shape builders answer bad coordinates with an empty region; refusing them here keeps
    // that failure apart from a shape that is validly empty.
    if (!inRange) return std::nullopt;
    try {
        return build();
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

HRGN Adopted(std::optional<Region> region) {
    // An empty region still gets a handle; 0 stands for a failed build or a failed add.
    return region ? AdoptRegion(std::move(*region)) : 0;
}

// s2 may be null for RGN_COPY alone; the other modes dereference it, so the caller checks first.
// With s1 = (0,0,10,10) and s2 = (5,0,15,10), AND gives (5,0,10,10), DIFF gives (0,0,5,10), and
// XOR leaves two boxes, 0 to 5 and 10 to 15 across.
[[nodiscard]] Region Combine(const Region& s1, const Region* s2, int mode) {
    switch (mode) {
    case RGN_AND:
        return s1.Intersect(*s2);
    case RGN_OR:
        return s1.Union(*s2);
    case RGN_XOR:
        return s1.Xor(*s2);
    case RGN_DIFF:
        return s1.Subtract(*s2);
    default:
        return s1; // RGN_COPY
    }
}

} // namespace

Region* LookupRegion(HRGN region) {
    // The table keeps ownership; callers must not delete the result.
    return Table().Get(region);
}

HRGN AdoptRegion(Region region) {
    try {
        // A full table gives 0, and the region passed in is then freed with the parameter.
        return Table().Add(std::move(region)).value_or(0);
    } catch (const std::bad_alloc&) {
        return 0;
    }
}

bool DestroyRegion(HRGN region) {
    // The removed region comes back in the optional and is destroyed at the end of this statement.
    return Table().Remove(region).has_value();
}

std::optional<Region> RectRegion(int left, int top, int right, int bottom) {
    return Build(IsShapeBox(RECT{left, top, right, bottom}), [&] {
        return Region(RECT{left, top, right, bottom});
    });
}

std::optional<Region> EllipticRegion(int left, int top, int right, int bottom) {
    return Build(IsShapeBox(RECT{left, top, right, bottom}), [&] {
        return Region::Ellipse(RECT{left, top, right, bottom});
    });
}

std::optional<Region> RoundRectRegion(int left, int top, int right, int bottom, int width, int height) {
    return Build(IsShapeBox(RECT{left, top, right, bottom}),
                 [&] { return Region::RoundRect(RECT{left, top, right, bottom}, width, height); });
}

std::optional<Region> PolygonRegion(const POINTAPI* points, int count, int mode) {
    // Null points are accepted with a count of 0. A negative count has to be refused before the
    // cast below, which would turn it into a huge length.
    if (count < 0 || (count > 0 && !points) || (mode != WINDING && mode != ALTERNATE)) return std::nullopt;
    const std::span<const POINTAPI> list(points, size_t(count));
    return Build(AreShapePoints(list), [&] { return Region::Polygon(list, mode); });
}

size_t LiveRegionCount() {
    return Table().LiveCount();
}

uint32_t SetRegionCapacity(uint32_t capacity) {
    const uint32_t previous = Table().Capacity();
    Table().SetCapacity(capacity);
    // Returning the old capacity lets a caller put it back later.
    return previous;
}

} // namespace gdi

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
    return gdi::Adopted(gdi::RectRegion(left, top, right, bottom));
}

HRGN CreateEllipticRgn(int left, int top, int right, int bottom) {
    return gdi::Adopted(gdi::EllipticRegion(left, top, right, bottom));
}

HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int width, int height) {
    return gdi::Adopted(gdi::RoundRectRegion(left, top, right, bottom, width, height));
}

HRGN CreatePolygonRgn(const POINTAPI* points, int count, int mode) {
    return gdi::Adopted(gdi::PolygonRegion(points, count, mode));
}

int CombineRgn(HRGN dst, HRGN s1, HRGN s2, int mode) {
    gdi::Region* target = gdi::LookupRegion(dst);
    const gdi::Region* first = gdi::LookupRegion(s1);
    // RGN_COPY ignores s2, so a bad handle there does no harm.
    const gdi::Region* second = mode == RGN_COPY ? nullptr : gdi::LookupRegion(s2);
    // dst must already name a region: its contents are replaced, and no new handle is made.
    if (!target || !first || mode < RGN_AND || mode > RGN_COPY || (mode != RGN_COPY && !second)) return ERROR;
    try {
        // Built apart and moved in, so dst may alias either source.
        *target = gdi::Combine(*first, second, mode);
    } catch (const std::bad_alloc&) {
        // Combine throws before the assignment, and the move itself cannot throw, so dst keeps its
        // old pixels.
        return ERROR;
    }
    return target->Type();
}

BOOL PtInRegion(HRGN region, int x, int y) {
    const gdi::Region* r = gdi::LookupRegion(region);
    return r && r->Contains(x, y);
}

int GetRgnBox(HRGN region, RECT* box) {
    const gdi::Region* r = gdi::LookupRegion(region);
    // On ERROR the box is left unwritten; an empty region writes (0,0,0,0) and returns NULLREGION.
    if (!r || !box) return ERROR;
    *box = r->Box();
    return r->Type();
}

int OffsetRgn(HRGN region, int dx, int dy) {
    gdi::Region* r = gdi::LookupRegion(region);
    // A move past the 32-bit range, such as a right edge of 2147483647 moved by 1, gives ERROR and
    // leaves the region where it was.
    if (!r || !r->Offset(dx, dy)) return ERROR;
    return r->Type();
}

BOOL EqualRgn(HRGN a, HRGN b) {
    const gdi::Region* ra = gdi::LookupRegion(a);
    const gdi::Region* rb = gdi::LookupRegion(b);
    // Compares pixels, not handles: two regions built differently are equal when they cover the
    // same set, while a bad handle is not equal even to itself.
    return ra && rb && *ra == *rb;
}
