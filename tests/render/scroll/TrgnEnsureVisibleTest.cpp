// EnsureVisible on a region control: the element's centre comes to the middle of the
// view, at once or in steps, as far as the bars go.
#include "ScrollFixture.h"
#include "platform/ole/Array.h"

namespace scrolltest {
namespace {

class EnsureVisibleTest : public ScrollFixture {
protected:
    // A rectangle of map pixels, element 1 of the control.
    void AddRectangle(RECT box) {
        control->PutEditMode(true);
        PLG_TYPE kind = plgRectangle;
        std::u16string caption, key;
        int32_t itemData = 0;
        OLE_COLOR back = 0xFFFFFF, fore = 0, border = 0xFF;
        ole::Variant points(ole::Array::OfPoints({{box.Left, box.Top}, {box.Right, box.Bottom}}, 0));
        ASSERT_TRUE(control->AddElement(kind, caption, itemData, back, fore, border, points, key));
        control->PutEditMode(false);
    }
    bool EnsureVisible(int32_t index, bool animated) { return control->EnsureVisible(index, animated); }
    // The bars' positions, and a draw pass that shows them.
    void ScrollTo(POINTAPI at) {
        SCROLLINFO si{sizeof si, SIF_POS, 0, 0, 0, at.X, 0};
        SetScrollInfo(Hwnd(), SB_HORZ, &si, TRUE);
        si.nPos = at.Y;
        SetScrollInfo(Hwnd(), SB_VERT, &si, TRUE);
        bool rebuild = false, refresh = false, select = true;
        control->Draw(rebuild, refresh, select);
        ASSERT_EQ(ScrollValues(), at);
    }
};

TEST_F(EnsureVisibleTest, TheCentreComesToTheMiddleAsFarAsTheBarsGo) {
    struct Row {
        const char* what;
        int32_t mapHeight;
        RECT element; // map pixels
        POINTAPI from, to;
    };
    // 1000 x 300 in 600 x 400: inside the border (a line and the sunken edge) and above
    // the bar the client area is 594 wide, its middle at 297, and the map 50 down.
    // 1000 x 600: both bars, a client area of 577 x 377 with its middle at halves.
    const Row rows[] = {
        {"right of the view", 300, {687, 100, 707, 120}, {0, 0}, {400, 0}},
        {"on the client's left edge", 300, {290, 100, 310, 120}, {300, 0}, {3, 0}},
        {"on the client's right edge", 300, {584, 100, 604, 120}, {0, 0}, {297, 0}},
        {"beyond Max", 300, {980, 100, 1000, 120}, {0, 0}, {404, 0}},
        {"beyond 0", 300, {0, 100, 20, 120}, {404, 0}, {0, 0}},
        {"both axes, halves to even", 600, {499, 379, 519, 399}, {0, 0}, {220, 200}},
    };
    for (bool animated : {true, false}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(testing::Message() << row.what << (animated ? ", animated" : ", at once"));
            Place(600, 400);
            ShowMap(1000, row.mapHeight);
            AddRectangle(row.element);
            ScrollTo(row.from);

            EXPECT_TRUE(EnsureVisible(1, animated));
            EXPECT_EQ(ScrollValues(), row.to);
            EXPECT_TRUE(control->GetRedraw());
            // The element is white on the map; away from it the map shows from the new place.
            const int32_t margin = row.mapHeight < 400 ? 50 : 0;
            EXPECT_EQ(View().At(row.element.Left + 5 - row.to.X, row.element.Top + 5 + margin - row.to.Y),
                      0xFFFFFFu);
            EXPECT_EQ(View().At(300, 60), support::MapPixel(300 + row.to.X, 60 - margin + row.to.Y));
        }
    }
}

TEST_F(EnsureVisibleTest, AnElementAlreadyInsideOrAViewWithoutBarsScrollsNothing) {
    struct Row {
        const char* what;
        int32_t mapWidth;
        RECT element;
    };
    const Row rows[] = {
        {"centre strictly inside", 1000, {10, 10, 30, 30}},
        {"no bars: the map fits", 500, {700, 100, 720, 120}},
    };
    for (bool animated : {true, false}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(testing::Message() << row.what << (animated ? ", animated" : ", at once"));
            Place(600, 400);
            ShowMap(row.mapWidth, 300);
            AddRectangle(row.element);
            const gdi::Image before = View();
            EXPECT_TRUE(EnsureVisible(1, animated));
            EXPECT_EQ(ScrollValues(), (POINTAPI{0, 0}));
            EXPECT_EQ(View().pixels, before.pixels);
        }
    }
}

TEST_F(EnsureVisibleTest, AnIndexOutsideTheMapIsRefused) {
    Place(600, 400);
    ShowMap(1000, 300);
    AddRectangle({980, 100, 1000, 120});
    for (int32_t index : {0, 2, -1})
        EXPECT_FALSE(EnsureVisible(index, false)) << index;
    EXPECT_EQ(Bar(SB_HORZ).pos, 0);
}

} // namespace
} // namespace scrolltest
