/*
 * Computes the boxes of bar and popup entries from their texts alone, so that painting and hit
 * testing can each ask for the same geometry; each box keeps its entry's index in the menu.
 */
#include "platform/user/MenuLayout.h"

#include <algorithm>

namespace user {

std::string StripMnemonic(std::string_view caption) {
    std::string out;
    for (size_t i = 0; i < caption.size(); ++i) {
        // The character after a '&' is copied without being looked at, so "Save && E&xit" becomes
        // "Save & Exit". A '&' at the very end is dropped.
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        else if (caption[i] == '&')
            continue;
        out += caption[i];
    }
    return out;
}

std::vector<ItemBox> LayOutMenuBar(const Menu& menu, const RECT& bar, const MeasureText& measure) {
    std::vector<ItemBox> boxes;
    int32_t x = bar.Left;
    for (size_t i = 0; i < menu.items.size(); ++i) {
        const MenuItem& item = menu.items[i];
        if (item.hidden || item.Separator()) continue;
        int32_t width = measure(item.caption).cx + 2 * kBarItemPadding;
        // Stopping here also drops the later entries, even one narrow enough to fit, so the bar
        // never shows an entry out of order.
        if (x + width > bar.Right) break;
        boxes.push_back({i, {x, bar.Top, x + width, bar.Bottom}});
        x += width;
    }
    return boxes;
}

PopupLayout LayOutPopup(const Menu& menu, const MeasureText& measure) {
    PopupLayout layout;
    int32_t captions = 0, shortcuts = 0;
    for (const MenuItem& item : menu.items) {
        if (item.hidden || item.Separator()) continue;
        captions = std::max(captions, measure(item.caption).cx);
        if (!item.shortcut.empty()) shortcuts = std::max(shortcuts, measure(item.shortcut).cx);
    }
    // With the widest caption at 50 and the widest shortcut at 30, shortcuts start at 3 + 18 + 50
    // + 12 = 83 and the width is 3 + 18 + 50 + 42 + 16 + 3 = 132. Without shortcuts the gap is
    // left out of the width.
    layout.shortcutX = kPopupFrame + kCheckColumn + captions + kShortcutGap;
    int32_t width = kPopupFrame + kCheckColumn + captions + (shortcuts ? kShortcutGap + shortcuts : 0) +
                    kArrowColumn + kPopupFrame;
    int32_t y = kPopupFrame;
    for (size_t i = 0; i < menu.items.size(); ++i) {
        const MenuItem& item = menu.items[i];
        if (item.hidden) continue;
        int32_t h = item.Separator() ? kPopupSeparatorHeight : kPopupItemHeight;
        layout.rows.push_back({i, {kPopupFrame, y, width - kPopupFrame, y + h}});
        y += h;
    }
    // y already includes the top frame, so only the bottom one is added: item, separator, item
    // gives 3 + 17 + 8 + 17 + 3 = 48.
    layout.size = {width, y + kPopupFrame};
    return layout;
}

} // namespace user
