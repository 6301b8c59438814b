// The headless screen as a backend: stacking of presented windows, one window's picture,
// the clipboard, titles, resizing by the desktop; the SDL key table and which size reports
// only echo a request.
#include "platform/display/Display.h"

#include "platform/display/SdlKeys.h"
#include "platform/display/SizeEchoes.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/User.h"
#include "tests/support/LiveCountTest.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

using HeadlessScreen = support::LiveCountTest;

// Paints the whole client area in the colour kept in the window's user data, so a single class
// serves windows of different colours.
LRESULT FillProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_ERASEBKGND) {
        RECT r;
        GetClientRect(hwnd, &r);
        HBRUSH brush = CreateSolidBrush(COLORREF(GetWindowLongPtrA(hwnd, GWL_USERDATA)));
        // For WM_ERASEBKGND, wParam carries the device context to paint on.
        FillRect(HDC(wParam), &r, brush);
        DeleteObject(brush);
        // A nonzero result says the background is done.
        return 1;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// Makes a visible 40 by 30 popup. Popups have no frame here, so the fill reaches every pixel of
// the window. The class is registered again on each call and the result is ignored, since the name
// and procedure stay the same.
HWND MakeFilled(int x, int y, COLORREF color) {
    WNDCLASSA wc;
    wc.lpfnWndProc = FillProc;
    wc.lpszClassName = "DisplayTestFill";
    RegisterClassA(&wc);
    HWND h = CreateWindowExA(0, "DisplayTestFill", "", WS_POPUP, x, y, 40, 30, 0, 0, 0, nullptr);
    // Must come before ShowWindow: the first erase reads the colour from here and would otherwise
    // paint with whatever the user data held.
    SetWindowLongPtrA(h, GWL_USERDATA, LONG_PTR(color));
    ShowWindow(h, SW_SHOW);
    return h;
}

TEST_F(HeadlessScreen, ShowsPresentedWindowsInTheirStackingOrder) {
    display::HeadlessBackend* screen = display::UseHeadless();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(display::Headless(), screen);
    // Red covers x 10 to 49 and y 10 to 39, blue x 30 to 69 and y 20 to 49. So (35, 25) lies in
    // both, (15, 15) in red alone and (5, 5) in neither.
    HWND red = MakeFilled(10, 10, RGB(255, 0, 0));
    HWND blue = MakeFilled(30, 20, RGB(0, 0, 255)); // shown later: on top
    // Painting waits for messages, so the queue is pumped after each change before pixels are
    // read.
    user::PumpMessages();
    // Takes a new screenshot on each call, so it shows the state after the latest pump.
    auto at = [&](int x, int y) { return gdi::ColorFromPixel(screen->Screenshot().At(x, y)); };
    EXPECT_EQ(at(35, 25), RGB(0, 0, 255));
    EXPECT_EQ(at(15, 15), RGB(255, 0, 0));
    EXPECT_EQ(at(5, 5), GetSysColor(COLOR_BACKGROUND));
    SetActiveWindow(red); // activation raises
    user::PumpMessages();
    EXPECT_EQ(at(35, 25), RGB(255, 0, 0));
    gdi::Image shot = screen->WindowShot(blue); // the window alone, nothing over it
    ASSERT_EQ(shot.width, 40);
    // Coordinates are the window's own: (5, 5) in blue is (35, 25) on the screen, where red is on
    // top at this moment.
    EXPECT_EQ(gdi::ColorFromPixel(shot.At(5, 5)), RGB(0, 0, 255));
    ShowWindow(red, SW_HIDE);
    user::PumpMessages();
    EXPECT_EQ(at(15, 15), GetSysColor(COLOR_BACKGROUND));
    DestroyWindow(red);
    DestroyWindow(blue);
    EXPECT_EQ(user::LiveWindowCount(), 0u);

    screen->SetClipboardText("copied");
    EXPECT_EQ(screen->ClipboardText(), "copied");
}

TEST_F(HeadlessScreen, TheTitleFollowsTheWindowTextAsUtf8) {
    display::HeadlessBackend* screen = display::UseHeadless();
    ASSERT_NE(screen, nullptr);
    HWND h = MakeFilled(10, 10, RGB(0, 0, 0));
    SetWindowTextA(h, "Demo");
    EXPECT_EQ(screen->Title(h), "Demo");
    // Four Windows-1251 letters, each of which takes two bytes in UTF-8, so the title is eight
    // bytes long.
    SetWindowTextA(h, "\xCF\xF0\xF3\xE4"); // the ANSI code page's bytes
    EXPECT_EQ(screen->Title(h), "\xD0\x9F\xD1\x80\xD1\x83\xD0\xB4");
    DestroyWindow(h);
}

// Counts WM_SIZE messages in the window's user data, then lets the default procedure handle them
// as usual.
LRESULT SizeCountingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_SIZE) SetWindowLongPtrA(hwnd, GWL_USERDATA, GetWindowLongPtrA(hwnd, GWL_USERDATA) + 1);
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

TEST_F(HeadlessScreen, TheDesktopResizesOnlyWhatMayBeResized) {
    display::HeadlessBackend* screen = display::UseHeadless();
    ASSERT_NE(screen, nullptr);
    WNDCLASSA wc;
    wc.lpfnWndProc = SizeCountingProc;
    wc.lpszClassName = "DisplayTestSize";
    RegisterClassA(&wc);
    // A window without a sizing frame keeps its 200 by 150 when the desktop asks for 300 by 200,
    // unless it is maximised: then it follows in spite of the fixed frame.
    struct {
        const char* what;
        DWORD style;
        int show;
        SIZE after;
    } rows[] = {
        {"a sizing frame", WS_OVERLAPPEDWINDOW, SW_SHOWNORMAL, {300, 200}},
        {"a fixed frame", WS_CAPTION | WS_SYSMENU, SW_SHOWNORMAL, {200, 150}},
        {"maximised", WS_CAPTION | WS_SYSMENU, SW_SHOWMAXIMIZED, {300, 200}},
    };
    for (const auto& row : rows) {
        HWND h = CreateWindowExA(0, "DisplayTestSize", "", row.style, 10, 10, 200, 150, 0, 0, 0, nullptr);
        ShowWindow(h, row.show);
        user::PumpMessages();
        // Creating and showing the window may send WM_SIZE too; the count restarts here so that it
        // covers the desktop's resize alone.
        SetWindowLongPtrA(h, GWL_USERDATA, 0);
        screen->ResizeSurface(h, {300, 200});
        user::PumpMessages();
        RECT r;
        GetWindowRect(h, &r);
        EXPECT_EQ((SIZE{r.Right - r.Left, r.Bottom - r.Top}), row.after) << row.what;
        // The width tells the cases apart: rows that end at 300 must get exactly one WM_SIZE, the
        // one that stays at 200 none.
        const bool followed = row.after.cx == 300;
        EXPECT_EQ(GetWindowLongPtrA(h, GWL_USERDATA), followed ? 1 : 0) << row.what; // WM_SIZE
        DestroyWindow(h);
    }
}

TEST(SizeEchoes, OnlyTheDesktopsOwnSizesAreResizes) {
    // A report that matches a request is an echo and removes that request together with the older
    // ones before it. A report that matches none is a real resize and leaves the queue as it was.
    struct {
        std::deque<SIZE> requested;
        SIZE reported;
        bool echo;
        std::deque<SIZE> left;
    } rows[] = {
        {{}, {300, 200}, false, {}},                              // nothing asked: the desktop's
        {{{300, 200}}, {300, 200}, true, {}},                     // the one asked for
        {{{100, 80}, {300, 200}}, {100, 80}, true, {{300, 200}}}, // a late echo, the newer still due
        {{{100, 80}, {300, 200}}, {300, 200}, true, {}},          // the older one never came
        {{{100, 80}, {300, 200}}, {640, 480}, false, {{100, 80}, {300, 200}}}, // the desktop's, meanwhile
    };
    // Not const, because TakeSizeEcho removes entries from the row's own queue.
    for (auto& row : rows) {
        EXPECT_EQ(display::TakeSizeEcho(row.requested, row.reported), row.echo) << row.reported.cx;
        EXPECT_EQ(row.requested, row.left) << row.reported.cx;
    }
}

TEST(SdlKeys, MapToVirtualKeys) {
    // SDL letters are lower-case codes while virtual keys use capitals. SDL numbers keypad 0 after
    // keypad 9, but VK_NUMPAD0 comes first, so 0 and 5 are both tested. Both Enter keys share
    // VK_RETURN, and a key without a counterpart in the table gives 0.
    struct {
        int32_t sdl;
        int vk;
    } rows[] = {{SDLK_a, 'A'},
                {SDLK_z, 'Z'},
                {SDLK_0, '0'},
                {SDLK_F1, VK_F1},
                {SDLK_F12, VK_F12},
                {SDLK_LEFT, VK_LEFT},
                {SDLK_DOWN, VK_DOWN},
                {SDLK_DELETE, VK_DELETE},
                {SDLK_RETURN, VK_RETURN},
                {SDLK_KP_ENTER, VK_RETURN},
                {SDLK_ESCAPE, VK_ESCAPE},
                {SDLK_LSHIFT, VK_LSHIFT},
                {SDLK_RCTRL, VK_RCONTROL},
                {SDLK_LALT, VK_LMENU},
                {SDLK_KP_0, VK_NUMPAD0},
                {SDLK_KP_5, VK_NUMPAD0 + 5},
                {SDLK_MENU, 0}};
    for (const auto& row : rows)
        EXPECT_EQ(display::VirtualKeyOf(row.sdl), row.vk) << row.sdl;
}

} // namespace
