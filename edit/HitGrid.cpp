/*
 * Cuts an extent into equal cells and translates boxes and points into them. CellsOf and CellAt
 * measure from the same corner with the same truncating division, so a point inside both a box and
 * the extent falls in a cell of that box's range.
 */
#include "edit/HitGrid.h"

#include <algorithm>
#include <cmath>

namespace rgn {

namespace {

// Widened first, since two 32-bit coordinates can lie up to 2^32 - 1 apart.
int64_t Span(int32_t from, int32_t to) {
    return int64_t(to) - int64_t(from);
}

// Holds for a >= 0 and b > 0: 10 over 4 gives 13 / 4 = 3.
int64_t CeilDiv(int64_t a, int64_t b) {
    return (a + b - 1) / b;
}

} // namespace

HitGrid PlanHitGrid(const RECT& extent, size_t count, double minSide) {
    const int64_t width = Span(extent.Left, extent.Right), height = Span(extent.Top, extent.Bottom);
    if (width <= 0 || height <= 0 || count == 0) return {};
    // The side of a square with one box's share of the area: 4 boxes on 100 x 100 give 50, hence 2
    // x 2 cells unless minSide is larger.
    const double perBox = std::sqrt(double(width) * double(height) / double(count));
    int64_t side = std::max<int64_t>(1, int64_t(std::ceil(std::max(perBox, minSide))));
    // The cap only bites for boxes far smaller than their spread; then cells grow until it holds.
    while (CeilDiv(width, side) * CeilDiv(height, side) > kMaxHitCells)
        side *= 2;
    // A side longer than the extent is as good as the extent: one column or one row.
    const int64_t cellWidth = std::min(side, width), cellHeight = std::min(side, height);
    return {extent, cellWidth, cellHeight, int32_t(CeilDiv(width, cellWidth)),
            int32_t(CeilDiv(height, cellHeight))};
}

CellRange CellsOf(const HitGrid& grid, const RECT& box) {
    const RECT& e = grid.extent;
    const int32_t left = std::max(box.Left, e.Left), right = std::min(box.Right, e.Right);
    const int32_t top = std::max(box.Top, e.Top), bottom = std::min(box.Bottom, e.Bottom);
    if (grid.columns == 0 || left >= right || top >= bottom) return {};
    // The range excludes its end, so the last covered pixel, right - 1, is divided and 1 added.
    // With cells 10 wide, a box from 5 to 20 gets columns 0 to 2; without the - 1 it would also
    // claim column 2.
    return {int32_t(Span(e.Left, left) / grid.cellWidth), int32_t(Span(e.Top, top) / grid.cellHeight),
            int32_t((Span(e.Left, right) - 1) / grid.cellWidth + 1),
            int32_t((Span(e.Top, bottom) - 1) / grid.cellHeight + 1)};
}

uint64_t CoveredCells(const HitGrid& grid, std::span<const RECT> boxes) {
    uint64_t covered = 0;
    for (const RECT& box : boxes) {
        const CellRange r = CellsOf(grid, box);
        if (!r.Empty()) covered += uint64_t(r.right - r.left) * uint64_t(r.bottom - r.top);
    }
    return covered;
}

int64_t CellAt(const HitGrid& grid, POINTAPI point) {
    const RECT& e = grid.extent;
    if (grid.columns == 0 || point.X < e.Left || point.X >= e.Right || point.Y < e.Top || point.Y >= e.Bottom)
        return -1;
    // The division must come before the multiplication to drop the part of a row. With 3 columns
    // of 10 x 10 cells, offset (25, 12) gives 1 x 3 + 2 = 5.
    return Span(e.Top, point.Y) / grid.cellHeight * grid.columns + Span(e.Left, point.X) / grid.cellWidth;
}

} // namespace rgn
