// Menu handles and their entries.
#include "platform/user/Desktop.h"
#include "platform/user/Menu.h"
#include "platform/user/User.h"
#include "platform/user/WindowOps.h"

#include <algorithm>
#include <cstring>

namespace user {

// The table is built on first use, so callers do not depend on the order in which globals are
// initialised.
core::HandleTable<Menu>& Menus() {
    static core::HandleTable<Menu> menus{core::HandleKind::Menu};
    return menus;
}

Menu* FindMenu(HMENU menu) {
    return Menus().Get(menu);
}

void DestroyMenuOfWindow(HWND hwnd) {
    Window* w = Desktop::Get().Find(hwnd);
    // Child windows are passed over, just as SetMenu and GetMenu refuse them.
    if (w && w->menu && !(w->style & WS_CHILD)) DestroyMenu(w->menu);
}

size_t LiveMenuCount() {
    return Menus().LiveCount();
}

} // namespace user

namespace {

using user::FindMenu;
using user::Menu;
using user::MenuItem;

HMENU Create(bool popup) {
    Menu m;
    m.popup = popup;
    // A failed add gives 0, the value that stands for no menu.
    return user::Menus().Add(std::move(m)).value_or(0);
}

// The entry a position or command names; submenus are searched by command.
MenuItem* Locate(HMENU menu, UINT item, UINT flags, HMENU* owner = nullptr) {
    Menu* m = FindMenu(menu);
    if (!m) return nullptr;
    // Positions refer to this menu alone and count hidden entries as well.
    if (flags & MF_BYPOSITION) {
        if (item >= m->items.size()) return nullptr;
        if (owner) *owner = menu;
        return &m->items[item];
    }
    for (MenuItem& entry : m->items) {
        // Commands are searched depth first, and the first match wins. `owner` receives the menu
        // that directly holds the entry, perhaps a submenu, which callers need for erasing or
        // redrawing.
        if (!entry.submenu && !entry.Separator() && entry.id == item) {
            if (owner) *owner = menu;
            return &entry;
        }
        if (entry.submenu)
            if (MenuItem* found = Locate(entry.submenu, item, flags, owner)) return found;
    }
    return nullptr;
}

bool Fill(MenuItem& entry, UINT flags, UINT_PTR idOrSubmenu, const char* caption) {
    entry.flags = flags & (MF_SEPARATOR | MF_CHECKED | MF_GRAYED | MF_DISABLED | MF_POPUP);
    // With MF_POPUP the argument is a menu handle and must name a live menu; otherwise it is the
    // command id. One of the two fields is always left at 0.
    if (flags & MF_POPUP) {
        if (!FindMenu(HMENU(idOrSubmenu))) return false;
        entry.submenu = HMENU(idOrSubmenu);
        entry.id = 0;
    } else {
        entry.submenu = 0;
        entry.id = UINT(idOrSubmenu);
    }
    std::string text = (caption && !(flags & MF_SEPARATOR)) ? caption : "";
    // "Open\tCtrl+O" splits into "Open" and "Ctrl+O". Without a tab, npos as the length takes the
    // whole text as caption.
    size_t tab = text.find('\t');
    entry.caption = text.substr(0, tab);
    entry.shortcut = tab == std::string::npos ? "" : text.substr(tab + 1);
    return true;
}

void Changed(HMENU menu) {
    // Only a menu attached to a window by SetMenu has this link. Others need no redraw here, as a
    // popup is laid out when it opens.
    if (Menu* m = FindMenu(menu); m && m->window) DrawMenuBar(m->window);
}

} // namespace

HMENU CreateMenu() {
    return Create(false);
}
HMENU CreatePopupMenu() {
    return Create(true);
}

BOOL DestroyMenu(HMENU menu) {
    // The menu leaves the table before its submenus are destroyed, so a menu reachable from itself
    // is not found a second time and the recursion ends.
    auto removed = user::Menus().Remove(menu);
    if (!removed) return FALSE;
    for (const MenuItem& entry : removed->items)
        if (entry.submenu) DestroyMenu(entry.submenu);
    // The window must not keep a dead handle. Its frame is worked out again because the bar is
    // gone.
    if (user::Window* w = user::Desktop::Get().Find(removed->window); w && w->menu == menu) {
        w->menu = 0;
        user::FrameChanged(removed->window);
    }
    return TRUE;
}

BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR idOrSubmenu, const char* caption) {
    Menu* m = FindMenu(menu);
    if (!m) return FALSE;
    return InsertMenuA(menu, UINT(m->items.size()), flags | MF_BYPOSITION, idOrSubmenu, caption);
}

BOOL InsertMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR idOrSubmenu, const char* caption) {
    Menu* m = FindMenu(menu);
    if (!m) return FALSE;
    MenuItem entry;
    // The entry is filled before anything is inserted, so a bad submenu handle leaves the menu as
    // it was.
    if (!Fill(entry, flags, idOrSubmenu, caption)) return FALSE;
    size_t at = m->items.size();
    if (flags & MF_BYPOSITION) {
        // A position past the end appends: 9 in a menu of 5 entries becomes 5.
        at = std::min<size_t>(position, m->items.size());
    } else {
        // Only this menu is searched, not its submenus. An id that is not found gives the end, so
        // the new entry is appended.
        auto it = std::find_if(m->items.begin(), m->items.end(),
                               [&](const MenuItem& e) { return !e.submenu && e.id == position; });
        at = size_t(it - m->items.begin());
    }
    m->items.insert(m->items.begin() + ptrdiff_t(at), std::move(entry));
    Changed(menu);
    return TRUE;
}

BOOL ModifyMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR idOrSubmenu, const char* caption) {
    HMENU owner = 0;
    MenuItem* entry = Locate(menu, position, flags, &owner);
    if (!entry) return FALSE;
    bool hidden = entry->hidden;
    if (!Fill(*entry, flags, idOrSubmenu, caption)) return FALSE;
    entry->hidden = hidden;
    Changed(owner);
    return TRUE;
}

BOOL RemoveMenu(HMENU menu, UINT position, UINT flags) {
    HMENU owner = 0;
    MenuItem* entry = Locate(menu, position, flags, &owner);
    if (!entry) return FALSE;
    Menu* m = FindMenu(owner);
    // The pointer from Locate lies inside the owner's vector, so the difference is the entry's
    // index. A submenu is only detached; its handle stays valid for the caller.
    m->items.erase(m->items.begin() + (entry - m->items.data()));
    Changed(owner);
    return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) {
    MenuItem* entry = Locate(menu, position, flags);
    if (!entry) return FALSE;
    // Read before the removal, since erasing the entry leaves `entry` pointing at something else.
    HMENU submenu = entry->submenu;
    if (!RemoveMenu(menu, position, flags)) return FALSE;
    if (submenu) DestroyMenu(submenu);
    return TRUE;
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags) {
    MenuItem* entry = Locate(menu, item, flags);
    // Returning -1 keeps a missing entry apart from one that was unchecked, which gives 0.
    if (!entry) return DWORD(-1);
    DWORD previous = entry->flags & MF_CHECKED;
    // Only the check bit is replaced. No redraw is asked for, as bar entries are painted without
    // check marks.
    entry->flags = (entry->flags & ~MF_CHECKED) | (flags & MF_CHECKED);
    return previous;
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags) {
    HMENU owner = 0;
    MenuItem* entry = Locate(menu, item, flags, &owner);
    if (!entry) return -1;
    BOOL previous = BOOL(entry->flags & (MF_GRAYED | MF_DISABLED));
    // Both bits are replaced together, so flags with neither of them enable the entry.
    entry->flags = (entry->flags & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
    Changed(owner);
    return previous;
}

int ShowMenuItem(HMENU menu, UINT item, UINT flags, BOOL visible) {
    HMENU owner = 0;
    MenuItem* entry = Locate(menu, item, flags, &owner);
    if (!entry) return -1;
    int previous = entry->hidden ? FALSE : TRUE;
    // The entry keeps its position in the menu and can still be found by id; only the layout
    // leaves it out.
    entry->hidden = !visible;
    Changed(owner);
    return previous;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
    MenuItem* entry = Locate(menu, item, flags);
    if (!entry) return kMenuNoEntry;
    UINT state = entry->flags & (MF_SEPARATOR | MF_CHECKED | MF_GRAYED | MF_DISABLED | MF_POPUP);
    // The count is capped to fit the byte: 3 entries add 0x300, and 300 entries add 0xFF00.
    if (entry->submenu) {
        // A submenu's entry count goes in the high byte.
        state |= UINT(std::min<size_t>(FindMenu(entry->submenu)->items.size(), 0xFF)) << 8;
    }
    return state;
}

int GetMenuItemCount(HMENU menu) {
    Menu* m = FindMenu(menu);
    return m ? int(m->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
    Menu* m = FindMenu(menu);
    if (!m || position < 0 || size_t(position) >= m->items.size()) return kMenuNoEntry;
    const MenuItem& entry = m->items[size_t(position)];
    // An entry with a submenu has no command of its own, so it answers like a missing one.
    return entry.submenu ? kMenuNoEntry : entry.id;
}

HMENU GetSubMenu(HMENU menu, int position) {
    Menu* m = FindMenu(menu);
    if (!m || position < 0 || size_t(position) >= m->items.size()) return 0;
    return m->items[size_t(position)].submenu;
}

int GetMenuStringA(HMENU menu, UINT item, char* buffer, int size, UINT flags) {
    MenuItem* entry = Locate(menu, item, flags);
    if (!entry) return 0;
    std::string text = entry->shortcut.empty() ? entry->caption : entry->caption + "\t" + entry->shortcut;
    // Without a buffer the call returns the full length, not counting the terminating zero.
    if (!buffer || size <= 0) return int(text.size());
    // One byte is kept for the terminator: "Open\tCtrl+O" has 11 characters, and a buffer of 8
    // receives 7 and the zero.
    int n = std::min<int>(int(text.size()), size - 1);
    std::memcpy(buffer, text.data(), size_t(n));
    buffer[n] = 0;
    return n;
}

BOOL SetMenu(HWND hwnd, HMENU menu) {
    user::Window* w = user::Desktop::Get().Find(hwnd);
    if (!w || (w->style & WS_CHILD) || (menu && !FindMenu(menu))) return FALSE;
    // The old link is cleared before the new one is set, so attaching the same menu again still
    // ends with the link in place. The old menu is detached, not destroyed.
    if (Menu* old = FindMenu(w->menu)) old->window = 0;
    w->menu = menu;
    if (Menu* m = FindMenu(menu)) m->window = hwnd;
    user::FrameChanged(hwnd);
    return TRUE;
}

HMENU GetMenu(HWND hwnd) {
    user::Window* w = user::Desktop::Get().Find(hwnd);
    return w && !(w->style & WS_CHILD) ? w->menu : 0;
}

BOOL DrawMenuBar(HWND hwnd) {
    if (!user::Desktop::Get().Find(hwnd)) return FALSE;
    // Nothing is drawn here; the frame is only marked for a later repaint.
    user::MarkFrameDirty(hwnd);
    return TRUE;
}
