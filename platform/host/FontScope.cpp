#include "platform/host/FontScope.h"

#include "platform/core/CodePage.h"

namespace host {

FontScope::FontScope(HDC hdc, const StdFont& font)
    : m_font{font.CreateHandle()}, m_select(hdc, m_font.handle) {}

SIZE MeasureText(const StdFont& font, std::u16string_view text) {
    HDC dc = CreateCompatibleDC(0);
    SIZE size{};
    {
        FontScope scope(dc, font);
        std::string ansi = core::WideToAnsi(text);
        GetTextExtentPoint32A(dc, ansi.c_str(), int(ansi.size()), &size);
    }
    DeleteDC(dc);
    return size;
}

} // namespace host
