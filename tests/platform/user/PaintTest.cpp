// Update areas and WM_PAINT, erasing, and what a window's DC may touch.
#include "UserFixture.h"
#include "platform/gdi/Gdi.h"

#include <cstring>

namespace usertest {
namespace {

// These tests drive windows through the message loop and check three things: the pixels on the
// headless screen, the messages recorded per window, and the results of the window calls. A test
// makes windows, pumps the loop so their first painting is done, then acts and compares. A handler
// set by a test sees each message first, and returning nullopt leaves it to the default handling.
// At pumps before it reads a pixel, so update areas still pending are painted by then and no
// longer show up as pending afterwards.
class PaintTest : public UserTest {
protected:
    // The pixel at a screen point, as the headless screen shows it after the loop ran.
    COLORREF At(int x, int y) {
        Pump();
        gdi::Image shot = screen->Screenshot();
        return gdi::ColorFromPixel(shot.At(x, y));
    }
    void Fill(HDC hdc, COLORREF color) {
        // Reaches far past every window here on all sides, negative coordinates included, so the
        // DC's own clipping alone decides which pixels change.
        RECT all{-1000, -1000, 1000, 1000};
        HBRUSH brush = CreateSolidBrush(color);
        FillRect(hdc, &all, brush);
        DeleteObject(brush);
    }
};

TEST_F(PaintTest, InvalidAreaArrivesAsRcPaintAfterPostedMessages) {
    HWND h = Make(WS_POPUP | WS_VISIBLE, 0, 0, 200, 100);
    Pump();
    // Drops the messages of creation and first painting, so the erase count below covers only the
    // two invalidations.
    Forget();
    std::vector<RECT> painted;
    std::vector<BOOL> erase;
    handler = [&](HWND hwnd, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg != WM_PAINT) return std::nullopt;
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        painted.push_back(ps.rcPaint);
        erase.push_back(ps.fErase);
        EndPaint(hwnd, &ps);
        return 0;
    };
    RECT a{10, 10, 20, 20}, b{50, 5, 60, 30};
    InvalidateRect(h, &a, TRUE);
    // One TRUE is enough: the erase requested for the first rectangle still holds after this
    // FALSE.
    InvalidateRect(h, &b, FALSE);
    PostMessageA(h, WM_USER, 0, 0);
    MSG msg;
    // Takes the message out without dispatching it, so nothing has been painted yet.
    ASSERT_TRUE(PeekMessageA(&msg, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER); // painting waits for the posted message
    Pump();
    ASSERT_EQ(painted.size(), 1u);
    // The bounding box of both areas: left min(10, 50), top min(10, 5), right max(20, 60), bottom
    // max(20, 30).
    EXPECT_EQ(painted[0], (RECT{10, 5, 60, 30}));
    EXPECT_EQ(erase[0], FALSE); // DefWindowProc erased with the class brush
    EXPECT_EQ(Got(h, WM_ERASEBKGND).size(), 1u);
    Pump();
    EXPECT_EQ(painted.size(), 1u); // validated
    RECT update;
    EXPECT_FALSE(GetUpdateRect(h, &update, FALSE));
}

TEST_F(PaintTest, UnhandledPaintDoesNotRepeatForever) {
    HWND h = Make(WS_POPUP | WS_VISIBLE, 0, 0, 50, 50);
    handler = [](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_PAINT) return 0; // neither BeginPaint nor ValidateRect
        return std::nullopt;
    };
    InvalidateRect(h, nullptr, TRUE);
    EXPECT_EQ(user::PumpMessages(), 1);
}

TEST_F(PaintTest, ADcNeverTouchesChildrenOrSiblingsAbove) {
    HWND form = Make(WS_POPUP | WS_VISIBLE, 0, 0, 200, 200);
    HWND below = Make(WS_CHILD | WS_VISIBLE, 20, 20, 100, 100, form);
    HWND above = Make(WS_CHILD | WS_VISIBLE, 60, 60, 100, 100, form); // made later: on top
    HWND inner = Make(WS_CHILD | WS_VISIBLE, 10, 10, 20, 20, below);
    Pump();
    HDC formDC = GetDC(form), belowDC = GetDC(below), aboveDC = GetDC(above), innerDC = GetDC(inner);
    Fill(formDC, RGB(255, 0, 0));
    Fill(aboveDC, RGB(0, 0, 255));
    Fill(innerDC, RGB(0, 255, 0));
    // Filled last on purpose: blue at (70, 70) and green at (35, 35) survive only if this DC
    // leaves out both the sibling above and its own child.
    Fill(belowDC, RGB(255, 255, 0));
    for (HDC dc : {formDC, belowDC, aboveDC, innerDC})
        ReleaseDC(0, dc);
    struct {
        int x, y;
        COLORREF expected;
    } rows[] = {
        {5, 5, RGB(255, 0, 0)},     {25, 25, RGB(255, 255, 0)}, {35, 35, RGB(0, 255, 0)},
        {70, 70, RGB(0, 0, 255)},   {115, 115, RGB(0, 0, 255)}, {115, 30, RGB(255, 255, 0)},
        {170, 170, RGB(255, 0, 0)},
    };
    for (const auto& row : rows)
        EXPECT_EQ(At(row.x, row.y), row.expected) << row.x << "," << row.y;
    // Moving the top sibling away exposes what was under it, and the form repaints it.
    SetWindowPos(above, 0, 150, 150, 40, 40, SWP_NOZORDER);
    // Has to come before At, whose pump would paint the area and empty it.
    EXPECT_TRUE(GetUpdateRect(below, nullptr, FALSE));
    // The moved sibling now covers 150 to 190, so this point belongs to the window at 20 to 120.
    EXPECT_EQ(At(115, 115), RGB(255, 255, 255)); // the class brush erased it
}

TEST_F(PaintTest, AKeptDcFollowsItsWindow) {
    HWND form = Make(WS_POPUP | WS_VISIBLE, 0, 0, 200, 200);
    HWND child = Make(WS_CHILD, 10, 10, 40, 40, form); // the DC is taken while hidden
    HDC kept = GetDC(child);
    auto paintThrough = [&](COLORREF color) {
        // An erase still pending here would otherwise run in the pump inside At and wipe out the
        // fill.
        Pump(); // the window's own erasing first
        Fill(kept, color);
        return color;
    };
    ShowWindow(child, SW_SHOW);
    EXPECT_EQ(At(20, 20), paintThrough(RGB(0, 0, 255)));
    MoveWindow(child, 100, 120, 60, 50, FALSE);
    COLORREF moved = paintThrough(RGB(0, 255, 0));
    // The child now spans x 100 to 160 and y 120 to 170. This point is (50, 40) in the client
    // area, outside the former 40 by 40.
    EXPECT_EQ(At(150, 160), moved);  // inside the new place, beyond the old size
    EXPECT_NE(At(105, 175), moved); // below it: still clipped to the window
    SetWindowLongA(child, GWL_EXSTYLE, WS_EX_CLIENTEDGE);
    // The new style alone does not recompute the client area; SWP_FRAMECHANGED does, while the
    // other flags make the zeros count for nothing.
    SetWindowPos(child, 0, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    COLORREF framed = paintThrough(RGB(255, 0, 255));
    // With an edge of 2 pixels the client area begins at (102, 122).
    EXPECT_EQ(At(103, 123), framed);                  // the client area starts inside the edge
    EXPECT_NE(gdi::ColorFromPixel(screen->Screenshot().At(100, 120)), framed); // the edge itself is not the DC's
    ReleaseDC(child, kept);
}

TEST_F(PaintTest, ZOrderAndInsertAfter) {
    HWND form = Make(WS_POPUP | WS_VISIBLE, 0, 0, 200, 200);
    HWND a = Make(WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, form);
    HWND b = Make(WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, form);
    HWND c = Make(WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, form);
    // Lists the children from the top of the z-order down.
    auto order = [&] {
        std::vector<HWND> out;
        for (HWND h = GetTopWindow(form); h; h = GetWindow(h, GW_HWNDNEXT))
            out.push_back(h);
        return out;
    };
    // Each new child goes on top of its siblings, so the order is the reverse of creation.
    EXPECT_EQ(order(), (std::vector<HWND>{c, b, a}));
    SetWindowPos(c, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(order(), (std::vector<HWND>{b, a, c}));
    // The second argument is the window that ends up directly above, so b lands just below a.
    SetWindowPos(b, a, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(order(), (std::vector<HWND>{a, b, c}));
    // All three children cover the same square, so the hit depends on z-order alone.
    EXPECT_EQ(WindowFromPoint({10, 10}), a);
    BringWindowToTop(c);
    EXPECT_EQ(WindowFromPoint({10, 10}), c);

    HWND other = Make(WS_POPUP | WS_VISIBLE, 300, 0, 50, 50);
    SetWindowPos(form, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    BringWindowToTop(other);
    EXPECT_EQ(GetTopWindow(0), form); // topmost windows stay above the others
    EXPECT_TRUE(GetWindowLongA(form, GWL_EXSTYLE) & WS_EX_TOPMOST);
    SetWindowPos(form, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_FALSE(GetWindowLongA(form, GWL_EXSTYLE) & WS_EX_TOPMOST);
}

TEST_F(PaintTest, SizeAndMoveComeFromDefWindowProcOnly) {
    HWND h = Make(WS_POPUP | WS_VISIBLE, 0, 0, 50, 50);
    Forget();
    MoveWindow(h, 10, 20, 60, 70, TRUE);
    ASSERT_EQ(Got(h, WM_SIZE).size(), 1u);
    // Width is in the low word and height in the high word; a popup without a frame has a client
    // area as large as the window.
    EXPECT_EQ(Got(h, WM_SIZE)[0].lParam, MAKELPARAM(60, 70));
    ASSERT_EQ(Got(h, WM_MOVE).size(), 1u);
    EXPECT_EQ(Got(h, WM_MOVE)[0].lParam, MAKELPARAM(10, 20));
    handler = [](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        // Answering here keeps the message from DefWindowProc, which is what sends WM_SIZE and
        // WM_MOVE.
        if (msg == WM_WINDOWPOSCHANGED) return 0;
        return std::nullopt;
    };
    Forget();
    // Changes both position and size, so both messages would be due if the default handling ran.
    MoveWindow(h, 0, 0, 10, 10, TRUE);
    EXPECT_EQ(Got(h, WM_WINDOWPOSCHANGED).size(), 1u);
    EXPECT_TRUE(Got(h, WM_SIZE).empty());
    EXPECT_TRUE(Got(h, WM_MOVE).empty());
}

TEST_F(PaintTest, SystemMetricsAndWorkArea) {
    struct {
        int index, value;
    } rows[] = {{SM_CXSCREEN, 1024}, {SM_CYSCREEN, 768}, {SM_CXVSCROLL, 17}, {SM_CYHSCROLL, 17},
                {SM_CYVSCROLL, 17},  {SM_CXHSCROLL, 17}, {SM_CYCAPTION, 19}, {SM_CYSMCAPTION, 15},
                {SM_CXBORDER, 1},    {SM_CXEDGE, 2},     {SM_CXDLGFRAME, 3}, {SM_CXFRAME, 4},
                {SM_CYMENU, 19}};
    for (const auto& row : rows)
        EXPECT_EQ(GetSystemMetrics(row.index), row.value) << row.index;
    RECT work;
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
    // The work area is the whole screen, with nothing reserved for a taskbar.
    EXPECT_EQ(work, (RECT{0, 0, 1024, 768}));
    // 1440 twips to the inch at 96 pixels per inch.
    EXPECT_EQ(user::TwipsPerPixel(), 15);
    char name[64];
    HWND h = Make(WS_POPUP, 0, 0, 10, 10);
    // The returned length leaves out the terminating null, as strlen does.
    EXPECT_EQ(GetClassNameA(h, name, sizeof name), int(std::strlen(kClass)));
    EXPECT_STREQ(name, kClass);
    POINT pt;
    SetCursorPos(300, 200);
    Pump();
    GetCursorPos(&pt);
    EXPECT_EQ(pt, (POINT{300, 200}));
}

} // namespace
} // namespace usertest
