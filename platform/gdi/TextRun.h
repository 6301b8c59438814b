#pragma once
// One line of text laid out in one face. Run coordinates: u along the baseline from the
// start of the first cell, v down from the top of the cell.
#include "platform/gdi/FontFace.h"

#include <string_view>
#include <vector>

namespace gdi {

struct TextStyle {
    bool underline = false;
    bool strikeOut = false;
    const int* dx = nullptr;        // distance from each cell to the next; null: the advances
    std::vector<size_t> underlined; // characters underlined on their own (DrawText's '&')
};

struct TextRun {
    int32_t width = 0;  // the sum of the cell advances
    int32_t height = 0; // the cell height
    int32_t ascent = 0;
    std::vector<RECT> ink; // the pixels the text paints, run coordinates
};

[[nodiscard]] int32_t RunWidth(const FontFace& face, std::u16string_view text, const int* dx);
[[nodiscard]] TextRun LayOutRun(const FontFace& face, std::u16string_view text, const TextStyle& style);

} // namespace gdi
