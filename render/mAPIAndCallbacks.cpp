/*
 * Converts OLE colours to RGB values, and fonts to LOGFONTs at the device context's vertical
 * resolution, for the drawing code.
 */
#include "render/mAPIAndCallbacks.h"

#include "platform/gdi/Gdi.h"

namespace rgn {

int32_t TranslateColor(OLE_COLOR clr, HPALETTE hpal) {
    COLORREF rgb = 0;
    if (OleTranslateColor(clr, hpal, &rgb) != S_OK) return -1;
    return static_cast<int32_t>(rgb);
}

void FontToLogFont(const host::StdFont& font, HDC hDC, LOGFONTA& logFont) {
    logFont = font.ToLogFont(GetDeviceCaps(hDC, LOGPIXELSY));
}

} // namespace rgn
