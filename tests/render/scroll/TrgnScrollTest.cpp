// Scrolling a region control as a user does, on either look of the bars, and the values
// it reports.
#include "ScrollFixture.h"
#include "control/TRGNIds.h"
#include "platform/core/RuntimeError.h"

namespace scrolltest {
namespace {

using Scrolling = ScrollFixture;

// The parts of the bars of a control with both bars, in screen pixels: the bars lie along
// the client area's right and bottom edges.
struct BarParts {
    // Expects screen coordinates with right and bottom exclusive. The edges are copied once, so a
    // control that is resized needs a new BarParts.
    explicit BarParts(const RECT& client)
        : left(client.Left), top(client.Top), right(client.Right), bottom(client.Bottom) {}
    int32_t left, top, right, bottom;
    // Length of an arrow button along its bar. The right arrow covers right - 17 to right - 1,
    // which makes right - 9 its middle pixel.
    static constexpr int32_t kArrow = 17;

    [[nodiscard]] POINTAPI Left() const { return {left + 8, HorizontalY()}; }
    [[nodiscard]] POINTAPI Right() const { return {right - 9, HorizontalY()}; }
    // Just past the arrow, so this is shaft only once the thumb has moved away; at position 0 the
    // thumb itself lies here.
    [[nodiscard]] POINTAPI ShaftLeft() const { return {left + kArrow + 2, HorizontalY()}; }
    [[nodiscard]] POINTAPI ShaftRight() const { return {right - kArrow - 3, HorizontalY()}; }
    // Five pixels past the thumb's start at position 0, so a drag may begin here only while the
    // bar still stands at 0.
    [[nodiscard]] POINTAPI HorizontalThumbAtZero() const { return {left + kArrow + 5, HorizontalY()}; }
    [[nodiscard]] POINTAPI Up() const { return {VerticalX(), top + 8}; }
    [[nodiscard]] POINTAPI Down() const { return {VerticalX(), bottom - 9}; }
    [[nodiscard]] POINTAPI ShaftUp() const { return {VerticalX(), top + kArrow + 2}; }
    [[nodiscard]] POINTAPI ShaftDown() const { return {VerticalX(), bottom - kArrow - 3}; }
    [[nodiscard]] POINTAPI VerticalThumbAtZero() const { return {VerticalX(), top + kArrow + 5}; }

private:
    // The bars lie outside the client rectangle, so the coordinate across a bar is the edge plus
    // 8, the middle of its 17 pixels.
    [[nodiscard]] int32_t HorizontalY() const { return bottom + 8; }
    [[nodiscard]] int32_t VerticalX() const { return right + 8; }
};

class ScrollGestures : public Scrolling {
protected:
    void Drag(POINTAPI from, int32_t dx, int32_t dy) {
        // Press takes no coordinates, so the pointer has to be on the part first.
        screen->MoveMouse(from.X, from.Y);
        screen->Press();
        // Integer division truncates the steps on the way, but the fourth is exact: dy = 30 goes
        // through 7, 15, 22 and 30.
        for (int32_t step = 1; step <= 4; ++step)
            screen->MoveMouse(from.X + dx * step / 4, from.Y + dy * step / 4);
        screen->Release();
        Settle();
    }
    void ClickAt(POINTAPI p) { Click(p.X, p.Y); }

    // The view shows the map from where both bars are, and the control reports that.
    void ExpectScrolledTo(POINTAPI expected) {
        // The positions are read from the window itself; the control's report and the drawn pixels
        // are then held against them, so a failure shows which of the three disagrees.
        const POINTAPI at{Bar(SB_HORZ).pos, Bar(SB_VERT).pos};
        EXPECT_EQ(at, expected);
        EXPECT_EQ(ScrollValues(), at);
        EXPECT_EQ(ViewMismatch(at), "");
    }
};

// Each expected position starts from where the last gesture left the bars, so no step can be moved
// or dropped alone. The drags come first because the clicks on the near end of the shaft need the
// thumb away from it.
TEST_F(ScrollGestures, ArrowsShaftAndThumbOfEitherBarScrollTheMap) {
    for (ECGScrollBarStyles style : {ecgSbrRegular, ecgSbrFlat}) {
        SCOPED_TRACE(style == ecgSbrFlat ? "flat" : "regular");
        // 300 x 200 over 500 x 400: a view of 283 x 183, pages of 217 and 108.
        Place(300, 200);
        control->PutScrollBarStyle(style);
        ShowMap(500, 400);
        // Max is the part of the map that the view leaves out: 500 - 283 = 217 across and 400 -
        // 183 = 217 down.
        ASSERT_EQ(Bar(SB_HORZ), (WindowBar{true, 217, 217, 0}));
        ASSERT_EQ(Bar(SB_VERT), (WindowBar{true, 217, 108, 0}));
        const BarParts parts(ClientOnScreen());

        Drag(parts.HorizontalThumbAtZero(), 40, 0);
        // How far a 40-pixel drag scrolls depends on the thumb's size, so the position is read
        // back and only has to be above 0. The arrow click that follows needs 20 more before the
        // end at 218.
        const int32_t x = Bar(SB_HORZ).pos;
        EXPECT_GT(x, 0);
        ExpectScrolledTo({x, 0});
        ClickAt(parts.Right());
        ExpectScrolledTo({x + 20, 0});
        ClickAt(parts.Left());
        ExpectScrolledTo({x, 0});
        ClickAt(parts.ShaftRight()); // the window lets a page reach one past Max
        ExpectScrolledTo({std::min(x + 217, 218), 0});
        ClickAt(parts.ShaftLeft());
        // A page back from the cut position does not return to x: with x = 50 the page right stops
        // at 218 instead of 267, and the page left ends at 218 - 217 = 1.
        ExpectScrolledTo({std::min(x + 217, 218) - 217, 0});
        const int32_t left = Bar(SB_HORZ).pos;

        Drag(parts.VerticalThumbAtZero(), 0, 30);
        const int32_t y = Bar(SB_VERT).pos;
        EXPECT_GT(y, 0);
        ExpectScrolledTo({left, y});
        ClickAt(parts.Down());
        ExpectScrolledTo({left, y + 20});
        ClickAt(parts.Up());
        ExpectScrolledTo({left, y});
        ClickAt(parts.ShaftDown());
        // This page is shorter, so the cut starts only above y = 110: y = 60 goes to 168 and back
        // to 60, while y = 150 would stop at 218 and come back to 110.
        ExpectScrolledTo({left, std::min(y + 108, 218)});
        ClickAt(parts.ShaftUp());
        ExpectScrolledTo({left, std::min(y + 108, 218) - 108});
    }
}

TEST_F(Scrolling, ScrollValuesCountMapPixels) {
    Place(600, 400);
    control->PutZoomFactor(2);
    ShowMap(500, 300); // 1000 x 600 at zoom 2
    struct Row {
        int32_t barValue, reported;
    };
    // Halves round to the even number: 25 / 2 = 12.5 gives 12 and 27 / 2 = 13.5 gives 14.
    // Truncating would fail the second row, rounding up the first. Row 0 checks that the report
    // comes back down after a scroll.
    const Row rows[] = {{25, 12}, {27, 14}, {0, 0}, {200, 100}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.barValue);
        SCROLLINFO si{sizeof si, SIF_POS, 0, 0, 0, row.barValue, 0};
        SetScrollInfo(Hwnd(), SB_HORZ, &si, TRUE);
        SetScrollInfo(Hwnd(), SB_VERT, &si, TRUE);
        EXPECT_EQ(ScrollValues(), (POINTAPI{row.reported, row.reported}));
    }
}

TEST_F(Scrolling, ZoomZeroIsADivisionErrorForTheCaller) {
    Place(600, 400);
    ShowMap(1000, 500);
    // Set after ShowMap, so that the map is already shown at a usable zoom and the division under
    // test is the one in GetScrollValues.
    control->PutZoomFactor(0);
    int32_t h = 0, v = 0;
    EXPECT_THROW(control->GetScrollValues(h, v), core::RuntimeError);
    // A late-bound caller gets it as the error of its call.
    ole::Variant lh(int32_t(0)), lv(int32_t(0));
    std::vector<ole::Variant> args{ole::Variant::ByRef(lh), ole::Variant::ByRef(lv)};
    ole::ErrorInfo error;
    // Invoke lets no exception through: the same failure comes back as DISP_E_EXCEPTION, with the
    // error's number in the ErrorInfo.
    EXPECT_EQ(control->Invoke(TRGNIds::kGetScrollValues.id, DISPATCH_METHOD, args, nullptr, &error),
              DISP_E_EXCEPTION);
    EXPECT_EQ(error.number, core::kErrDivisionByZero);
}

TEST_F(Scrolling, TheStyleReachesTheBars) {
    struct Row {
        const char* what;
        std::string_view settings;
        std::optional<ECGScrollBarStyles> set;
        LONG look;
    };
    // Covers a control whose settings name no style, styles read from settings, and a style set at
    // run time, which wins over the saved one in the last row.
    const Row rows[] = {
        {"saved without a style", kBorder3d, std::nullopt, FSB_REGULAR_MODE},
        {"saved", "[TRGN1]\nScrollBarStyle = Long 1\n", std::nullopt, FSB_ENCARTA_MODE},
        {"set", kBorder3d, ecgSbrFlat, FSB_FLAT_MODE},
        {"set after saved", "[TRGN1]\nScrollBarStyle = Long 2\n", ecgSbrRegular, FSB_REGULAR_MODE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TRGN& c = Place(300, 200, row.settings);
        if (row.set) c.PutScrollBarStyle(*row.set);
        for (UINT prop : {WSB_PROP_HSTYLE, WSB_PROP_VSTYLE}) {
            // No look has the value -1, so a call that leaves the variable alone can't pass the
            // comparison below.
            LONG look = -1;
            EXPECT_TRUE(FlatSB_GetScrollProp(Hwnd(), prop, &look));
            EXPECT_EQ(look, row.look);
        }
        // Holds only while the ECGScrollBarStyles values equal the FSB_ mode numbers, as the cast
        // compares them directly.
        EXPECT_EQ(LONG(c.GetScrollBarStyle()), row.look);
    }
    // A designer keeps the value for the bars it does not have.
    TRGN& designed = Place(300, 200, kBorder3d, false);
    designed.PutScrollBarStyle(ecgSbrFlat);
    EXPECT_EQ(designed.GetScrollBarStyle(), ecgSbrFlat);
}

} // namespace
} // namespace scrolltest
