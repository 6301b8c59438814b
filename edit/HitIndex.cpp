/*
 * Answers which elements lie under a point by looking at one grid cell instead of at every region.
 * Build keeps three parallel lists (index, region, box) and, for each cell, the positions in them
 * of the boxes that touch it; First and All walk the list of the point's cell. The region handles
 * are used again at lookup, so the regions must stay alive and unchanged until the next Build.
 */
#include "edit/HitIndex.h"

#include "platform/gdi/RegionApi.h"

#include <algorithm>

namespace rgn {

namespace {

bool Holds(const RECT& box, POINTAPI p) {
    return p.X >= box.Left && p.X < box.Right && p.Y >= box.Top && p.Y < box.Bottom;
}

RECT Union(const RECT& a, const RECT& b) {
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
}

// Cells of a typical box's size, grown while a few huge boxes among many small ones would
// list themselves in too many cells: the index stays within a few entries per element.
HitGrid GridFor(std::span<const RECT> boxes) {
    if (boxes.empty()) return {};
    RECT extent = boxes.front();
    double sides = 0;
    for (const RECT& box : boxes) {
        extent = Union(extent, box);
        sides += (double(box.Right) - box.Left + double(box.Bottom) - box.Top) / 2;
    }
    // For 1000 boxes this allows 73536 entries. The loop below ends because each pass at least
    // doubles the larger cell side, and a single cell lists each box just once, well within the
    // budget.
    const uint64_t budget = 8 * uint64_t(boxes.size()) + 65536;
    HitGrid grid = PlanHitGrid(extent, boxes.size(), sides / double(boxes.size()));
    while ((grid.columns > 1 || grid.rows > 1) && CoveredCells(grid, boxes) > budget)
        grid = PlanHitGrid(extent, boxes.size(), 2 * double(std::max(grid.cellWidth, grid.cellHeight)));
    return grid;
}

} // namespace

void HitIndex::Build(const MapStamp& stamp, std::span<const int32_t> topToBottom,
                     const std::function<HRGN(int32_t)>& regionOf) {
    // Cleared first and set again only at the end, so a Build cut short by an exception does not
    // leave a half-filled index marked as made.
    m_made = false;
    m_indices.clear();
    m_regions.clear();
    m_boxes.clear();
    for (const int32_t index : topToBottom) {
        const HRGN region = regionOf(index);
        RECT box{};
        // An empty region, or a handle that is no region, holds no point.
        if (!region || GetRgnBox(region, &box) <= NULLREGION) continue;
        m_indices.push_back(index);
        m_regions.push_back(region);
        m_boxes.push_back(box);
    }
    m_grid = GridFor(m_boxes);

    // Two passes, counting and then filling; the positions go in stacking order, so every
    // cell's list comes out front-most first.
    const size_t cells = size_t(m_grid.columns) * size_t(m_grid.rows);
    // The cell number must be formed as CellAt forms it, row by row, or lookups would read another
    // cell's list.
    const auto eachCell = [&](const RECT& box, auto visit) {
        const CellRange r = CellsOf(m_grid, box);
        for (int32_t row = r.top; row < r.bottom; ++row)
            for (int32_t column = r.left; column < r.right; ++column)
                visit(size_t(row) * size_t(m_grid.columns) + size_t(column));
    };
    // Counts go one slot late so that the running sum turns them into bounds: counts 2, 0, 1
    // become 0, 2, 2, 3, and cell i owns the entries from slot i up to slot i + 1. The extra slot
    // holds the total.
    m_cellStart.assign(cells + 1, 0);
    for (const RECT& box : m_boxes)
        eachCell(box, [&](size_t cell) { ++m_cellStart[cell + 1]; });
    for (size_t cell = 0; cell < cells; ++cell)
        m_cellStart[cell + 1] += m_cellStart[cell];
    m_cellEntries.resize(m_cellStart[cells]);
    // A write cursor for each cell, kept apart so that filling leaves the bounds in m_cellStart
    // intact.
    std::vector<uint32_t> next(m_cellStart.begin(), m_cellStart.end() - 1);
    for (uint32_t position = 0; position < m_boxes.size(); ++position)
        eachCell(m_boxes[position], [&](size_t cell) { m_cellEntries[next[cell]++] = position; });
    m_stamp = stamp;
    m_made = true;
}

// Calls take for each hit, front-most first, until it returns false. A cell also lists boxes that
// miss the point, so the cheap box test runs before the region call.
template <class Take> void HitIndex::Walk(POINTAPI picture, Take take) const {
    const int64_t cell = CellAt(m_grid, picture);
    if (cell < 0) return;
    for (uint32_t at = m_cellStart[size_t(cell)]; at < m_cellStart[size_t(cell) + 1]; ++at) {
        const uint32_t position = m_cellEntries[at];
        if (Holds(m_boxes[position], picture) && PtInRegion(m_regions[position], picture.X, picture.Y) &&
            !take(m_indices[position]))
            return;
    }
}

// Stops at the first hit, which is the front-most; 0 means no hit.
int32_t HitIndex::First(POINTAPI picture) const {
    int32_t hit = 0;
    Walk(picture, [&](int32_t index) {
        hit = index;
        return false;
    });
    return hit;
}

std::vector<int32_t> HitIndex::All(POINTAPI picture) const {
    std::vector<int32_t> hits;
    Walk(picture, [&](int32_t index) {
        hits.push_back(index);
        return true;
    });
    return hits;
}

} // namespace rgn
