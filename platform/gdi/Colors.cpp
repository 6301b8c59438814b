#include "platform/gdi/Colors.h"

#include "platform/gdi/Objects.h"

#include <array>

namespace gdi {
namespace {

constexpr int kSysColorCount = 31;

// The scheme the 95/98/NT 4 generation shipped. Indices it has no entry for take the
// colour of the entry they stand for: 25 the value reported for it, 29 (menu
// highlight) that of COLOR_HIGHLIGHT, 30 (menu bar) that of COLOR_MENU.
constexpr std::array<COLORREF, kSysColorCount> kClassicColors = {
    RGB(192, 192, 192), RGB(0, 128, 128),   RGB(0, 0, 128),     RGB(128, 128, 128), RGB(192, 192, 192),
    RGB(255, 255, 255), RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(255, 255, 255),
    RGB(192, 192, 192), RGB(192, 192, 192), RGB(128, 128, 128), RGB(0, 0, 128),     RGB(255, 255, 255),
    RGB(192, 192, 192), RGB(128, 128, 128), RGB(128, 128, 128), RGB(0, 0, 0),       RGB(192, 192, 192),
    RGB(255, 255, 255), RGB(0, 0, 0),       RGB(192, 192, 192), RGB(0, 0, 0),       RGB(255, 255, 225),
    RGB(180, 180, 180), RGB(0, 0, 255),     RGB(16, 132, 208),  RGB(181, 181, 181), RGB(0, 0, 128),
    RGB(192, 192, 192),
};

} // namespace

bool IsSysColorIndex(int index) {
    return index >= 0 && index < kSysColorCount;
}

} // namespace gdi

COLORREF GetSysColor(int index) {
    return gdi::IsSysColorIndex(index) ? gdi::kClassicColors[index] : 0;
}

HBRUSH GetSysColorBrush(int index) {
    return gdi::IsSysColorIndex(index) ? gdi::Objects::Get().SysColorBrush(index) : 0;
}

HRESULT OleTranslateColor(OLE_COLOR clr, HPALETTE hpal, COLORREF* out) {
    COLORREF result = clr;
    switch (clr >> 24) {
    case 0x80: {
        // Bits 8..23 must be clear: only the low byte names the system colour.
        int index = int(clr & 0xFFFFFF);
        if (!gdi::IsSysColorIndex(index)) return E_INVALIDARG;
        result = GetSysColor(index);
        break;
    }
    case 0x01:
        // NOTE: the platform has no palette objects, so a palette handed in is taken as
        // the 256-entry palette a true-colour display implies.
        if (hpal != 0 && (clr & 0xFFFF) > 0xFF) return E_INVALIDARG;
        break;
    case 0x02:
        break;
    case 0x00:
        if (hpal != 0) result = clr | 0x02000000;
        break;
    default:
        return E_INVALIDARG;
    }
    if (out) *out = result;
    return S_OK;
}
