#include "platform/ole/TextCompare.h"

namespace ole {

char16_t FoldCase(char16_t c) noexcept {
    if (c >= u'A' && c <= u'Z') return char16_t(c + 0x20);
    if (c < 0xC0) return c;
    if (c <= 0xDE && c != 0xD7) return char16_t(c + 0x20); // Latin-1 capitals, not the multiplication sign
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return char16_t(c + 0x20); // Greek
    if (c >= 0x400 && c <= 0x40F) return char16_t(c + 0x50);               // Cyrillic Ё, Є, І, Ї, Ў ...
    if (c >= 0x410 && c <= 0x42F) return char16_t(c + 0x20);               // Cyrillic А .. Я
    if (c >= 0x490 && c <= 0x4BF && c % 2 == 0) return char16_t(c + 1);    // Cyrillic Ґ and its neighbours
    return c;
}

std::u16string FoldCase(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& c : out)
        c = FoldCase(c);
    return out;
}

bool EqualsNoCase(std::u16string_view a, std::u16string_view b) noexcept {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (FoldCase(a[i]) != FoldCase(b[i])) return false;
    return true;
}

} // namespace ole
