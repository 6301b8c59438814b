// The coordinate rule: twips -> view -> picture -> map pixels, and a map point back to the view.
#include "render/ViewMapping.h"

#include "platform/core/RuntimeError.h"

#include <gtest/gtest.h>

namespace rgn {
namespace {

TEST(ViewMapping, MousePositionsBecomePictureAndMapPixels) {
    struct Row {
        const char* what;
        ViewMapping mapping;
        double xTw, yTw;
        POINTAPI picture;
        double mapX, mapY;
    };
    const Row rows[] = {
        {"plain", {{0, 0}, 1, 15, 15}, 150, 300, {10, 20}, 10, 20},
        {"scrolled and zoomed", {{40, 10}, 2, 15, 15}, 150, 300, {50, 30}, 25, 15},
        {"centred map", {{-2, -4}, 1, 15, 15}, 0, 15, {-2, -3}, -2, -3},
        // 7.5 view pixels: the picture pixel rounds to the even 8, the map keeps the half.
        {"half pixel", {{0, 0}, 2, 15, 15}, 112.5, 97.5, {8, 6}, 3.75, 3.25},
        {"own twips per axis", {{0, 0}, 1, 12, 10}, 120, 120, {10, 12}, 10, 12},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.mapping.PictureFromTwips(row.xTw, row.yTw), row.picture);
        EXPECT_DOUBLE_EQ(row.mapping.MapX(row.mapping.ViewX(row.xTw)), row.mapX);
        EXPECT_DOUBLE_EQ(row.mapping.MapY(row.mapping.ViewY(row.yTw)), row.mapY);
    }
}

TEST(ViewMapping, MapPointsAreDrawnAtTheRoundedZoomedPositionLessTheOrigin) {
    const ViewMapping mapping{{40, 10}, 1.5, 15, 15};
    EXPECT_EQ(mapping.ViewFromMap(3, 5), (POINTAPI{-36, -2})); // 4.5 - 40 and 7.5 - 10, halves to even
    EXPECT_EQ(mapping.ViewFromMap(30, 20), (POINTAPI{5, 20}));
    // Round trip from view to map and back for a whole zoom.
    const ViewMapping doubled{{40, 10}, 2, 15, 15};
    const POINTAPI map = doubled.MapFromView(60, 30);
    EXPECT_EQ(map, (POINTAPI{50, 20}));
    EXPECT_EQ(doubled.ViewFromMap(map.X, map.Y), (POINTAPI{60, 30}));
    EXPECT_EQ(doubled.ViewFromTwips(907.5, 15), (POINTAPI{60, 1})); // 60.5 to the even 60
}

TEST(ViewMapping, ZoomZeroIsADivisionError) {
    const ViewMapping mapping{{0, 0}, 0, 15, 15};
    EXPECT_EQ(mapping.ViewFromMap(10, 10), (POINTAPI{0, 0}));
    try {
        (void)mapping.MapFromView(10, 10);
        ADD_FAILURE() << "zoom 0 gave a map point";
    } catch (const core::RuntimeError& e) {
        EXPECT_EQ(e.number, core::kErrDivisionByZero);
    }
}

} // namespace
} // namespace rgn
