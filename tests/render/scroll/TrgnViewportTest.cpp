// The viewport of a region control on a form: which bars show, their ranges, and the
// view a resize leaves.
#include "ScrollFixture.h"
#include "platform/core/RuntimeError.h"
#include "platform/gdi/Gdi.h"

#include <optional>

namespace scrolltest {
namespace {

using Viewport = ScrollFixture;

TEST_F(Viewport, BarsShowExactlyWhenTheMapIsLarger) {
    struct Row {
        const char* what;
        int32_t mapWidth, mapHeight;
        std::optional<WindowBar> h, v; // none: hidden
        // The map pixel at the view's top-left corner. It is negative on an axis where the map is
        // centred: a map 300 high in 400 starts 50 down, hence -50.
        POINTAPI origin;
    };
    // A 600 x 400 control: the view is 596 x 396, and 583 x 383 with both bars.
    const Row rows[] = {
        {"worked example", 1000, 300, WindowBar{true, 404, 404, 0}, std::nullopt, {0, -50}},
        {"both bars", 1000, 500, WindowBar{true, 417, 417, 0}, WindowBar{true, 117, 117, 0}, {0, 0}},
        {"exactly the view", 596, 396, std::nullopt, std::nullopt, {-2, -2}},
        {"one pixel wider", 597, 396, WindowBar{true, 1, 1, 0}, std::nullopt, {-2, -2}},
        {"one pixel taller", 596, 397, std::nullopt, WindowBar{true, 1, 1, 0}, {-2, -2}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Place(600, 400);
        ShowMap(row.mapWidth, row.mapHeight);
        // Visibility is compared for every row, but the numbers only where a bar is expected,
        // since a hidden bar's range is not part of the rule.
        EXPECT_EQ(Bar(SB_HORZ).visible, row.h.has_value());
        if (row.h) {
            EXPECT_EQ(Bar(SB_HORZ), *row.h);
        }
        EXPECT_EQ(Bar(SB_VERT).visible, row.v.has_value());
        if (row.v) {
            EXPECT_EQ(Bar(SB_VERT), *row.v);
        }
        EXPECT_EQ(ViewMismatch(row.origin), "");
    }
}

TEST_F(Viewport, AResizeThatFitsTheMapHidesTheBarAndCentresTheMap) {
    Place(300, 250);
    ShowMap(400, 200);
    EXPECT_EQ(Bar(SB_HORZ), (WindowBar{true, 104, 104, 0}));
    const RECT client = ClientOnScreen();
    Click(client.Right - 9, client.Bottom + 8); // the right arrow, twice
    Click(client.Right - 9, client.Bottom + 8);
    EXPECT_EQ(Bar(SB_HORZ).pos, 40);
    EXPECT_EQ(ViewMismatch({40, -25}), "");

    // The map is now narrower than the control, so the old position of 40 must go back to 0 and
    // the map starts at (500 - 400) / 2 = 50.
    Resize(500, 250);
    EXPECT_FALSE(Bar(SB_HORZ).visible);
    EXPECT_EQ(Bar(SB_HORZ).pos, 0);
    EXPECT_EQ(ScrollValues(), (POINTAPI{0, 0}));
    EXPECT_EQ(ViewMismatch({-50, -25}), "");
    // Column 49 is the last one before the map, and row 100 lies within the map's height, so this
    // pixel is background only because of the horizontal centring.
    EXPECT_EQ(View().At(49, 100), gdi::PixelFromColor(GetSysColor(COLOR_WINDOW))); // left of the map

    // The bar returns with its old range but at 0: the 40 from before is not restored.
    Resize(300, 250);
    EXPECT_EQ(Bar(SB_HORZ), (WindowBar{true, 104, 104, 0}));
    EXPECT_EQ(ViewMismatch({0, -25}), "");
}

TEST_F(Viewport, ADesignerHasNoBars) {
    Place(600, 400, kBorder3d, false);
    ShowMap(1000, 500);
    EXPECT_FALSE(Bar(SB_HORZ).visible);
    EXPECT_FALSE(Bar(SB_VERT).visible);
    int32_t h = 0, v = 0;
    // Caught by hand instead of with EXPECT_THROW because the error's number matters, not just its
    // type.
    try {
        control->GetScrollValues(h, v);
        ADD_FAILURE() << "a designer reported scroll values";
    } catch (const core::RuntimeError& e) {
        EXPECT_EQ(e.number, core::kErrObjectNotSet);
    }
}

} // namespace
} // namespace scrolltest
