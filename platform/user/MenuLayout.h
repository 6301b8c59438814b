#pragma once
// Where the entries of a menu bar and of a popup menu lie, as pure functions of the
// entries and a text measure. Hidden entries take no room.
#include "platform/user/Menu.h"

#include <functional>
#include <string_view>
#include <vector>

namespace user {

// Width and height of a caption as drawn ('&' prefixes do not count).
using MeasureText = std::function<SIZE(std::string_view)>;

constexpr int32_t kBarItemPadding = 6; // left and right of a bar caption
constexpr int32_t kPopupFrame = 3;     // raised edge and a pixel of menu colour
constexpr int32_t kPopupItemHeight = 17;
constexpr int32_t kPopupSeparatorHeight = 8;
constexpr int32_t kCheckColumn = 18; // check marks left of the captions
constexpr int32_t kArrowColumn = 16; // submenu arrows right of everything
constexpr int32_t kShortcutGap = 12;

struct ItemBox {
    size_t index = 0; // into Menu::items
    RECT rect;
};

// Bar entries left to right in `bar`; an entry that would pass the right edge is dropped.
[[nodiscard]] std::vector<ItemBox> LayOutMenuBar(const Menu& menu, const RECT& bar,
                                                 const MeasureText& measure);

struct PopupLayout {
    SIZE size;
    std::vector<ItemBox> rows; // popup-window coordinates
    int32_t shortcutX = 0;     // where shortcut texts start
};
[[nodiscard]] PopupLayout LayOutPopup(const Menu& menu, const MeasureText& measure);

// The caption without '&' prefixes ("&&" stays as one '&').
[[nodiscard]] std::string StripMnemonic(std::string_view caption);

} // namespace user
