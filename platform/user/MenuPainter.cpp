/*
 * Draws popup menus and menu bars into a given DC and supplies the text measure their layout rests
 * on. A popup is painted from a layout made earlier, row by row over a filled background. A bar is
 * laid out afresh on each paint, with the same function the tracker uses for hit tests. Measuring
 * and drawing share one font, so the computed boxes fit the text.
 */
#include "platform/user/MenuPainter.h"

#include "platform/gdi/Gdi.h"
#include "platform/gdi/ScopedSelect.h"
#include "platform/user/Glyphs.h"
#include "platform/user/User.h"

#include <memory>

namespace user {

namespace {

HGDIOBJ MenuFont() {
    return GetStockObject(DEFAULT_GUI_FONT);
}

void DrawCaption(HDC hdc, const std::string& text, RECT r, UINT align, int color, bool enabled) {
    SetBkMode(hdc, TRANSPARENT);
    UINT format = DT_SINGLELINE | DT_VCENTER | align;
    // The order matters: the grey text goes on last and covers the highlight copy where the two
    // overlap. The caller's colour is replaced by grey here.
    if (!enabled) {
        // Disabled text is embossed: a highlight copy one pixel down-right under the grey.
        RECT shadow{r.Left + 1, r.Top + 1, r.Right + 1, r.Bottom + 1};
        SetTextColor(hdc, GetSysColor(COLOR_BTNHIGHLIGHT));
        DrawTextA(hdc, text.c_str(), -1, &shadow, format);
        color = COLOR_GRAYTEXT;
    }
    SetTextColor(hdc, GetSysColor(color));
    DrawTextA(hdc, text.c_str(), -1, &r, format);
}

} // namespace

MeasureText MenuTextMeasure() {
    struct MeasuringDC {
        HDC hdc = CreateCompatibleDC(0);
        ~MeasuringDC() { DeleteDC(hdc); }
    };
    // std::function needs a callable that can be copied, so the copies share one DC; it is deleted
    // when the last of them goes.
    auto dc = std::make_shared<MeasuringDC>();
    SelectObject(dc->hdc, MenuFont());
    return [dc](std::string_view text) {
        // The prefixes are taken out first because this call would count each '&' as a drawn
        // character.
        std::string plain = StripMnemonic(text);
        SIZE size;
        if (!GetTextExtentPoint32A(dc->hdc, plain.c_str(), int(plain.size()), &size)) return SIZE{};
        return size;
    };
}

void PaintPopupMenu(HDC hdc, const Menu& menu, const PopupLayout& layout, int selectedRow) {
    RECT all{0, 0, layout.size.cx, layout.size.cy};
    DrawEdge(hdc, &all, EDGE_RAISED, BF_RECT | BF_MIDDLE);
    FillSys(hdc, {2, 2, all.Right - 2, all.Bottom - 2}, COLOR_MENU);
    gdi::ScopedSelect font(hdc, MenuFont());
    for (size_t row = 0; row < layout.rows.size(); ++row) {
        const MenuItem& item = menu.items[layout.rows[row].index];
        const RECT& r = layout.rows[row].rect;
        if (item.Separator()) {
            // The two lines sit around the middle of the row: a separator 8 high with its top at
            // 20 gets the shadow at 23 and the highlight at 24.
            int32_t y = r.Top + (r.Bottom - r.Top) / 2 - 1;
            FillSys(hdc, {r.Left + 1, y, r.Right - 1, y + 1}, COLOR_BTNSHADOW);
            FillSys(hdc, {r.Left + 1, y + 1, r.Right - 1, y + 2}, COLOR_BTNHIGHLIGHT);
            continue;
        }
        bool selected = int(row) == selectedRow;
        int text = selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT;
        if (selected) FillSys(hdc, r, COLOR_HIGHLIGHT);
        // A disabled entry under the selection is drawn in flat grey, without the embossed
        // highlight copy.
        bool embossed = !item.Enabled() && !selected;
        if (!item.Enabled() && selected) text = COLOR_GRAYTEXT;
        if (item.flags & MF_CHECKED)
            DrawCheckGlyph(hdc, {r.Left, r.Top, r.Left + kCheckColumn, r.Bottom}, text);
        RECT caption{r.Left + kCheckColumn, r.Top, r.Right - kArrowColumn, r.Bottom};
        DrawCaption(hdc, item.caption, caption, DT_LEFT, text, !embossed);
        if (!item.shortcut.empty()) {
            RECT shortcut{layout.shortcutX, r.Top, r.Right - kArrowColumn, r.Bottom};
            // DT_NOPREFIX shows a '&' in a shortcut as it stands, while captions underline the
            // letter after it.
            DrawCaption(hdc, item.shortcut, shortcut, DT_LEFT | DT_NOPREFIX, text, !embossed);
        }
        if (item.submenu)
            DrawArrowGlyph(hdc, {r.Right - kArrowColumn, r.Top, r.Right, r.Bottom}, ArrowDirection::Right,
                           text);
    }
}

void PaintMenuBar(HDC hdc, const Menu& menu, const RECT& bar, int openItem) {
    FillSys(hdc, bar, COLOR_MENU);
    gdi::ScopedSelect font(hdc, MenuFont());
    for (const ItemBox& box : LayOutMenuBar(menu, bar, MenuTextMeasure())) {
        const MenuItem& item = menu.items[box.index];
        // openItem is an index into the menu's items, unlike selectedRow for popups, which counts
        // laid-out rows. The two differ once an entry is hidden.
        bool open = int(box.index) == openItem;
        if (open) FillSys(hdc, box.rect, COLOR_HIGHLIGHT);
        DrawCaption(hdc, item.caption, box.rect, DT_CENTER, open ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT,
                    item.Enabled() || open);
    }
}

} // namespace user
