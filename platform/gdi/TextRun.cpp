/*
 * Turns a line of text in one face into a width or into pixel rectangles. Both functions walk the
 * text by code point, so a surrogate pair fills one cell. A given dx therefore needs one entry per
 * code point, and the indexes in underlined count code points too.
 */
#include "platform/gdi/TextRun.h"

namespace gdi {
namespace {

// UTF-16 to code points; a lone surrogate stands for itself.
template <class Visit> void ForEachCodePoint(std::u16string_view text, Visit&& visit) {
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // D83D DE00 becomes 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, and the second unit is
        // skipped.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        visit(c);
    }
}

} // namespace

int32_t RunWidth(const FontFace& face, std::u16string_view text, const int* dx) {
    int32_t width = 0;
    size_t cell = 0;
    ForEachCodePoint(text, [&](char32_t c) { width += dx ? dx[cell++] : face.GlyphOf(c).advance; });
    return width;
}

TextRun LayOutRun(const FontFace& face, std::u16string_view text, const TextStyle& style) {
    const CellMetrics& m = face.Metrics();
    TextRun run;
    run.height = m.Height();
    run.ascent = m.ascent;
    int32_t pen = 0;
    size_t cell = 0;
    ForEachCodePoint(text, [&](char32_t c) {
        const Glyph& g = face.GlyphOf(c);
        for (int32_t y = 0; y < g.rows; ++y) {
            const uint8_t* row = g.ink.data() + size_t(y) * size_t(g.width);
            // The glyph's top counts up from the baseline: with ascent 12 and top 9 its first row
            // lands at v = 3.
            const int32_t v = m.ascent - g.top + y;
            for (int32_t x = 0; x < g.width;) {
                if (!row[x]) {
                    ++x;
                    continue;
                }
                // Neighbouring inked pixels of a row become one rectangle; ink 0 1 1 1 0 gives
                // columns 1 up to, not including, 4.
                const int32_t start = x;
                while (x < g.width && row[x])
                    ++x;
                run.ink.push_back(RECT{pen + g.left + start, v, pen + g.left + x, v + 1});
            }
        }
        const int32_t advance = style.dx ? style.dx[cell] : g.advance;
        for (size_t marked : style.underlined)
            if (marked == cell)
                run.ink.push_back(
                    RECT{pen, m.underlineTop, pen + advance, m.underlineTop + m.underlineThickness});
        pen += advance;
        ++cell;
    });
    run.width = pen;
    if (style.underline)
        run.ink.push_back(RECT{0, m.underlineTop, run.width, m.underlineTop + m.underlineThickness});
    if (style.strikeOut) run.ink.push_back(RECT{0, m.strikeTop, run.width, m.strikeTop + m.strikeThickness});
    return run;
}

} // namespace gdi
