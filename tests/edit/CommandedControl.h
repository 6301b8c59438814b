#pragma once
// A region control driven by the keyboard and its context menu as a user drives them:
// keys injected into the headless screen while the control has the focus, and menu
// entries picked with the mouse from the popup the right button opens.
#include "PointedControl.h"
#include "control/ElementConvert.h"
#include "tests/support/HeadlessDriver.h"

#include <deque>

namespace edit_test {

class CommandedControl : public PointedControl {
protected:
    // The map with the focus on the control (a press on empty space at (5, 5) gives it).
    TRGN& FocusedMap(SIZE size, SIZE picture, const std::vector<Shape>& shapes, bool edit = true) {
        TRGN& c = PlaceMap(size, picture, shapes);
        c.PutEnableEdit(edit);
        c.PutEditMode(edit);
        ClickAt(5, 5);
        log->Take();
        return c;
    }

    // A key or chord as xdotool names it ("Left", "ctrl+Right", "shift+Left").
    void Key(const std::string& keys) { support::HeadlessDriver(*display::Headless()).Key(keys); }
    void KeyDown(int vk) {
        display::Headless()->KeyDown(vk);
        user::PumpMessages();
    }
    void KeyUp(int vk) {
        display::Headless()->KeyUp(vk);
        user::PumpMessages();
    }

    // Opens the context menu with the right button at (x, y) and picks the entry at
    // `path`: positions among the shown entries, separators counted, one per level.
    void PickFromMenu(std::vector<UINT> path, int32_t x = 5, int32_t y = 5) {
        MoveTo(x, y);
        s_path.assign(path.begin(), path.end());
        s_opened = 0;
        s_previous = SetWindowLongA(Control().hWnd(), GWL_WNDPROC, WndProcToken(&MenuPicker));
        Press(user::MouseButton::Right);
        SetWindowLongA(Control().hWnd(), GWL_WNDPROC, LONG(s_previous));
        Release(user::MouseButton::Right);
        EXPECT_TRUE(s_path.empty()) << "the menu closed before the pick";
    }

    [[nodiscard]] static std::vector<POINTAPI> PointsOf(TRGN& c, int32_t index) {
        return rgn::PointsOf(c.GetElements()->GetItem(ole::Variant(index))->GetRegData());
    }

    TRGN& Control() { return *Site().As<TRGN>(); }

private:
    // Each time the menu waits, the pointer goes to the next entry of the path: over a
    // submenu's entry that opens it; the last entry is clicked.
    static LRESULT MenuPicker(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
        if (msg == WM_INITMENUPOPUP) s_shown = HMENU(wParam);
        if (msg == WM_ENTERIDLE && wParam == MSGF_MENU) {
            if (s_path.empty()) {
                display::Headless()->KeyDown(VK_ESCAPE); // the pick did not close it
                display::Headless()->KeyUp(VK_ESCAPE);
            } else if (s_opened != s_shown) {
                const UINT position = s_path.front();
                RECT r{};
                GetMenuItemRect(0, s_shown, position, &r);
                s_opened = s_shown;
                s_path.pop_front();
                if (s_path.empty())
                    display::Headless()->ClickMenuItem(s_shown, position);
                else
                    display::Headless()->MoveMouse((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
            }
        }
        return CallWindowProcA(s_previous, hwnd, msg, wParam, lParam);
    }

    static inline LONG_PTR s_previous = 0;
    static inline HMENU s_shown = 0;
    static inline HMENU s_opened = 0;
    static inline std::deque<UINT> s_path;
};

// Positions in the context menu while editing; out of edit mode only "Edit Mode" (0)
// and "Show Tool Form" (2) show.
constexpr UINT kAdd = 0, kDelete = 2, kCopy = 4, kPaste = 5, kEditMode = 7, kSave = 9, kShowToolForm = 11;

} // namespace edit_test
