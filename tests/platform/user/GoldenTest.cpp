// The platform's own look, compared with golden PNGs in tests/golden/user/: a window
// with caption and menu bar, a tool window, and both scroll bars in each look.
#include "tests/support/Golden.h"

#include "UserFixture.h"

namespace usertest {
namespace {

class GoldenTest : public UserTest {
protected:
    // Pending messages are handled first, so the picture shows the window after its painting and
    // not halfway through.
    void Expect(HWND hwnd, const char* name) {
        Pump();
        support::ExpectMatchesGolden(screen->WindowShot(hwnd), name);
    }
    // The vertical bar shows a page of 25 in the range 0 to 99 with the position at 30, so its
    // thumb has a proportion and stands away from the ends. The horizontal bar has a page of 0 and
    // rests at its start, which covers a thumb with no page to size it by.
    void SetBars(HWND h) {
        SCROLLINFO v{sizeof(SCROLLINFO), SIF_ALL, 0, 99, 25, 30, 0};
        SCROLLINFO hz{sizeof(SCROLLINFO), SIF_ALL, 0, 9, 0, 0, 0};
        SetScrollInfo(h, SB_VERT, &v, TRUE);
        SetScrollInfo(h, SB_HORZ, &hz, TRUE);
    }
};

TEST_F(GoldenTest, WindowWithCaptionAndMenuBar) {
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    AppendMenuA(file, MF_STRING, 1, "&Open");
    // The popup now belongs to the bar, and the bar goes with its window, so the test destroys
    // neither of them itself.
    AppendMenuA(bar, MF_POPUP, UINT_PTR(file), "&File");
    AppendMenuA(bar, MF_STRING | MF_GRAYED, 2, "&Edit");
    AppendMenuA(bar, MF_STRING, 3, "&Help");
    HWND h = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 30, 240, 120, 0, 0, bar);
    SetWindowTextA(h, "Region Demo");
    Expect(h, "window_caption_menu");
}

TEST_F(GoldenTest, ToolWindowBehindAnActiveOne) {
    HWND tool = Make(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 20, 20, 160, 90, 0, WS_EX_TOOLWINDOW);
    SetWindowTextA(tool, "Tools");
    Expect(tool, "tool_window_active");
    // A second visible popup takes the activation when it is made. It stands at 400, 400, well
    // clear of the tool window, so the second picture differs by the inactive caption and not by
    // an overlap.
    HWND other = Make(WS_POPUP | WS_VISIBLE, 400, 400, 10, 10);
    ASSERT_EQ(GetActiveWindow(), other);
    Expect(tool, "tool_window_inactive");
}

TEST_F(GoldenTest, BothScrollBarsInEveryLook) {
    HWND form = Make(WS_POPUP | WS_VISIBLE, 0, 0, 400, 300);
    // A look of -1 leaves the window with its ordinary bars. It has to be negative because
    // FSB_FLAT_MODE is 0, a real look that the test below must let through.
    struct {
        int look;
        const char* name;
    } looks[] = {{-1, "scrollbars_regular"},
                 {FSB_REGULAR_MODE, "scrollbars_flat_regular"},
                 {FSB_ENCARTA_MODE, "scrollbars_flat_encarta"},
                 {FSB_FLAT_MODE, "scrollbars_flat_flat"}};
    for (const auto& look : looks) {
        SCOPED_TRACE(look.name);
        HWND h =
            Make(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL, 10, 10, 160, 120, form, WS_EX_CLIENTEDGE);
        SetBars(h);
        if (look.look >= 0) {
            ASSERT_TRUE(InitializeFlatSB(h));
            FlatSB_SetScrollProp(h, WSB_PROP_VSTYLE, look.look, TRUE);
            FlatSB_SetScrollProp(h, WSB_PROP_HSTYLE, look.look, TRUE);
        }
        // The pointer rests on the down arrow, where the flat looks differ.
        screen->MoveMouse(10 + 2 + 141 + 8, 10 + 2 + 99 - 8);
        Expect(h, look.name);
        // Takes the pointer off the child, which covers 10 to 170 across and 10 to 130 down. The
        // next child is made at the same place and would otherwise start with the pointer already
        // on it.
        screen->MoveMouse(390, 290);
        DestroyWindow(h);
    }
}

TEST_F(GoldenTest, PopupMenuWithCheckShortcutAndSubmenu) {
    HWND owner = Make(WS_POPUP | WS_VISIBLE, 0, 0, 300, 200);
    HMENU popup = CreatePopupMenu();
    HMENU add = CreatePopupMenu();
    AppendMenuA(add, MF_STRING, 1, "Oval");
    AppendMenuA(popup, MF_POPUP, UINT_PTR(add), "&Add");
    AppendMenuA(popup, MF_STRING, 2, "&Copy\tCtrl+C");
    AppendMenuA(popup, MF_STRING | MF_GRAYED, 3, "&Paste\tCtrl+V");
    AppendMenuA(popup, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(popup, MF_STRING | MF_CHECKED, 4, "Show Tool Form");
    // First idle: move onto "Copy"; second idle: take the picture and close.
    int idles = 0;
    // TrackPopupMenu returns only when the menu has closed, so the test acts from inside the
    // menu's own loop, through the idle messages sent to the owner. For a menu, their lParam is
    // the popup's window, which is what gets photographed.
    handler = [&](HWND, UINT msg, WPARAM, LPARAM popupWindow) -> std::optional<LRESULT> {
        if (msg != WM_ENTERIDLE) return std::nullopt;
        // The counter goes up in this comparison on each idle. The first idle sees 0 and moves the
        // pointer; the second sees 1, raises it to 2 and so enters the other branch. Later idles
        // do nothing.
        if (idles++ == 0) {
            RECT copy;
            // Entries are addressed by position: the "Add" submenu is 0, so "Copy" is 1.
            GetMenuItemRect(0, popup, 1, &copy);
            screen->MoveMouse(copy.Left + 10, copy.Top + 5);
        } else if (idles == 2) {
            Pump();
            support::ExpectMatchesGolden(screen->WindowShot(HWND(popupWindow)), "popup_menu");
            screen->KeyDown(VK_ESCAPE);
        }
        return std::nullopt;
    };
    TrackPopupMenu(popup, TPM_RETURNCMD, 20, 20, 0, owner, nullptr);
    // The handler refers to locals of this test, so it must be gone before they are.
    handler = nullptr;
    // Escape was only pressed inside the loop; releasing it keeps the key from staying down.
    screen->KeyUp(VK_ESCAPE);
    DestroyMenu(popup);
}

} // namespace
} // namespace usertest
