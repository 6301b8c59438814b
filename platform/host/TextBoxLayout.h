#pragma once
// Where a one-line text box puts its text, as arithmetic on the widths of its
// characters, so that clicks, the caret and scrolling agree with what is drawn. Text
// coordinates run from the text's start; view coordinates from the text area's left
// edge. The caret is the one-pixel column at its boundary's x, so showing it after the
// last character takes one pixel more than the text's width.
#include <cstdint>
#include <span>
#include <vector>

namespace host {

enum class TextAlign : int16_t { Left = 0, Right = 1, Centre = 2 };

// The x of every boundary between characters: 0 first, the text's width last.
[[nodiscard]] std::vector<int32_t> PrefixWidths(std::span<const int32_t> charWidths);
// Where the text starts in a view `view` pixels wide: aligned while it fits (the caret
// included), else scrolled left by `scroll`.
[[nodiscard]] int32_t TextStart(int32_t textWidth, int32_t view, TextAlign alignment, int32_t scroll);
// The scroll that keeps the caret at caretX in view, moving as little as it can from
// `scroll`; 0 while the text fits.
[[nodiscard]] int32_t ScrollToShow(int32_t caretX, int32_t textWidth, int32_t view, int32_t scroll);
// The boundary nearest to x (text coordinates); the ends for points beyond them.
[[nodiscard]] int32_t BoundaryAt(std::span<const int32_t> prefix, int32_t x);

} // namespace host
