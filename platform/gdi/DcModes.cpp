// The colours and modes a DC keeps, and what the device reports.
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Mix.h"
#include "platform/gdi/Objects.h"

#include <cstdlib>

namespace {

// One size serves every DC: GetDeviceCaps reports it for memory DCs too, whatever the size of
// their bitmap.
SIZE g_screen{1024, 768};

gdi::DeviceContext* Dc(HDC hdc) {
    return gdi::Objects::Get().dcs.Get(hdc);
}

// The value has its own type so that it is converted to the field's type, while the caller gets
// back the setting it replaced.
template <class T, class V> T Exchange(T& field, V value) {
    T previous = field;
    field = T(value);
    return previous;
}

} // namespace

COLORREF SetTextColor(HDC hdc, COLORREF color) {
    gdi::DeviceContext* dc = Dc(hdc);
    return dc ? Exchange(dc->textColor, color) : CLR_INVALID;
}

COLORREF SetBkColor(HDC hdc, COLORREF color) {
    gdi::DeviceContext* dc = Dc(hdc);
    return dc ? Exchange(dc->bkColor, color) : CLR_INVALID;
}

// A mode other than the two known ones leaves the DC unchanged and returns 0, which is neither
// TRANSPARENT nor OPAQUE.
int SetBkMode(HDC hdc, int mode) {
    gdi::DeviceContext* dc = Dc(hdc);
    return dc && (mode == TRANSPARENT || mode == OPAQUE) ? Exchange(dc->bkMode, mode) : 0;
}

// The check keeps unknown codes out of dc->rop2, which the paints later hand to ApplyRop2.
int SetROP2(HDC hdc, int mode) {
    gdi::DeviceContext* dc = Dc(hdc);
    return dc && gdi::IsRop2(mode) ? Exchange(dc->rop2, mode) : 0;
}

UINT SetTextAlign(HDC hdc, UINT align) {
    gdi::DeviceContext* dc = Dc(hdc);
    return dc ? Exchange(dc->textAlign, align) : GDI_ERROR;
}

COLORREF GetTextColor(HDC hdc) {
    gdi::DeviceContext* dc = Dc(hdc);
    return dc ? dc->textColor : CLR_INVALID;
}

COLORREF GetBkColor(HDC hdc) {
    gdi::DeviceContext* dc = Dc(hdc);
    return dc ? dc->bkColor : CLR_INVALID;
}

int GetBkMode(HDC hdc) {
    gdi::DeviceContext* dc = Dc(hdc);
    return dc ? dc->bkMode : 0;
}

int GetROP2(HDC hdc) {
    gdi::DeviceContext* dc = Dc(hdc);
    return dc ? dc->rop2 : 0;
}

UINT GetTextAlign(HDC hdc) {
    gdi::DeviceContext* dc = Dc(hdc);
    return dc ? dc->textAlign : GDI_ERROR;
}

int GetDeviceCaps(HDC hdc, int index) {
    if (!Dc(hdc)) return 0;
    switch (index) {
    case HORZRES:
        return g_screen.cx;
    case VERTRES:
        return g_screen.cy;
    case BITSPIXEL:
        return 32;
    case PLANES:
        return 1;
    case LOGPIXELSX:
    case LOGPIXELSY:
        return 96;
    default:
        return 0;
    }
}

// Rounds to nearest, with halves going away from zero: 5 * 1 / 2 gives (5 + 1) / 2 = 3, and -5 * 1
// / 2 gives -3. A zero divisor or an overflowing result returns -1, which is also a valid result,
// so callers cannot tell them apart.
int MulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    // The product of two 32-bit values always fits in 64 bits, so only the final quotient needs a
    // range check.
    const int64_t product = int64_t(a) * b;
    const int64_t magnitude = (std::llabs(product) + std::llabs(int64_t(c)) / 2) / std::llabs(int64_t(c));
    // The rounding works on magnitudes, so the sign is put back here, negative when product and
    // divisor differ in sign.
    const int64_t result = (product < 0) != (c < 0) ? -magnitude : magnitude;
    if (result > INT32_MAX || result < INT32_MIN) return -1;
    return int(result);
}

namespace gdi {

// Takes effect at the next GetDeviceCaps or ScreenSize call; the values are stored unchecked.
void SetScreenSize(int32_t width, int32_t height) {
    g_screen = SIZE{width, height};
}

SIZE ScreenSize() {
    return g_screen;
}

} // namespace gdi
