// Mouse and keyboard routing: capture, activation, focus, cursors, typed characters.
#include "UserFixture.h"

namespace usertest {
namespace {

class InputTest : public UserTest {};

TEST_F(InputTest, ButtonHeldOverAWindowKeepsTheMouseUntilRelease) {
    HWND form = Make(WS_POPUP | WS_VISIBLE, 100, 100, 300, 300);
    // The control's corner is at 110, 110 on the screen. Mouse positions arrive relative to it
    // even when the pointer is outside, so the release at 300, 350 is reported as 190, 240.
    HWND control = Make(WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, form);
    screen->MoveMouse(130, 130);
    screen->Press();
    screen->MoveMouse(300, 350); // outside the control, over the form
    screen->Release();
    Pump();
    auto ups = Got(control, WM_LBUTTONUP);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(GET_X_LPARAM(ups[0].lParam), 190);
    EXPECT_EQ(GET_Y_LPARAM(ups[0].lParam), 240);
    auto moves = Got(control, WM_MOUSEMOVE);
    // One move comes from before the press and one from the drag. Only the second must carry the
    // button flag.
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[1].wParam & MK_LBUTTON, MK_LBUTTON);
    EXPECT_TRUE(Got(form, WM_LBUTTONUP).empty());
    EXPECT_EQ(GetCapture(), 0u); // implicit: nothing for the program to release

    // After the release the form gets its own moves again.
    Forget();
    screen->MoveMouse(301, 351);
    Pump();
    EXPECT_EQ(Got(form, WM_MOUSEMOVE).size(), 1u);
}

TEST_F(InputTest, CaptureTakesInputEverywhereAndReportsItsLoss) {
    HWND form = Make(WS_POPUP | WS_VISIBLE, 0, 0, 200, 200);
    HWND a = Make(WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, form);
    HWND b = Make(WS_CHILD | WS_VISIBLE, 60, 0, 50, 50, form);
    EXPECT_EQ(SetCapture(a), 0u);
    screen->MoveMouse(500, 500); // off every window
    Pump();
    auto moves = Got(a, WM_MOUSEMOVE);
    ASSERT_EQ(moves.size(), 1u);
    // Window a has its corner at the screen's origin, so its client coordinates equal the
    // screen's.
    EXPECT_EQ(GET_X_LPARAM(moves[0].lParam), 500);
    EXPECT_EQ(SetCapture(b), a);
    // Read without a Pump: the old holder is told while SetCapture runs, and lParam names the
    // window that takes over.
    auto lost = Got(a, WM_CAPTURECHANGED);
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(HWND(lost[0].lParam), b);
    ReleaseCapture();
    EXPECT_EQ(Got(b, WM_CAPTURECHANGED).size(), 1u);
    EXPECT_EQ(GetCapture(), 0u);
    // A destroyed window must not stay the capture holder, or later mouse input would go to a
    // handle that no longer exists.
    SetCapture(a);
    DestroyWindow(a);
    EXPECT_EQ(GetCapture(), 0u);
}

TEST_F(InputTest, ClickActivatesThroughMouseActivateAskingTheParent) {
    HWND first = Make(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    HWND second = Make(WS_POPUP | WS_VISIBLE, 200, 0, 100, 100);
    // The click at 15, 15 falls on this child, which covers 10 to 30 of the first window. The
    // second window is active at that point because it was created later.
    HWND child = Make(WS_CHILD | WS_VISIBLE, 10, 10, 20, 20, first);
    EXPECT_EQ(GetActiveWindow(), second);
    Forget();
    LRESULT answer = MA_ACTIVATE;
    // Answers for the top-level window only. The child falls through to its default handling, and
    // that is what passes the question up. The answer is captured by reference, so changing the
    // variable later changes the reply without a new handler.
    handler = [&](HWND h, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_MOUSEACTIVATE && h == first) return answer;
        return std::nullopt;
    };
    screen->Click(15, 15);
    Pump();
    auto asked = Got(child, WM_MOUSEACTIVATE);
    ASSERT_EQ(asked.size(), 1u);
    // wParam carries the top-level window that would be activated, not the child that was hit.
    // lParam packs the hit test in its low word and the mouse message in its high word.
    EXPECT_EQ(HWND(asked[0].wParam), first);
    EXPECT_EQ(LOWORD(uintptr_t(asked[0].lParam)), HTCLIENT);
    EXPECT_EQ(HIWORD(uintptr_t(asked[0].lParam)), WM_LBUTTONDOWN);
    EXPECT_EQ(Got(first, WM_MOUSEACTIVATE).size(), 1u); // DefWindowProc asked the parent
    EXPECT_EQ(GetActiveWindow(), first);
    EXPECT_EQ(GetForegroundWindow(), first);
    auto nc = Got(second, WM_NCACTIVATE);
    ASSERT_EQ(nc.size(), 1u);
    EXPECT_EQ(nc[0].wParam, WPARAM(FALSE));
    auto activate = Got(first, WM_ACTIVATE);
    ASSERT_EQ(activate.size(), 1u);
    EXPECT_EQ(LOWORD(activate[0].wParam), WA_CLICKACTIVE);
    EXPECT_EQ(Got(child, WM_LBUTTONDOWN).size(), 1u);

    // MA_NOACTIVATEANDEAT: the click neither activates nor arrives.
    SetActiveWindow(second);
    // Clears the press recorded from the first click; otherwise the check that none arrives would
    // fail on old data.
    Forget();
    answer = MA_NOACTIVATEANDEAT;
    screen->Click(15, 15);
    Pump();
    EXPECT_EQ(GetActiveWindow(), second);
    EXPECT_TRUE(Got(child, WM_LBUTTONDOWN).empty());
}

TEST_F(InputTest, AChildLiftedToTheTopLevelIsNeverActivated) {
    HWND owner = Make(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    HWND host = Make(WS_POPUP | WS_VISIBLE, 200, 200, 100, 100);
    HWND lifted = Make(WS_CHILD | WS_VISIBLE, 10, 10, 50, 40, host);
    SetActiveWindow(owner);
    // Only the parent changes. The window keeps its WS_CHILD style, and although it now stands on
    // the screen by itself, neither a click nor SetActiveWindow may activate it.
    SetParent(lifted, 0);
    // Places it at 300, 0, clear of both other windows, so the click at 310, 10 can hit nothing
    // else.
    SetWindowPos(lifted, HWND_TOP, 300, 0, 50, 40, SWP_SHOWWINDOW);
    EXPECT_EQ(GetActiveWindow(), owner);
    Forget();
    screen->Click(310, 10);
    Pump();
    EXPECT_EQ(Got(lifted, WM_LBUTTONDOWN).size(), 1u);
    EXPECT_EQ(GetActiveWindow(), owner);
    // The owner must not even be told that it lost the activation, since its caption would then be
    // drawn as inactive for a moment.
    EXPECT_TRUE(Got(owner, WM_NCACTIVATE).empty());
    EXPECT_EQ(SetActiveWindow(lifted), 0u);
    EXPECT_EQ(GetActiveWindow(), owner);
}

TEST_F(InputTest, SetCursorGoesToTheParentFirst) {
    HWND form = Make(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    HWND child = Make(WS_CHILD | WS_VISIBLE, 10, 10, 20, 20, form);
    // The child's default handling offers WM_SETCURSOR to its parent. Returning TRUE there ends
    // the matter, so the shape set by the form stays. wParam still names the child, as the window
    // under the pointer.
    handler = [&](HWND h, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_SETCURSOR && h == form) {
            SetCursor(LoadCursorA(0, IDC_SIZEALL));
            return TRUE;
        }
        return std::nullopt;
    };
    screen->MoveMouse(15, 15);
    Pump();
    auto asked = Got(form, WM_SETCURSOR);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(HWND(asked[0].wParam), child);
    EXPECT_EQ(screen->Cursor(), user::CursorShape::SizeAll);
    handler = nullptr;
    // A move by one pixel is enough to have the cursor asked for again. With no handler the
    // default applies and brings back the arrow.
    screen->MoveMouse(16, 16);
    Pump();
    EXPECT_EQ(screen->Cursor(), user::CursorShape::Arrow);
}

TEST_F(InputTest, CursorShapesByName) {
    struct {
        const char* name;
        user::CursorShape shape;
    } rows[] = {{IDC_ARROW, user::CursorShape::Arrow},       {IDC_SIZEALL, user::CursorShape::SizeAll},
                {IDC_SIZENS, user::CursorShape::SizeNS},     {IDC_SIZEWE, user::CursorShape::SizeWE},
                {IDC_SIZENWSE, user::CursorShape::SizeNWSE}, {IDC_SIZENESW, user::CursorShape::SizeNESW},
                {IDC_UPARROW, user::CursorShape::UpArrow}};
    for (const auto& row : rows) {
        HCURSOR c = LoadCursorA(0, row.name);
        ASSERT_NE(c, 0u);
        SetCursor(c);
        EXPECT_EQ(GetCursor(), c);
        EXPECT_EQ(screen->Cursor(), row.shape);
    }
    // A small number passed as a pointer is a resource number, not a name to read. One that stands
    // for no cursor gives 0 and must not be dereferenced.
    EXPECT_EQ(LoadCursorA(0, reinterpret_cast<const char*>(uintptr_t(1))), 0u);
    SetCursor(LoadCursorA(0, IDC_ARROW));
}

TEST_F(InputTest, KeysGoToTheFocusAndTypeAnsiCharacters) {
    HWND form = Make(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    HWND edit = Make(WS_CHILD | WS_VISIBLE, 10, 10, 20, 20, form);
    EXPECT_EQ(GetFocus(), form); // activation focused the form
    Forget();
    EXPECT_EQ(SetFocus(edit), form);
    EXPECT_EQ(Got(form, WM_KILLFOCUS).size(), 1u);
    EXPECT_EQ(Got(edit, WM_SETFOCUS).size(), 1u);

    // All these keys are injected before a single message is handled. Shift is therefore already
    // released on the input side when the window hears of 'A', yet GetKeyState has to report it as
    // down: the state follows the messages taken from the queue, not the latest input.
    screen->KeyDown(VK_LSHIFT);
    screen->KeyDown('A', "A");
    screen->KeyUp('A');
    screen->KeyUp(VK_LSHIFT);
    screen->KeyDown('D', "\xD0\x94"); // Cyrillic capital De: 0xC4 in Windows-1251
    screen->KeyDown(VK_RETURN);
    bool shiftSeen = false;
    handler = [&](HWND, UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_KEYDOWN && wParam == 'A') shiftSeen = GetKeyState(VK_SHIFT) < 0;
        return std::nullopt;
    };
    Pump();
    EXPECT_TRUE(shiftSeen);
    auto downs = Got(edit, WM_KEYDOWN);
    // Shift, A, D and Return are pressed, but only A and Shift are released so far, hence four
    // downs and two ups. Shift makes no character, which leaves three.
    ASSERT_EQ(downs.size(), 4u);
    EXPECT_EQ(downs[0].wParam, WPARAM(VK_LSHIFT));
    EXPECT_EQ(Got(edit, WM_KEYUP).size(), 2u);
    std::vector<WPARAM> chars;
    for (const Received& r : Got(edit, WM_CHAR))
        chars.push_back(r.wParam);
    EXPECT_EQ(chars, (std::vector<WPARAM>{'A', 0xC4, '\r'}));
    EXPECT_GE(GetKeyState(VK_SHIFT), 0); // up again (the low bit only counts presses)
    // Releases the two keys still down, so that no key stays held after the test.
    screen->KeyUp('D');
    screen->KeyUp(VK_RETURN);
    Pump();
}

TEST_F(InputTest, NoCharactersWithoutTranslateMessage) {
    HWND form = Make(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    screen->KeyDown('X', "x");
    MSG msg;
    int keys = 0;
    // This loop leaves out TranslateMessage on purpose. WM_CHAR is made by that call and not by
    // the key press, so the form must see the key and no character.
    while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
        keys += msg.message == WM_KEYDOWN;
        DispatchMessageA(&msg);
    }
    EXPECT_EQ(keys, 1);
    EXPECT_TRUE(Got(form, WM_CHAR).empty());
    screen->KeyUp('X');
    Pump();
}

TEST_F(InputTest, CloseBoxClickClosesTheWindow) {
    // The window spans 100 to 300 across, so the click below works out to 286, 113: 4 pixels of
    // frame, a gap of 2 and about half the box, measured from the top right corner.
    HWND h = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 200, 150);
    // The close box lies 2 pixels in from the right of the caption, under the frame.
    screen->Click(100 + 200 - 4 - 2 - 8, 100 + 4 + 2 + 7);
    // It closes when the loop dispatches the command, not while the loop looks for a
    // message: a window closed there would leave the loop waiting with nothing to end it.
    MSG msg;
    bool command = false;
    // Stops with the close command taken from the queue but not dispatched. The flag is tested
    // first, so no further message overwrites msg, and the window can be checked both before and
    // after the dispatch.
    while (!command && PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
        command = msg.hwnd == h && msg.message == WM_SYSCOMMAND && msg.wParam == SC_CLOSE;
        if (!command) DispatchMessageA(&msg);
    }
    ASSERT_TRUE(command);
    EXPECT_TRUE(IsWindow(h));
    DispatchMessageA(&msg);
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(Got(h, WM_CLOSE).size(), 1u);
}

TEST_F(InputTest, CaptionDragMovesTheWindow) {
    HWND h = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 200, 150);
    // Drops the messages of the window's creation, so that the moves counted below come from the
    // drag alone.
    Forget();
    screen->MoveMouse(150, 110);
    screen->Press();
    screen->MoveMouse(200, 130);
    screen->MoveMouse(250, 160);
    screen->Release();
    Pump();
    RECT r;
    GetWindowRect(h, &r);
    // The pointer goes from 150, 110 to 250, 160, that is by 100 and 50, and the window's corner
    // follows from 100, 100 to 200, 150 with its size unchanged.
    EXPECT_EQ(r, (RECT{200, 150, 400, 300}));
    auto moves = Got(h, WM_MOVE);
    // The window follows the pointer during the drag, with one WM_MOVE for each of the two mouse
    // moves, not a single one at the release.
    ASSERT_EQ(moves.size(), 2u);
    // 204 is 200 plus 4 of frame; 173 is 150 plus 4 of frame and 19 of caption.
    EXPECT_EQ(moves[1].lParam, MAKELPARAM(204, 173)); // the client area's corner
}

TEST_F(InputTest, DoubleClicksNeedTheClassStyleTimeAndPlace) {
    WNDCLASSA wc;
    wc.style = CS_DBLCLKS;
    // This class has its own procedure, so the fixture does not record its messages. Each one is
    // passed to the parent shifted by WM_USER, which keeps it apart from the parent's own; count()
    // applies the same shift.
    wc.lpfnWndProc = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        SendMessageA(GetParent(h), WM_USER + m, w, l); // reported to the parent's record
        return DefWindowProcA(h, m, w, l);
    };
    wc.lpszClassName = "TarnDoubleClicks";
    RegisterClassA(&wc);
    HWND form = Make(WS_POPUP | WS_VISIBLE, 0, 0, 200, 200);
    HWND target = CreateWindowExA(0, "TarnDoubleClicks", "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 100, form, 0,
                                  0, nullptr);
    auto count = [&](UINT msg) { return Got(form, WM_USER + msg).size(); };
    screen->Click(10, 10);
    screen->Click(11, 11); // within time and place: a double click
    screen->Click(11, 11); // a third press starts over
    Pump();
    // One millisecond more than the usual double click time of 500.
    clock.Advance(501);
    screen->Click(11, 11); // too late
    screen->Click(20, 20); // too far
    Pump();
    // Of the five clicks only the second is a double click. The first, the third, the late one and
    // the distant one each arrive as a plain press, which makes four.
    EXPECT_EQ(count(WM_LBUTTONDBLCLK), 1u);
    EXPECT_EQ(count(WM_LBUTTONDOWN), 4u);
    DestroyWindow(target);

    // On a scroll bar the second quick click is a second click.
    HWND scrolled = CreateWindowExA(0, "TarnDoubleClicks", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL, 0, 0, 100,
                                    100, form, 0, 0, nullptr);
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_ALL, 0, 100, 0, 0, 0};
    SetScrollInfo(scrolled, SB_VERT, &si, TRUE);
    Forget();
    screen->Click(90, 95); // the down arrow, twice in quick succession
    screen->Click(90, 95);
    Pump();
    size_t lineDowns = 0;
    // Only line steps are counted, because a click on an arrow can send WM_VSCROLL with other
    // codes too.
    for (const Received& r : Got(form, WM_USER + WM_VSCROLL))
        lineDowns += LOWORD(r.wParam) == SB_LINEDOWN;
    EXPECT_EQ(lineDowns, 2u);
    DestroyWindow(scrolled);
    // The class can go only after its windows, so this comes after both DestroyWindow calls.
    UnregisterClassA("TarnDoubleClicks", 0);
}

} // namespace
} // namespace usertest
