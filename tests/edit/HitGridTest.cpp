// The hit index's grid: its cells for a set of boxes, the cells a box covers and the cell
// a point falls in, at ordinary and extreme coordinates.
#include "edit/HitGrid.h"

#include <climits>
#include <gtest/gtest.h>
#include <vector>

namespace rgn {
namespace {

TEST(HitGrid, CellsAreNoSmallerThanATypicalBoxNorFewerThanTheBoxesAllow) {
    struct Row {
        const char* what;
        RECT extent;
        size_t count;
        double minSide;
        HitGrid grid;
    };
    // The expected side is the square root of area over count, or minSide if that is larger,
    // rounded up and cut to the extent. In the row of 10 x 7 with one box the root is 8.37, so
    // cells are 9 wide but only 7 high, and 10 / 9 rounded up makes 2 columns.
    const Row rows[] = {
        {"a cell per box when boxes are small", {0, 0, 100, 100}, 100, 1, {{0, 0, 100, 100}, 10, 10, 10, 10}},
        {"boxes wider than that widen the cells",
         {0, 0, 100, 100},
         100,
         25,
         {{0, 0, 100, 100}, 25, 25, 4, 4}},
        {"a side is rounded up", {0, 0, 100, 100}, 100, 12.5, {{0, 0, 100, 100}, 13, 13, 8, 8}},
        {"the last cell may stick out", {-5, 0, 5, 7}, 1, 3, {{-5, 0, 5, 7}, 9, 7, 2, 1}},
        {"a cell is never wider than the extent", {0, 0, 1000, 4}, 1, 1, {{0, 0, 1000, 4}, 64, 4, 16, 1}},
        {"an empty extent has no cells", {3, 3, 3, 9}, 5, 1, {}},
        {"no boxes, no cells", {0, 0, 10, 10}, 0, 1, {}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(PlanHitGrid(row.extent, row.count, row.minSide), row.grid) << row.what;
}

TEST(HitGrid, TheWholeLongRangeStaysWithinTheCellCap) {
    // The width here is 4294967295, which a 32-bit int cannot hold.
    const RECT all{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    const HitGrid grid = PlanHitGrid(all, 100000000, 1);
    // Widened before the multiplication, so a product over the cap cannot wrap round and pass.
    EXPECT_LE(int64_t(grid.columns) * grid.rows, kMaxHitCells);
    EXPECT_EQ(CellAt(grid, {INT_MIN, INT_MIN}), 0);
    // Right and bottom edges are exclusive, so the last pixel is at INT_MAX - 1.
    EXPECT_EQ(CellAt(grid, {INT_MAX - 1, INT_MAX - 1}), int64_t(grid.columns) * grid.rows - 1);
    EXPECT_EQ(CellsOf(grid, all), (CellRange{0, 0, grid.columns, grid.rows}));
}

TEST(HitGrid, ABoxCoversTheCellsItsPixelsLieInAndAPointFallsInOne) {
    // Cells of 10 x 5 over x 0 ... 40, y -10 ... 10: 4 columns, 4 rows.
    const HitGrid grid{{0, -10, 40, 10}, 10, 5, 4, 4};
    struct Row {
        const char* what;
        RECT box;
        // First column and row, then the column and row after the last: {0, 0, 2, 2} is four
        // cells.
        CellRange cells;
    };
    const Row rows[] = {
        {"one pixel", {0, -10, 1, -9}, {0, 0, 1, 1}},
        {"a right edge on a cell line stays out of the next cell", {0, -10, 10, -5}, {0, 0, 1, 1}},
        {"one pixel past it is in", {0, -10, 11, -4}, {0, 0, 2, 2}},
        {"clipped to the extent", {-100, -100, 100, 100}, {0, 0, 4, 4}},
        {"beside the extent", {40, 0, 50, 5}, {}},
        {"above it", {0, -20, 10, -10}, {}},
        {"empty", {5, 5, 5, 9}, {}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(CellsOf(grid, row.box), row.cells) << row.what;

    struct At {
        POINTAPI point;
        // Counted along the rows, -1 outside the extent: {25, -1} is in column 2 of row 1, so 1 *
        // 4 + 2 = 6.
        int64_t cell;
    };
    const At points[] = {{{0, -10}, 0}, {{9, -6}, 0},  {{10, -10}, 1}, {{39, 9}, 15},
                         {{40, 0}, -1}, {{0, 10}, -1}, {{-1, 0}, -1},  {{25, -1}, 6}};
    for (const At& at : points)
        EXPECT_EQ(CellAt(grid, at.point), at.cell) << at.point.X << "," << at.point.Y;
    EXPECT_EQ(CellAt(HitGrid{}, {0, 0}), -1);

    const std::vector<RECT> boxes{{0, -10, 1, -9}, {0, -10, 11, -4}, {40, 0, 50, 5}};
    // A sum over the boxes, not a union: 1 + 4 + 0, with cell 0 counted twice.
    EXPECT_EQ(CoveredCells(grid, boxes), 5u);
}

} // namespace
} // namespace rgn
