#pragma once
// How menu bars and popup menus look. Internal to user/.
#include "platform/user/MenuLayout.h"

namespace user {

// Measures captions in the menu font.
[[nodiscard]] MeasureText MenuTextMeasure();
void PaintPopupMenu(HDC hdc, const Menu& menu, const PopupLayout& layout, int selectedRow);
// `bar` in the DC's coordinates; openItem is the index of the entry shown open, or -1.
void PaintMenuBar(HDC hdc, const Menu& menu, const RECT& bar, int openItem);

} // namespace user
