/*
 * Runs an open menu as a modal loop inside the caller. Track puts a tracker on its stack, makes it
 * the active one and the input grab, then pumps messages until Finish sets the done flag. OnInput
 * turns the pointer and keys into selections, new popups or a final id. Open popups form a stack
 * of levels, the deepest last. Menus are kept by handle and looked up again, since messages sent
 * to the owner can change them. The entry points return the picked id or post it as WM_COMMAND.
 */
#include "platform/user/MenuTracker.h"

#include "platform/gdi/Gdi.h"
#include "platform/user/Desktop.h"
#include "platform/user/MenuKeys.h"
#include "platform/user/MenuPainter.h"
#include "platform/user/NonClient.h"
#include "platform/user/User.h"
#include "platform/user/WindowOps.h"

#include <algorithm>

namespace user {

namespace {

// The tracker now running, or null. It points at a local of Track, so it must be cleared before
// that function returns.
MenuTracker* g_active = nullptr;
constexpr const char* kPopupClass = "#32768"; // the popup menu window's class

LRESULT PopupProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    // Reporting the background as erased avoids a flash, since PaintPopupMenu fills the whole
    // popup itself.
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        MenuTracker::PaintPopup(hwnd, hdc);
        EndPaint(hwnd, &ps);
        return 0;
    }
    default:
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

void RegisterPopupClass() {
    if (Desktop::Get().FindClass(kPopupClass)) return;
    WNDCLASSA wc;
    wc.lpfnWndProc = PopupProc;
    wc.hCursor = LoadCursorA(0, IDC_ARROW);
    wc.lpszClassName = kPopupClass;
    RegisterClassA(&wc);
}

// Disabled entries count as selectable: they can be highlighted, but the code that picks an entry
// tests Enabled() separately.
bool Selectable(const MenuItem& item) {
    return !item.Separator() && !item.hidden;
}

} // namespace

UINT MenuTracker::Run(HMENU menu, POINTAPI at, HWND owner, HWND barWindow, int barIndex) {
    if (!FindMenu(menu)) return 0;
    return Track(owner, barWindow, barIndex, menu, [&](MenuTracker& tracker) { tracker.Open(menu, at); });
}

UINT MenuTracker::RunBar(HWND barWindow, int barIndex, bool open) {
    Window* w = Desktop::Get().Find(barWindow);
    if (!w || !FindMenu(w->menu)) return 0;
    return Track(barWindow, barWindow, barIndex, w->menu, [open](MenuTracker& tracker) {
        // Set before a popup opens, because OnKey reads it to let Esc on the first popup fall back
        // to the bar instead of ending the loop.
        tracker.m_keyboard = true;
        if (open) tracker.OpenBarEntry();
    });
}

template <class Start>
UINT MenuTracker::Track(HWND owner, HWND barWindow, int barIndex, HMENU initMenu, Start start) {
    // One menu is tracked at a time: a call made from a handler while another menu is open returns
    // 0 at once.
    if (g_active || !IsWindow(owner)) return 0;
    RegisterPopupClass();
    MenuTracker tracker;
    tracker.m_owner = owner;
    tracker.m_barWindow = barWindow;
    tracker.m_barIndex = barIndex;
    // Set before the owner hears of the menu, so that a handler calling EndMenu during these
    // messages already finds a tracker to finish.
    g_active = &tracker;
    SetInputGrab(&tracker);
    // wParam is TRUE for a menu with no bar behind it, as from TrackPopupMenu, and FALSE for one
    // that belongs to a bar.
    SendMessageA(owner, WM_ENTERMENULOOP, barWindow ? FALSE : TRUE, 0);
    SendMessageA(owner, WM_INITMENU, initMenu, 0);
    if (barWindow) MarkFrameDirty(barWindow);
    start(tracker);

    while (!tracker.m_done) {
        // A handler dispatched below may have destroyed the owner.
        if (!IsWindow(owner)) break;
        MSG msg;
        if (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                // The quit message has been taken off the queue, so it is posted again for the
                // outer message loop, and the menu ends with nothing picked.
                PostQuitMessage(int(msg.wParam));
                break;
            }
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
            continue;
        }
        // Sent whenever the queue runs empty, with the deepest popup as lParam, or 0 while only
        // the bar is selected.
        SendMessageA(owner, WM_ENTERIDLE, MSGF_MENU,
                     LPARAM(tracker.m_levels.empty() ? 0 : tracker.m_levels.back().window));
        // The idle handler may have ended the menu or posted something, so both are checked before
        // the loop goes to sleep.
        if (tracker.m_done || PeekMessageA(&msg, 0, 0, 0, PM_NOREMOVE)) continue;
        // Nothing can ever arrive (no input source, no timer): the menu is dismissed.
        if (!WaitMessage()) break;
    }
    tracker.CloseAbove(0);
    // Cleared before the bar is marked dirty, so that OpenBarItem answers -1 at the next paint and
    // the entry loses its highlight.
    g_active = nullptr;
    SetInputGrab(nullptr);
    if (barWindow) MarkFrameDirty(barWindow);
    if (IsWindow(owner)) SendMessageA(owner, WM_EXITMENULOOP, barWindow ? FALSE : TRUE, 0);
    return tracker.m_chosen;
}

void MenuTracker::Cancel() {
    if (g_active) g_active->Finish(0);
}

bool MenuTracker::ItemRect(HMENU menu, UINT position, RECT* screen) {
    if (!g_active) return false;
    // Only rows that were laid out can match, so a hidden entry or a menu that is not open gives
    // false. Rows are relative to their popup; adding its origin makes them screen coordinates.
    for (const Level& level : g_active->m_levels) {
        if (level.menu != menu) continue;
        for (const ItemBox& row : level.layout.rows)
            if (row.index == position) {
                *screen = {row.rect.Left + level.origin.X, row.rect.Top + level.origin.Y,
                           row.rect.Right + level.origin.X, row.rect.Bottom + level.origin.Y};
                return true;
            }
    }
    return false;
}

int MenuTracker::OpenBarItem(HWND hwnd) {
    return g_active && g_active->m_barWindow == hwnd ? g_active->m_barIndex : -1;
}

void MenuTracker::PaintPopup(HWND popup, HDC hdc) {
    if (!g_active) return;
    for (const Level& level : g_active->m_levels)
        if (level.window == popup) {
            Menu* m = FindMenu(level.menu);
            if (m) PaintPopupMenu(hdc, *m, level.layout, level.selected);
        }
}

void MenuTracker::Open(HMENU menu, POINTAPI at) {
    // The owner may fill, change or destroy the menu in this message, or end the tracking. The
    // menu is therefore looked up and laid out only afterwards.
    SendMessageA(m_owner, WM_INITMENUPOPUP, menu, MAKELPARAM(0, FALSE));
    Menu* m = FindMenu(menu);
    if (!m || m_done) return;
    Level level;
    level.menu = menu;
    level.layout = LayOutPopup(*m, MenuTextMeasure());
    SIZE screen = Backend().ScreenSize();
    // Moves the popup back onto the screen: 200 wide at x 500 on a 640 screen goes to 440. The
    // outer max wins when the popup is larger than the screen, keeping its top left corner
    // visible.
    at.X = std::max(0, std::min(at.X, screen.cx - level.layout.size.cx));
    at.Y = std::max(0, std::min(at.Y, screen.cy - level.layout.size.cy));
    level.origin = at;
    level.window =
        CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, kPopupClass, "", WS_POPUP, at.X,
                        at.Y, level.layout.size.cx, level.layout.size.cy, m_owner, 0, 0, nullptr);
    if (!level.window) return;
    // The level is added before the window is shown because PaintPopup finds what to draw by
    // searching the levels for that window.
    m_levels.push_back(level);
    ShowWindow(level.window, SW_SHOWNOACTIVATE);
}

std::vector<ItemBox> MenuTracker::BarEntries() const {
    Window* w = Desktop::Get().Find(m_barWindow);
    Menu* bar = w ? FindMenu(w->menu) : nullptr;
    if (!bar) return {};
    POINTAPI origin = Desktop::Get().ScreenOrigin(m_barWindow);
    // The layout works in the window's own coordinates, so the boxes are shifted by its screen
    // origin to compare with pointer positions and popup origins.
    std::vector<ItemBox> boxes =
        LayOutMenuBar(*bar, LayOutFrame(FrameInputOf(*w)).menuBar, MenuTextMeasure());
    for (ItemBox& box : boxes)
        box.rect = {box.rect.Left + origin.X, box.rect.Top + origin.Y, box.rect.Right + origin.X,
                    box.rect.Bottom + origin.Y};
    return boxes;
}

void MenuTracker::OpenBarEntry() {
    CloseAbove(0);
    for (const ItemBox& box : BarEntries()) {
        if (int(box.index) != m_barIndex) continue;
        // A copy, because opening the submenu sends a message whose handler may change this menu's
        // entries.
        const MenuItem item = FindMenu(Desktop::Get().Find(m_barWindow)->menu)->items[box.index];
        if (!item.Enabled()) return;
        if (!item.submenu) return Finish(item.id);
        Open(item.submenu, {box.rect.Left, box.rect.Bottom});
        // Open may have shown nothing, for example when the handler ended the menu, and
        // SelectFirst needs the level to exist.
        if (!m_levels.empty()) SelectFirst(0);
        return;
    }
}

void MenuTracker::MoveOnBar(int step, bool open) {
    const std::vector<ItemBox> boxes = BarEntries();
    if (boxes.empty()) return;
    size_t at = 0;
    // Steps count shown boxes, not item indices. With items 0, 2 and 3 shown and 2 current, a step
    // of 1 goes to 3 and the next wraps to 0.
    while (at < boxes.size() && int(boxes[at].index) != m_barIndex)
        ++at;
    CloseAbove(0);
    m_barIndex = int(boxes[StepAround(boxes.size(), at == boxes.size() ? 0 : at, step)].index);
    MarkFrameDirty(m_barWindow);
    if (open) OpenBarEntry();
}

// Passes over separators but may stop on a disabled entry. With nothing selectable the selection
// stays at -1.
void MenuTracker::SelectFirst(size_t level) {
    Menu* m = FindMenu(m_levels[level].menu);
    const std::vector<ItemBox>& rows = m_levels[level].layout.rows;
    for (size_t r = 0; r < rows.size(); ++r)
        if (Selectable(m->items[rows[r].index])) return Select(level, int(r));
}

bool MenuTracker::OpenSubmenu(size_t level) {
    const Level& l = m_levels[level];
    if (l.selected < 0) return false;
    const ItemBox& row = l.layout.rows[size_t(l.selected)];
    const MenuItem& item = FindMenu(l.menu)->items[row.index];
    // A false result matters to the Right key, which then moves on to the next bar entry.
    if (!item.submenu || !item.Enabled()) return false;
    CloseAbove(level + 1);
    // Raised by the frame so that the first row lines up with the parent row: a row at screen y 20
    // puts the popup at 17 and its first row at 20. The arguments are worked out before Open adds
    // a level, which may move the storage `l` refers to.
    Open(item.submenu, {l.origin.X + row.rect.Right, l.origin.Y + row.rect.Top - kPopupFrame});
    if (m_levels.size() > level + 1) SelectFirst(level + 1);
    return true;
}

void MenuTracker::OnBarKey(int vk) {
    switch (vk) {
    case VK_LEFT:
    case VK_RIGHT:
        // No popup is open in this state, so the arrows only move the highlight; OnKey passes true
        // to open the neighbour's menu as well.
        return MoveOnBar(vk == VK_LEFT ? -1 : 1, false);
    case VK_DOWN:
    case VK_UP:
    case VK_RETURN:
        return OpenBarEntry();
    case VK_ESCAPE:
    case VK_F10:
        return Finish(0);
    default: {
        if (IsAltKey(vk)) return Finish(0);
        std::vector<size_t> shown;
        for (const ItemBox& box : BarEntries())
            shown.push_back(box.index);
        const int found =
            FindMnemonic(*FindMenu(Desktop::Get().Find(m_barWindow)->menu), shown, -1, MnemonicKey(vk));
        if (found < 0) return;
        // The search returns a position among the shown entries, which has to be turned back into
        // an item index.
        m_barIndex = int(shown[size_t(found)]);
        MarkFrameDirty(m_barWindow);
        return OpenBarEntry();
    }
    }
}

// `level` is the number of popups to keep: 0 closes all of them, and the index of the deepest
// closes just that one. The deepest goes first, so a submenu never outlives its parent popup.
void MenuTracker::CloseAbove(size_t level) {
    while (m_levels.size() > level) {
        DestroyWindow(m_levels.back().window);
        m_levels.pop_back();
    }
}

// Only records the result. The popups stay until the loop in Track sees the flag and closes them,
// so callers should return right after this.
void MenuTracker::Finish(UINT id) {
    m_chosen = id;
    m_done = true;
    // A key taken by the menu makes no message of its own: wake the menu loop's wait.
    PostMessageA(m_owner, WM_NULL, 0, 0);
}

void MenuTracker::Select(size_t level, int row) {
    Level& l = m_levels[level];
    // Pointer moves within one row end here without a repaint. A row of -1 clears the selection.
    if (l.selected == row) return;
    l.selected = row;
    InvalidateRect(l.window, nullptr, FALSE);
}

std::optional<std::pair<size_t, int>> MenuTracker::RowAt(POINTAPI screen) const {
    // Popups can overlap, so the search starts with the deepest. The result has three cases: a
    // row, -1 for a popup's frame, and no value for a point outside them all.
    for (size_t i = m_levels.size(); i-- > 0;) {
        const Level& l = m_levels[i];
        POINTAPI pt{screen.X - l.origin.X, screen.Y - l.origin.Y};
        if (!Contains({0, 0, l.layout.size.cx, l.layout.size.cy}, pt)) continue;
        for (size_t r = 0; r < l.layout.rows.size(); ++r)
            if (Contains(l.layout.rows[r].rect, pt)) return std::pair{i, int(r)};
        return std::pair{i, -1};
    }
    return std::nullopt;
}

void MenuTracker::OnMove(POINTAPI screen) {
    auto at = RowAt(screen);
    if (!at) return;
    auto [level, row] = *at;
    const Level& l = m_levels[level];
    const MenuItem* item = row >= 0 ? &FindMenu(l.menu)->items[l.layout.rows[size_t(row)].index] : nullptr;
    // A separator is treated like the frame: it clears the selection and closes deeper popups.
    if (item && !Selectable(*item)) row = -1, item = nullptr;
    if (row >= 0 && row != l.selected) m_armed = true;
    // While the pointer stays on the row whose submenu is already open, that submenu is left
    // alone; closing and opening it on each move would lose its state.
    bool reopen = row != l.selected || m_levels.size() == level + 1;
    Select(level, row);
    if (!reopen) return;
    CloseAbove(level + 1);
    if (item && item->submenu && item->Enabled()) {
        const RECT& r = m_levels[level].layout.rows[size_t(row)].rect;
        Open(item->submenu, {l.origin.X + r.Right, l.origin.Y + r.Top - kPopupFrame});
    }
}

void MenuTracker::OnRelease(POINTAPI screen) {
    auto at = RowAt(screen);
    // The release of the click that opened the menu arrives unarmed and must not pick an entry
    // that happens to lie under the pointer.
    if (!at || at->second < 0 || !m_armed) return;
    const Level& l = m_levels[at->first];
    const MenuItem& item = FindMenu(l.menu)->items[l.layout.rows[size_t(at->second)].index];
    // Releasing on a disabled entry or on one with a submenu leaves the menu open.
    if (Selectable(item) && item.Enabled() && !item.submenu) Finish(item.id);
}

void MenuTracker::OnKey(int vk) {
    // With no popup open the keys belong to the bar; without a bar there is nothing left to steer
    // and the menu ends.
    if (m_levels.empty()) return m_barWindow ? OnBarKey(vk) : Finish(0);
    size_t top = m_levels.size() - 1;
    Level& l = m_levels[top];
    Menu* m = FindMenu(l.menu);
    int rows = int(l.layout.rows.size());
    switch (vk) {
    case VK_ESCAPE:
        // Out of a menu the keyboard opened from the bar, the bar entry stays selected.
        if (top == 0 && !m_keyboard) return Finish(0);
        // At top 0 this leaves no levels, so the loop goes on and the next key goes to OnBarKey.
        CloseAbove(top);
        return;
    case VK_F10:
        return Finish(0);
    case VK_LEFT:
        if (top > 0) return CloseAbove(top);
        if (m_barWindow) MoveOnBar(-1, true);
        return;
    case VK_RIGHT:
        if (!OpenSubmenu(top) && m_barWindow) MoveOnBar(1, true);
        return;
    case VK_RETURN:
        if (l.selected >= 0) {
            const MenuItem& item = m->items[l.layout.rows[size_t(l.selected)].index];
            if (item.Enabled() && !item.submenu) return Finish(item.id);
            OpenSubmenu(top);
        }
        return;
    case VK_UP:
    case VK_DOWN:
        // Tries each row once, wrapping. With 4 rows, Up from row 0 gives (0 + 3) % 4 = 3, and
        // Down with no selection gives -1 + 1 = 0. With no rows the body never runs, so there is
        // no division by zero.
        for (int step = 1; step <= rows; ++step) {
            int row = ((l.selected < 0 ? (vk == VK_DOWN ? -1 : 0) : l.selected) +
                       (vk == VK_DOWN ? step : rows - step)) %
                      rows;
            if (Selectable(m->items[l.layout.rows[size_t(row)].index])) {
                Select(top, row);
                return;
            }
        }
        return;
    default: {
        if (IsAltKey(vk)) return Finish(0);
        // A mnemonic picks its entry, or opens its submenu.
        std::vector<size_t> shown;
        for (const ItemBox& row : l.layout.rows)
            shown.push_back(row.index);
        // Starting after the current row lets repeated presses walk through entries that share a
        // letter when they are disabled and so do not end the menu.
        const int found = FindMnemonic(*m, shown, l.selected, MnemonicKey(vk));
        if (found < 0) return;
        Select(top, found);
        const MenuItem& item = m->items[shown[size_t(found)]];
        if (item.Enabled() && !item.submenu) return Finish(item.id);
        OpenSubmenu(top);
        return;
    }
    }
}

bool MenuTracker::OnInput(const InputEvent& e) {
    switch (e.kind) {
    case InputEvent::Kind::MouseMove:
        OnMove(e.pos);
        break;
    case InputEvent::Kind::ButtonDown:
        // A press outside the popups dismisses the menu. One inside, even on the frame, arms the
        // release that follows.
        if (!RowAt(e.pos)) {
            Finish(0);
        } else {
            m_armed = true;
        }
        break;
    case InputEvent::Kind::ButtonUp:
        OnRelease(e.pos);
        break;
    case InputEvent::Kind::KeyDown:
        OnKey(e.vk);
        break;
    default:
        break;
    }
    // Events with no use here are reported as taken too, so they do not reach the windows below.
    return true;
}

void BeginMenuBarKeys(HWND hwnd, char mnemonic) {
    Window* w = Desktop::Get().Find(hwnd);
    Menu* m = w ? FindMenu(w->menu) : nullptr;
    if (!m) return;
    std::vector<size_t> shown;
    for (const ItemBox& box : LayOutMenuBar(*m, LayOutFrame(FrameInputOf(*w)).menuBar, MenuTextMeasure()))
        shown.push_back(box.index);
    if (shown.empty()) return;
    // Without a mnemonic the first shown entry is selected and its menu stays closed. A letter
    // that matches nothing leaves the bar untouched.
    const int found = mnemonic ? FindMnemonic(*m, shown, -1, mnemonic) : 0;
    if (found < 0) return;
    UINT id = MenuTracker::RunBar(hwnd, int(shown[size_t(found)]), mnemonic != 0);
    // Handlers ran during the loop and may have destroyed the window, so it is checked again
    // before the command is posted.
    if (id && IsWindow(hwnd)) PostMessageA(hwnd, WM_COMMAND, id, 0);
}

void BeginMenuBarTracking(HWND hwnd, POINTAPI screen) {
    Window* w = Desktop::Get().Find(hwnd);
    Menu* m = w ? FindMenu(w->menu) : nullptr;
    if (!m) return;
    POINTAPI origin = Desktop::Get().ScreenOrigin(hwnd);
    RECT bar = LayOutFrame(FrameInputOf(*w)).menuBar;
    for (const ItemBox& box : LayOutMenuBar(*m, bar, MenuTextMeasure())) {
        // The boxes are in window coordinates here, so the screen point is brought to them.
        if (!Contains(box.rect, {screen.X - origin.X, screen.Y - origin.Y})) continue;
        const MenuItem item = m->items[box.index];
        if (!item.Enabled()) return;
        // A command directly on the bar is posted at once, without a tracking loop.
        if (!item.submenu) {
            PostMessageA(hwnd, WM_COMMAND, item.id, 0);
            return;
        }
        UINT id = MenuTracker::Run(item.submenu, {origin.X + box.rect.Left, origin.Y + box.rect.Bottom}, hwnd,
                                   hwnd, int(box.index));
        if (id && IsWindow(hwnd)) PostMessageA(hwnd, WM_COMMAND, id, 0);
        return;
    }
}

} // namespace user

BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
    if (!user::FindMenu(menu) || !IsWindow(owner)) return FALSE;
    UINT id = user::MenuTracker::Run(menu, {x, y}, owner, 0, -1);
    // The caller asked for the id itself, so no WM_COMMAND is posted; 0 means nothing was picked.
    if (flags & TPM_RETURNCMD) return BOOL(id);
    if (id && !(flags & TPM_NONOTIFY)) PostMessageA(owner, WM_COMMAND, id, 0);
    return id ? TRUE : FALSE;
}

// Succeeds even when no menu is open. Popups close once the tracking loop regains control, not
// during this call.
BOOL EndMenu() {
    user::MenuTracker::Cancel();
    return TRUE;
}

BOOL GetMenuItemRect(HWND hwnd, HMENU menu, UINT position, RECT* rect) {
    if (!rect) return FALSE;
    // An open popup is tried first; the bar is searched only when `menu` is the one attached to
    // hwnd.
    if (user::MenuTracker::ItemRect(menu, position, rect)) return TRUE;
    user::Window* w = user::Desktop::Get().Find(hwnd);
    user::Menu* m = user::FindMenu(menu);
    if (!w || !m || w->menu != menu) return FALSE;
    POINTAPI origin = user::Desktop::Get().ScreenOrigin(hwnd);
    RECT bar = user::LayOutFrame(user::FrameInputOf(*w)).menuBar;
    for (const user::ItemBox& box : user::LayOutMenuBar(*m, bar, user::MenuTextMeasure()))
        if (box.index == position) {
            *rect = {box.rect.Left + origin.X, box.rect.Top + origin.Y, box.rect.Right + origin.X,
                     box.rect.Bottom + origin.Y};
            return TRUE;
        }
    return FALSE;
}
