// The one hit test: the stacking order walked from the top.
#include "edit/HitTest.h"

#include "platform/gdi/Gdi.h"

#include <gtest/gtest.h>
#include <vector>

namespace rgn {
namespace {

TEST(HitTest, TheFirstElementOfTheStackingOrderThatHoldsThePointWins) {
    // Elements 1 and 2 overlap in pixels 5 to 9 both ways; 3 has no region and must be passed over
    // even when it is on top.
    std::vector<HRGN> regions{0, CreateRectRgn(0, 0, 10, 10), CreateRectRgn(5, 5, 15, 15), 0};
    const auto regionOf = [&](int32_t index) { return regions[size_t(index)]; };
    struct Row {
        std::vector<int32_t> order;
        POINTAPI at;
        // 0 when no element holds the point.
        int32_t hit;
    };
    const Row rows[] = {
        {{2, 1, 3}, {7, 7}, 2},   {{1, 2, 3}, {7, 7}, 1},  {{2, 1, 3}, {2, 2}, 1},
        {{3, 2, 1}, {12, 12}, 2}, {{2, 1, 3}, {10, 4}, 0}, {{3, 1, 2}, {15, 15}, 0},
    };
    for (const Row& row : rows)
        EXPECT_EQ(HitTestElement(row.order, regionOf, row.at), row.hit) << row.at.X << "," << row.at.Y;
    // There is no fixture here to free the regions; a failed EXPECT does not end the test, so this
    // loop still runs.
    for (HRGN region : regions)
        if (region) DeleteObject(region);
}

} // namespace
} // namespace rgn
