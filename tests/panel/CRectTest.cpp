/*
 * Checks that the rectangle helper converts between screen pixels and twips relative to its
 * window, moves that window, and keeps its edges consistent.
 */
#include "panel/CRect.h"

#include "platform/host/Form.h"
#include "platform/user/User.h"
#include "tests/support/LiveCountTest.h"

#include <gtest/gtest.h>

namespace {

using CRectTest = support::HeadlessTest;

TEST_F(CRectTest, ScreenToTwipsAndBackOnABorderlessWindow) {
    host::Form form(u"fRect");
    form.SetBorderStyle(host::FormBorder::None);
    form.Move(100 * 15, 200 * 15, 50 * 15, 20 * 15);
    form.Show();
    panel::CRect r;
    r.SetParenthWnd(form.Hwnd());
    r.ScreenToTwips();
    EXPECT_EQ(RECT({r.Left, r.Top, r.Right, r.Bottom}), RECT({15, 15, 750, 300}));
    r.TwipsToScreen();
    // Converting back adds the window's origin: 100 + 15 / 15 = 101 on the left and 100 + 750 / 15
    // = 150 on the right.
    EXPECT_EQ(RECT({r.Left, r.Top, r.Right, r.Bottom}), RECT({101, 201, 150, 220}));
    r.SetCtrlToRect();
    RECT window{};
    GetWindowRect(form.Hwnd(), &window);
    EXPECT_EQ(window, RECT({100, 200, 149, 219}));
    form.Unload();
}

TEST(CRect, SizesAndNormalizing) {
    panel::CRect r;
    r.Left = 10;
    r.SetWidth(30);
    EXPECT_EQ(r.Right, 40);
    r.Top = 5;
    r.SetHeight(7);
    EXPECT_EQ(r.Bottom, 12);
    r.Left = 10, r.Top = 20, r.Right = 5, r.Bottom = 8;
    // Each axis is put in order by itself: 10 and 5 swap, and so do 20 and 8.
    r.NormalizeRect();
    EXPECT_EQ(RECT({r.Left, r.Top, r.Right, r.Bottom}), RECT({5, 8, 10, 20}));
}

} // namespace
