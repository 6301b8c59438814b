// The pure rules of drawing: where a caption goes, which part of the picture layer a
// view shows, where a guide line runs and where an element's points land in the view.
#include "render/CaptionPlacement.h"
#include "render/ElementView.h"
#include "render/GuideLines.h"
#include "render/LayerCopy.h"

#include <gtest/gtest.h>
#include <ostream>

inline std::ostream& operator<<(std::ostream& out, const POINTAPI& p) {
    return out << "(" << p.X << "," << p.Y << ")";
}

namespace {

using rgn::CaptionPlacement;
using rgn::PlaceCaption;

// A caption 30 x 13 pixels, measured in twips at 15 twips per pixel.
constexpr rgn::CaptionExtent kText{30 * 15, 13 * 15, 15, 15};

TEST(CaptionPlacement, TurnsOnlyWhenTheBoxIsNarrowerThanItsHeightLessOne) {
    struct Case {
        RECT box;
        CaptionPlacement expected;
    } cases[] = {
        // Horizontal: room halved after rounding, from the top-left corner.
        {{10, 20, 110, 60}, {false, {10 + 35, 20 + 13}}},
        {{0, 0, 99, 100}, {false, {34, 43}}}, // W = H - 1
        {{0, 0, 100, 100}, {false, {35, 43}}},
        // Turned: the cell height lies across, the string starts at the bottom.
        {{0, 0, 98, 100}, {true, {42, 100 - 35}}},
        {{5, 10, 45, 110}, {true, {5 + 13, 110 - 35}}}, // 40 x 100
        // Too wide for the box: the room is negative and halves toward zero.
        {{0, 0, 25, 20}, {false, {-2, 3}}},
        {{0, 0, 13, 25}, {true, {0, 25 + 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.box.Left << "," << c.box.Top << "-" << c.box.Right << "," << c.box.Bottom);
        EXPECT_EQ(PlaceCaption(c.box, kText), c.expected);
    }
}

TEST(CaptionPlacement, RoundsTheRoomHalfToEvenBeforeHalving) {
    // 20.5 and 21.5 pixels of room round to 20 and 22, then halve to 10 and 11.
    const rgn::CaptionExtent half{29.5 * 15, 13 * 15, 15, 15};
    EXPECT_EQ(PlaceCaption({0, 0, 50, 40}, half).at.X, 10);
    EXPECT_EQ(PlaceCaption({0, 0, 51, 40}, half).at.X, 11);
    // Each axis divides by its own twips per pixel.
    const rgn::CaptionExtent uneven{300, 300, 10, 20};
    EXPECT_EQ(PlaceCaption({0, 0, 100, 100}, uneven).at, (POINTAPI{35, 42}));
}

TEST(LayerCopy, CopiesOnlyThePartOfTheViewThatLiesOnTheLayer) {
    struct Case {
        POINTAPI origin;
        SIZE view;
        SIZE layer;
        std::optional<rgn::LayerBlit> expected;
    } cases[] = {
        {{0, 0}, {100, 80}, {300, 200}, rgn::LayerBlit{{0, 0}, {0, 0}, {100, 80}}},
        {{50, 30}, {100, 80}, {300, 200}, rgn::LayerBlit{{0, 0}, {50, 30}, {100, 80}}},
        // Centred: a negative origin puts the layer inside the view.
        {{-2, -4}, {100, 80}, {95, 73}, rgn::LayerBlit{{2, 4}, {0, 0}, {95, 73}}},
        // Scrolled to the end of a layer that is only partly wider than the view.
        {{250, 0}, {100, 80}, {300, 60}, rgn::LayerBlit{{0, 0}, {250, 0}, {50, 60}}},
        {{300, 0}, {100, 80}, {300, 200}, std::nullopt},
        {{-100, 0}, {100, 80}, {300, 200}, std::nullopt},
        {{0, 0}, {100, 80}, {0, 0}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "origin " << c.origin << " layer " << c.layer.cx << "x" << c.layer.cy);
        EXPECT_EQ(rgn::VisibleLayerPart(c.origin, c.view, c.layer), c.expected);
    }
}

TEST(GuideLines, SpanExactlyTheMapAtTheZoomFromWhereverTheViewIs) {
    using rgn::GuideLine;
    using rgn::LineSegment;
    struct Case {
        GuideLine line;
        rgn::GuideLineFrame frame;
        LineSegment expected;
    } cases[] = {
        // Zoom 1.5: 4.5 rounds to the even 4, 7.5 to 8.
        {{3, true}, {1.5, {0, 0}, 300, 200}, {{4, 0}, {4, 200}}},
        {{5, true}, {1.5, {0, 0}, 300, 200}, {{8, 0}, {8, 200}}},
        // Centred map, negative origin: the line starts at the map's top edge in the view.
        {{10, true}, {1, {-2, -4}, 95, 73}, {{12, 4}, {12, 77}}},
        {{10, false}, {1, {-2, -4}, 95, 73}, {{2, 14}, {97, 14}}},
        // Scrolled: the line runs from above the view to the map's bottom edge.
        {{20, false}, {2, {30, 50}, 400, 300}, {{-30, -10}, {370, -10}}},
        {{20, true}, {2, {30, 50}, 400, 300}, {{10, -50}, {10, 250}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.line.Vertical ? "vertical " : "horizontal ") << c.line.Position
                                        << " at zoom " << c.frame.zoomFactor);
        const LineSegment segment = rgn::GuideLineSegment(c.line, c.frame);
        EXPECT_EQ(segment.from, c.expected.from);
        EXPECT_EQ(segment.to, c.expected.to);
    }
}

TEST(ElementView, TurnsPointsIntoViewPixelsAndTheCornerSizeBackByTheOrigin) {
    const std::vector<POINTAPI> corners{{10, 20}, {60, 45}, {7, 5}};
    // The corner: nearest(10.5 - 3) + 3 = 11 and nearest(7.5 + 4) - 4 = 8.
    EXPECT_EQ(rgn::ViewPointsOf(plgRoundRectangle, corners, 1.5, {3, -4}),
              (std::vector<POINTAPI>{{12, 34}, {87, 72}, {11, 8}}));
    EXPECT_EQ(rgn::ViewPointsOf(plgRectangle, corners, 1.5, {3, -4}),
              (std::vector<POINTAPI>{{12, 34}, {87, 72}, {8, 12}}));
    // Rounded after the origin is taken off: 2.5 - 1 = 1.5 gives 2, where 2.5 rounded first gives 1.
    EXPECT_EQ(rgn::ViewPointsOf(plgNormal, std::vector<POINTAPI>{{5, 5}}, 0.5, {1, 0}),
              (std::vector<POINTAPI>{{2, 2}}));
}

} // namespace
