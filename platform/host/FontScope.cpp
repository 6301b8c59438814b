/*
 * Measures and draws single lines of text with a font that exists only while a FontScope is alive.
 * Both functions turn the text into ANSI bytes first and pass the length of that string.
 */
#include "platform/host/FontScope.h"

#include "platform/core/CodePage.h"

namespace host {

FontScope::FontScope(HDC hdc, const StdFont& font)
    : m_font{font.CreateHandle()}, m_select(hdc, m_font.handle) {}

SIZE MeasureText(const StdFont& font, std::u16string_view text) {
    HDC dc = CreateCompatibleDC(0);
    SIZE size{};
    {
        // The inner block ends the scope before DeleteDC, so the old font is selected back while
        // the DC still exists.
        FontScope scope(dc, font);
        std::string ansi = core::WideToAnsi(text);
        GetTextExtentPoint32A(dc, ansi.c_str(), int(ansi.size()), &size);
    }
    DeleteDC(dc);
    return size;
}

void DrawTextLine(HDC hdc, const StdFont& font, COLORREF color, POINT at, const RECT& clip,
                  std::u16string_view text) {
    FontScope scope(hdc, font);
    int oldMode = SetBkMode(hdc, TRANSPARENT);
    COLORREF oldColor = SetTextColor(hdc, color);
    std::string ansi = core::WideToAnsi(text);
    ExtTextOutA(hdc, at.x, at.y, ETO_CLIPPED, &clip, ansi.c_str(), UINT(ansi.size()), nullptr);
    SetTextColor(hdc, oldColor);
    SetBkMode(hdc, oldMode);
}

} // namespace host
