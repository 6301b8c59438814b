#pragma once
// The arithmetic of the hit index's uniform grid over picture pixels: its cell size for a
// set of boxes, the cells a box covers and the cell a point falls in. Boxes are half-open,
// so a box covers exactly the cells its pixels lie in.
#include "platform/core/Geometry.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace rgn {

struct HitGrid {
    RECT extent{};         // nothing outside it is covered
    int64_t cellWidth = 1; // as wide as the extent at most, which may exceed 32 bits
    int64_t cellHeight = 1;
    int32_t columns = 0; // 0 for an empty extent: no cells at all
    int32_t rows = 0;
    friend bool operator==(const HitGrid&, const HitGrid&) = default;
};

// Cells from (left, top) to (right, bottom), the last two excluded; empty when the box
// misses the extent.
struct CellRange {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    [[nodiscard]] bool Empty() const { return left >= right || top >= bottom; }
    friend bool operator==(const CellRange&, const CellRange&) = default;
};

// The grid for `count` boxes whose union is `extent`: square cells of `minSide` pixels or
// more, about as many cells as boxes at most and never more than kMaxHitCells. Cells no
// smaller than a typical box (its mean side) make a box cover about four cells.
inline constexpr int64_t kMaxHitCells = int64_t(1) << 22;
[[nodiscard]] HitGrid PlanHitGrid(const RECT& extent, size_t count, double minSide);
// How many cells the boxes cover together: the index's size on that grid.
[[nodiscard]] uint64_t CoveredCells(const HitGrid& grid, std::span<const RECT> boxes);

[[nodiscard]] CellRange CellsOf(const HitGrid& grid, const RECT& box);
// The cell's number, row by row from the top left; -1 outside the extent.
[[nodiscard]] int64_t CellAt(const HitGrid& grid, POINTAPI point);

} // namespace rgn
