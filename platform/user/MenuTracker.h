#pragma once
// A menu shown and tracked: popups opened from TrackPopupMenu or the menu bar, their
// windows, the entry under the pointer, and the modal loop that runs until an entry is
// picked or the menu is dismissed. It takes all input while it runs, so a click on a
// popup (real or injected) picks through the same path. On a menu bar the keyboard
// walks the bar and its menus: Left and Right from entry to entry, Down, Up or Enter
// open one, letters pick by mnemonic, Esc goes back a level. Internal to user/.
#include "platform/user/Input.h"
#include "platform/user/MenuLayout.h"

#include <optional>
#include <vector>

namespace user {

class MenuTracker final : public InputGrab {
public:
    // Runs the loop; the id picked, or 0. barWindow/barIndex name the bar entry it opened from.
    static UINT Run(HMENU menu, POINTAPI at, HWND owner, HWND barWindow, int barIndex);
    // The keyboard on a window's menu bar: entry barIndex selected, its menu open when open.
    static UINT RunBar(HWND barWindow, int barIndex, bool open);
    static void Cancel();
    [[nodiscard]] static bool ItemRect(HMENU menu, UINT position, RECT* screen);
    // The bar entry (index into the menu's items) shown open on a window's bar, or -1.
    [[nodiscard]] static int OpenBarItem(HWND hwnd);
    // Paints the popup that window shows.
    static void PaintPopup(HWND popup, HDC hdc);

    bool OnInput(const InputEvent& event) override;

private:
    struct Level {
        HMENU menu = 0;
        HWND window = 0;
        POINTAPI origin; // screen position of the popup
        PopupLayout layout;
        int selected = -1; // row index
    };

    template <class Start>
    static UINT Track(HWND owner, HWND barWindow, int barIndex, HMENU initMenu, Start start);
    void Open(HMENU menu, POINTAPI at);
    // Opens the selected bar entry's menu with its first entry selected (or picks a
    // command entry).
    void OpenBarEntry();
    void MoveOnBar(int step, bool open);
    // The bar's entries as shown, screen coordinates.
    [[nodiscard]] std::vector<ItemBox> BarEntries() const;
    void SelectFirst(size_t level);
    void OnBarKey(int vk);
    // Right on an entry with a submenu opens it; true when it did.
    bool OpenSubmenu(size_t level);
    void CloseAbove(size_t level);
    void Finish(UINT id);
    void Select(size_t level, int row);
    // The level and row under a screen point.
    [[nodiscard]] std::optional<std::pair<size_t, int>> RowAt(POINTAPI screen) const;
    void OnMove(POINTAPI screen);
    void OnRelease(POINTAPI screen);
    void OnKey(int vk);

    std::vector<Level> m_levels;
    HWND m_owner = 0;
    HWND m_barWindow = 0;
    int m_barIndex = -1;
    bool m_done = false;
    bool m_armed = false; // a release picks only after a press or a move inside the menu
    bool m_keyboard = false; // the keyboard took the bar (RunBar)
    UINT m_chosen = 0;
};

} // namespace user
