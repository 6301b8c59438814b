#pragma once
// Splitting text at one character the way the runtime's Split does: n separators give
// n + 1 pieces, and the empty text gives no piece at all.
#include <string_view>
#include <vector>

namespace rgn {

[[nodiscard]] inline std::vector<std::u16string_view> SplitText(std::u16string_view text,
                                                                char16_t separator) {
    std::vector<std::u16string_view> pieces;
    if (text.empty()) return pieces;
    size_t begin = 0;
    for (size_t end; (end = text.find(separator, begin)) != std::u16string_view::npos; begin = end + 1)
        pieces.push_back(text.substr(begin, end - begin));
    pieces.push_back(text.substr(begin));
    return pieces;
}

} // namespace rgn
