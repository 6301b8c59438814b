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
// together, so a row of n edges costs O(n + min(crossings, n log n)). Rows of
// spans are written straight into pixman's region data as y-x banded boxes,
// equal rows below one another coalesced into one band: the canonical form
// pixman keeps, so nothing needs re-validation.
//
// Ellipses and rounded rectangles test each sample with the exact integer
// inequality of the ellipse in doubled coordinates and solve it per row with
// an integer square root.
//
// Shapes accept 27-bit signed coordinates (kMinShapeCoordinate ..
// kMaxShapeCoordinate); within that range no product can overflow.
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/RegionPriv.h"

#include <cstdint>
#include <span>
#include <vector>

namespace gdi {

constexpr int32_t kMinShapeCoordinate = -(1 << 27);
constexpr int32_t kMaxShapeCoordinate = (1 << 27) - 1;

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

    // Each call replaces the contents of `out`, an initialised region. Every
    // coordinate must satisfy IsShapeCoordinate.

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
    // Puts the active edges in order of x after a row where they crossed too often for
    // the insertion sort.
    void SortActive();
    // Writes the spans of the current row as boxes for rows [y, y + rows), then moves
    // the edges on to the next row.
    void EmitPolygonRows(int insideMask, int32_t y, int32_t rows);

    void Reset();
    void Reserve(size_t extra) {
        if (m_count + extra > m_capacity) Grow(extra);
    }
    void Grow(size_t extra);
    static constexpr size_t kMaxGuess = size_t(1) << 14; // boxes reserved before they are known
    [[nodiscard]] pixman_box32_t* Boxes() { return reinterpret_cast<pixman_box32_t*>(m_data + 1); }
    // Rows [y, y + rows) hold the one span [x1, x2), or none when it is empty.
    void EmitSpan(int32_t y, int32_t rows, int64_t x1, int64_t x2);
    // The `count` boxes written past the last one cover rows [y, y + rows): they join the
    // last band when they repeat it just below, or else start a band.
    void CommitRow(int32_t y, int32_t rows, size_t count);
    void Store(pixman_region32_t* out);

    // Scratch kept between calls, so a converter allocates only while it grows.
    std::vector<Edge> m_edges;  // by yTop
    std::vector<Edge> m_active; // the first m_activeCount, by x
    size_t m_activeCount = 0;
    int32_t m_nextEnd = 0;         // the first row past the end of an active edge
    size_t m_slanted = 0;          // active edges that are not vertical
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
    int32_t m_minX = 0;
    int32_t m_maxX = 0;
};

} // namespace gdi
