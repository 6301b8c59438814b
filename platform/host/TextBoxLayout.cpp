/*
 * Computes text position, scroll and hit-testing for one line from character widths, without
 * touching a window. PrefixWidths supplies the boundaries that BoundaryAt searches; ScrollToShow
 * picks the scroll that TextStart applies once the text no longer fits. Both use Fits, so they
 * switch to scrolling at the same width.
 */
#include "platform/host/TextBoxLayout.h"

#include <algorithm>

namespace host {

namespace {

bool Fits(int32_t textWidth, int32_t view) {
    return textWidth + 1 <= view;
}

} // namespace

std::vector<int32_t> PrefixWidths(std::span<const int32_t> charWidths) {
    std::vector<int32_t> prefix(charWidths.size() + 1, 0);
    for (size_t i = 0; i < charWidths.size(); ++i)
        prefix[i + 1] = prefix[i] + charWidths[i];
    return prefix;
}

int32_t TextStart(int32_t textWidth, int32_t view, TextAlign alignment, int32_t scroll) {
    if (!Fits(textWidth, view)) return -scroll;
    switch (alignment) {
    case TextAlign::Right:
        // Leaves the last column for the caret: a 40-pixel text in a view of 100 starts at 59 and
        // its end caret is at 99.
        return view - 1 - textWidth;
    case TextAlign::Centre:
        return (view - textWidth) / 2;
    default:
        return 0;
    }
}

int32_t ScrollToShow(int32_t caretX, int32_t textWidth, int32_t view, int32_t scroll) {
    if (Fits(textWidth, view)) return 0;
    int32_t last = textWidth + 1 - view; // the text's end (and the caret after it) at the right edge
    scroll = std::clamp(scroll, 0, last);
    if (caretX < scroll) return caretX;
    // Scrolls just far enough to put the caret in the last column: caret 150 in a view of 100
    // gives 51.
    if (caretX + 1 > scroll + view) return caretX + 1 - view;
    return scroll;
}

int32_t BoundaryAt(std::span<const int32_t> prefix, int32_t x) {
    if (prefix.empty()) return 0;
    // Needs ascending boundaries. With {0, 5, 12}, x = 8 gives boundary 1 (3 against 4) and x = 9
    // gives 2; a tie goes right.
    auto after = std::lower_bound(prefix.begin(), prefix.end(), x);
    if (after == prefix.begin()) return 0;
    if (after == prefix.end()) return int32_t(prefix.size() - 1);
    int32_t i = int32_t(after - prefix.begin());
    // Nearer the left boundary of the character under x: there.
    return x - prefix[size_t(i - 1)] < prefix[size_t(i)] - x ? i - 1 : i;
}

} // namespace host
