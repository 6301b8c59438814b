#pragma once
// System colours (the classic scheme) and the translation of OLE colours to RGB.
#include "platform/gdi/GdiDefs.h"
#include "platform/ole/Types.h"

// The RGB value of a system colour; 0 for an index that names none.
[[nodiscard]] COLORREF GetSysColor(int index);

// A stock brush of a system colour, never to be deleted; 0 for an index that names none.
[[nodiscard]] HBRUSH GetSysColorBrush(int index);

// 0x800000xx system colours become RGB, plain RGB becomes palette-relative when a palette
// is given, palette entries and palette-relative colours pass unchanged; out may be null.
HRESULT OleTranslateColor(OLE_COLOR clr, HPALETTE hpal, COLORREF* out);

namespace gdi {

// Indices GetSysColor knows: 0 to 30.
[[nodiscard]] bool IsSysColorIndex(int index);

} // namespace gdi
