#pragma once
// The records behind menu handles. Internal to user/.
#include "platform/core/HandleTable.h"
#include "platform/user/UserDefs.h"

#include <string>
#include <vector>

namespace user {

struct MenuItem {
    UINT id = 0;
    HMENU submenu = 0;
    std::string caption;  // '&' marks the mnemonic
    std::string shortcut; // shown right-aligned: the part after a tab
    UINT flags = 0;       // MF_SEPARATOR, MF_CHECKED, MF_GRAYED, MF_DISABLED, MF_POPUP
    bool hidden = false;

    [[nodiscard]] bool Separator() const { return flags & MF_SEPARATOR; }
    [[nodiscard]] bool Enabled() const { return !(flags & (MF_GRAYED | MF_DISABLED)); }
};

struct Menu {
    bool popup = false;
    std::vector<MenuItem> items;
    HWND window = 0; // the window whose bar it is
};

[[nodiscard]] core::HandleTable<Menu>& Menus();
[[nodiscard]] Menu* FindMenu(HMENU menu);

} // namespace user
