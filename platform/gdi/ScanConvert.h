#pragma once
// Turns polygons, ellipses and rounded rectangles into pixman regions.
//
// The pixel rule, shared by filling and hit testing because hit testing reads
// the same region: pixel (x, y) is sampled at (x + 0.5, y + 0.5). A sample
// exactly on an edge is inside for left and top edges only, so an axis-aligned
// polygon with integer vertices covers exactly its rectangle [l, r) x [t, b).
//
// Polygons use the edge table and active edge list scan-line algorithm
// (Foley, van Dam, Feiner, Hughes, "Computer Graphics: Principles and
// Practice", 2nd ed., section 3.6 "Filling polygons"), each edge stepped from
// row to row by the book's exact integer quotient-and-remainder increment, so
// no sample is misplaced by rounding. The inner loop is branch-free apart from
// the rare swap of two crossing edges. Worst cases stay bounded: a row's new
// edges are merged into the active list, and a row whose edges trade places
// more than 2n times is sorted whole, by counting where its crossings lie close
// together, so a row of n edges costs O(n + min(crossings, n log n)). Runs of
// rows in which no edge moves are not visited one by one: once a row repeats the
// one above and no edge moves in the next, each edge's next move is worked out
// from its remainder, and the rows up to the first of those, or to where an edge
// starts or ends, repeat this one (a slanted outline 23 million rows tall took
// 350 ms, now well under one). Rows of spans are written straight into pixman's
// region data as y-x banded boxes, equal rows below one another coalesced into
// one band: the canonical form pixman keeps, so nothing needs re-validation.
//
// Ellipses and rounded rectangles test each sample with the exact integer
// inequality of the ellipse in doubled coordinates and solve it per row with
// an integer square root; once a row repeats the one above, the same inequality
// solved the other way gives the last row of that span (an ellipse 3 pixels wide
// and 2^27 rows tall took 3.2 s, now well under a millisecond).
//
// Shapes accept 27-bit signed coordinates (kMinShapeCoordinate ..
// kMaxShapeCoordinate); within that range no product can overflow. A shape whose
// region would hold more boxes than RegionLimits allow, or a polygon whose rows meet
// its edges more often, is refused with RegionTooLarge.
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/RegionPriv.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <span>
#include <utility>
#include <vector>

namespace gdi {

constexpr int32_t kMinShapeCoordinate = -(1 << 27);
constexpr int32_t kMaxShapeCoordinate = (1 << 27) - 1;

// How large a region the converter makes, and how much work it spends on one; a shape
// past either is refused with RegionTooLarge.
struct RegionLimits {
    // NOTE: 2^22 boxes are 64 MB for the region of one element: an outline of a box or two
    // a row still fits two million rows tall, a thousand screens. A shape past it is taken
    // for hostile (a map file of a few bytes may ask for 2^28 rows of them) and refused
    // before it takes gigabytes and seconds.
    size_t boxes = size_t(1) << 22;
    // NOTE: 2^26 crossings, each an edge met in a row that is worked out, take up to about
    // half a second, and one to two where the edges trade places all the time. A region
    // needs a few per box, the random outline of 100 000 vertices in 1000 x 1000, a worst
    // case itself, 33 million; past the limit edges hide inside the shape or cancel out
    // row after row, as only a hostile outline's do.
    uint64_t crossings = uint64_t(1) << 26;
};

// What the converter throws for a shape past its limits; a bad_alloc, since to its
// callers it is memory the region cannot have.
class RegionTooLarge : public std::bad_alloc {
public:
    [[nodiscard]] const char* what() const noexcept override { return "region too large"; }
};

// Sets the limits of the shapes this thread converts; returns the previous ones. Lets
// tests reach them with small shapes.
RegionLimits SetRegionLimits(RegionLimits limits);

[[nodiscard]] constexpr bool IsShapeCoordinate(int64_t v) {
    return v >= kMinShapeCoordinate && v <= kMaxShapeCoordinate;
}
[[nodiscard]] constexpr bool IsShapeBox(const RECT& box) {
    return IsShapeCoordinate(box.Left) && IsShapeCoordinate(box.Top) && IsShapeCoordinate(box.Right) &&
           IsShapeCoordinate(box.Bottom);
}
[[nodiscard]] constexpr bool AreShapePoints(std::span<const POINTAPI> points) {
    for (const POINTAPI& p : points)
        if (!IsShapeCoordinate(p.X) || !IsShapeCoordinate(p.Y)) return false;
    return true;
}

class ScanConverter {
public:
    ScanConverter() = default;
    ScanConverter(const ScanConverter&) = delete;
    ScanConverter& operator=(const ScanConverter&) = delete;
    ~ScanConverter();

    // Returns the previous limits.
    RegionLimits SetLimits(RegionLimits limits) { return std::exchange(m_limits, limits); }

    // Each call replaces the contents of `out`, an initialised region, or throws
    // RegionTooLarge (or std::bad_alloc) and leaves it as it was. Every coordinate
    // must satisfy IsShapeCoordinate.

    // Closed polygon (last point joined to the first); fillMode WINDING is
    // nonzero winding, anything else ALTERNATE (odd crossings). Fewer than
    // three points give an empty region.
    void Polygon(std::span<const POINTAPI> points, int fillMode, pixman_region32_t* out);

    // The rounded rectangle of the normalised box `box` whose corners are
    // quarters of a |cornerWidth| x |cornerHeight| ellipse (clamped to the box);
    // like the ellipse it leaves out the right column and the bottom row.
    // A corner size of 0 or 1 gives the rectangle [l, r-1) x [t, b-1); full
    // corners give Ellipse(box).
    void RoundRect(const RECT& box, int32_t cornerWidth, int32_t cornerHeight, pixman_region32_t* out);

    // The ellipse inscribed in [l, r-1) x [t, b-1) of the normalised box,
    // symmetric about its centre.
    void Ellipse(const RECT& box, pixman_region32_t* out);

private:
    struct Edge {
        int32_t x;       // first pixel at or right of the crossing in the current row
        int32_t rem;     // x * den - exact crossing numerator, in [0, den)
        int32_t den;     // 2 * height
        int32_t stepX;   // floor(2 * width / den)
        int32_t stepRem; // 2 * width - stepX * den
        int32_t dir;     // +1 downward, -1 upward
        int32_t yTop;    // first row the edge crosses
        int32_t yEnd;    // one past the last row
    };

    void BuildEdges(std::span<const POINTAPI> points);
    // Adds the edges m_edges[first, last), which start in the current row, to the active list.
    void Activate(size_t first, size_t last);
    void RemoveEnded(int32_t y);
    // Whether the edge is at another pixel in the next row.
    [[nodiscard]] static bool MovesNext(const Edge& e);
    // The rows from the current one, this one included, in which the edge keeps its pixel.
    [[nodiscard]] static int64_t RowsBeforeMove(const Edge& e);
    // The rows, at most `limit`, in which no active edge changes pixel.
    [[nodiscard]] int32_t RowsUnmoved(int32_t limit) const;
    // Moves the active edges on by `rows` rows in which none of them changes pixel.
    void SlideActive(int32_t rows);
    // Puts the active edges in order of x after a row where they crossed too often for
    // the insertion sort.
    void SortActive();
    // Writes the spans of the active edges as boxes for rows [y, y + rows), which all
    // hold them, then steps the edges one row on.
    void EmitPolygonRows(int insideMask, int32_t y, int32_t rows);

    void Reset();
    void Reserve(size_t extra) {
        if (m_count + extra > m_capacity) Grow(extra);
    }
    void Grow(size_t extra);
    // Gives back the boxes, so a refused region keeps no memory, and throws RegionTooLarge.
    [[noreturn]] void Refuse();
    static constexpr size_t kMaxGuess = size_t(1) << 14; // boxes reserved before they are known
    [[nodiscard]] pixman_box32_t* Boxes() { return reinterpret_cast<pixman_box32_t*>(m_data + 1); }
    // Rows [y, y + rows) hold the one span [x1, x2), or none when it is empty.
    void EmitSpan(int32_t y, int32_t rows, int64_t x1, int64_t x2);
    // The `count` boxes written past the last one cover rows [y, y + rows): they join the
    // last band when they repeat it just below, or else start a band.
    void CommitRow(int32_t y, int32_t rows, size_t count);
    void Store(pixman_region32_t* out);

    RegionLimits m_limits;

    // Scratch kept between calls, so a converter allocates only while it grows.
    std::vector<Edge> m_edges;  // by yTop
    std::vector<Edge> m_active; // the first m_activeCount, by x
    size_t m_activeCount = 0;
    int32_t m_nextEnd = 0;         // the first row past the end of an active edge
    std::vector<int32_t> m_bounds; // a row's span starts and ends
    std::vector<Edge> m_sorted;    // SortActive's output, then swapped in
    std::vector<size_t> m_counts;  // SortActive's edges per x

    // The boxes are written straight into a pixman data block (malloc'd, since pixman
    // frees it), which Store hands to the region.
    pixman_region32_data_t* m_data = nullptr;
    size_t m_capacity = 0;
    size_t m_count = 0;
    size_t m_bandStart = 0;   // first box of the last band
    int32_t m_bandBottom = 0; // one past the last band's rows; INT32_MIN before the first
    bool m_repeated = false;  // the last rows written hold what the row above them holds
    int32_t m_minX = 0;
    int32_t m_maxX = 0;
};

} // namespace gdi
