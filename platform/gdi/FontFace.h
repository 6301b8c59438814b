#pragma once
// A font file at one pixel size, with its cell metrics and rendered glyphs.
//
// Glyphs are rendered by FreeType in monochrome with the font's hinting: every pixel is
// ink or not, which gives the crisp look of classic screen text and lets golden images
// be compared exactly.
#include "platform/gdi/GdiDefs.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace gdi {

struct Glyph {
    int32_t advance = 0; // whole pixels to the next pen position
    int32_t left = 0;    // ink box relative to the pen position on the baseline
    int32_t top = 0;     // rows above the baseline
    int32_t width = 0;
    int32_t rows = 0;
    std::vector<uint8_t> ink; // width * rows, 1 where the glyph paints
};

// Rows count from the top of the cell; the baseline lies below row ascent - 1.
struct CellMetrics {
    int32_t ppem = 0; // em height in pixels
    int32_t ascent = 0;
    int32_t descent = 0;
    int32_t aveCharWidth = 0;
    int32_t maxCharWidth = 0;
    int32_t underlineTop = 0;
    int32_t underlineThickness = 1;
    int32_t strikeTop = 0;
    int32_t strikeThickness = 1;
    [[nodiscard]] int32_t Height() const { return ascent + descent; }
};

class FontFace {
public:
    // The face a LOGFONT asks for (face name, height, weight, italic), shared by all
    // fonts that ask the same; null only when no font is installed.
    [[nodiscard]] static std::shared_ptr<const FontFace> ForLogFont(const LOGFONTA& logFont);

    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace();

    [[nodiscard]] const CellMetrics& Metrics() const { return m_metrics; }
    [[nodiscard]] const std::string& Family() const { return m_family; }
    [[nodiscard]] const Glyph& GlyphOf(char32_t code) const;

private:
    struct Impl;
    explicit FontFace(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> m_impl;
    CellMetrics m_metrics;
    std::string m_family;
    mutable std::unordered_map<char32_t, Glyph> m_glyphs;
};

// The em height for a LOGFONT height: < 0 the em height itself, > 0 the cell height (the
// largest size whose cell fits), 0 a 16-pixel cell. `cellHeight(ppem)` measures a size.
template <class CellHeight> [[nodiscard]] int32_t EmHeightFor(int32_t lfHeight, CellHeight cellHeight) {
    constexpr int32_t kMaxEm = 2048; // larger text would only exhaust memory
    if (lfHeight < 0) return lfHeight < -kMaxEm ? kMaxEm : -lfHeight;
    const int32_t cell = lfHeight == 0 ? 16 : (lfHeight > kMaxEm ? kMaxEm : lfHeight);
    int32_t ppem = cell;
    while (ppem > 1 && cellHeight(ppem) > cell)
        --ppem;
    return ppem;
}

} // namespace gdi
