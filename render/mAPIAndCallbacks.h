#pragma once
// The drawing helpers every drawing routine of the region control shares: an OLE colour
// as an RGB value for the text and background colour calls, the control's font as a
// LOGFONT for a device context, and the hover hit test of the Tools window and the spin
// control.
#include "platform/gdi/GdiDefs.h"
#include "platform/host/StdFont.h"
#include "platform/ole/Types.h"

#include <cstdint>

namespace rgn {

// The RGB value OleTranslateColor gives, or -1 when the colour cannot be translated
// (GDI then gets 0xFFFFFFFF unchanged).
[[nodiscard]] int32_t TranslateColor(OLE_COLOR clr, HPALETTE hpal = 0);

// The font as GDI makes it for hDC: height -MulDiv(points rounded, LOGPIXELSY, 72), weight
// 700 or 400, the style flags and character set, the face in the ANSI code page cut to
// 31 bytes; every other field 0.
void FontToLogFont(const host::StdFont& font, HDC hDC, LOGFONTA& logFont);

// True when x, y lies in rect with every edge included, the right and bottom ones too:
// a hover stays on while the cursor rests on the last pixel row or column past it.
[[nodiscard]] constexpr bool PointInRect(const RECT& rect, int32_t x, int32_t y) {
    return rect.Left <= x && x <= rect.Right && rect.Top <= y && y <= rect.Bottom;
}

} // namespace rgn
