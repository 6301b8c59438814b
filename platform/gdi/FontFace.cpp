/*
 * Finds the font file for a LOGFONTA, opens it with FreeType at a fitting pixel size, and renders
 * its characters as one-bit glyphs. ForLogFont matches the file, takes its units from UnitsOf,
 * settles the em height and only then looks for an existing face, since that height is part of the
 * cache key. GlyphOf renders a character when it is first asked for and keeps the result in the
 * face. The file units, the face cache and the list of recent faces are static and have no lock,
 * so calls must not overlap.
 */
#include "platform/gdi/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include "platform/core/CodePage.h"
#include "platform/gdi/FontMatch.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <optional>
#include <tuple>

namespace gdi {
namespace {

FT_Library Library() {
    // Initialised once on first use. A failure is kept as null, and ForLogFont then returns null
    // for every font.
    static FT_Library library = [] {
        FT_Library created = nullptr;
        return FT_Init_FreeType(&created) == 0 ? created : nullptr;
    }();
    return library;
}

// Font units to pixels at `ppem`, to nearest.
int32_t Scale(int64_t units, int32_t ppem, int32_t unitsPerEm) {
    // With 2048 units per em, 1854 units at 13 ppem come to 11.77 and round to 12. unitsPerEm must
    // not be zero.
    return int32_t(std::lround(double(units) * ppem / unitsPerEm));
}

struct VerticalUnits {
    // Both are distances from the baseline, so descent is positive downwards.
    int64_t ascent, descent;
};

// The cell the platform's text metrics use: the OS/2 table's Windows ascent and descent
// where the font has them.
VerticalUnits CellUnits(FT_Face face) {
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    // FreeType marks a missing OS/2 table with version 0xFFFF; a zero sum would give a cell
    // without height.
    if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0)
        return {os2->usWinAscent, os2->usWinDescent};
    // FreeType's descender is negative below the baseline, hence the sign change.
    return {face->ascender, -int64_t(face->descender)};
}

} // namespace

struct FontFace::Impl {
    FT_Face face = nullptr;
    bool emboldenGlyphs = false;
    bool slantGlyphs = false;
    // Closes the face on every early return of ForLogFont too; face is still null if opening
    // failed.
    ~Impl() {
        if (face) FT_Done_Face(face);
    }
};

FontFace::FontFace(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}

// Defined here because unique_ptr needs the complete Impl to delete it.
FontFace::~FontFace() = default;

namespace {

// What the em height of a file's faces depends on, read once per file: a caption
// measured per element per paint reopened the file every time, a quarter of a repaint.
struct FileUnits {
    int32_t unitsPerEm = 0;
    VerticalUnits cell{};
};

std::optional<FileUnits> UnitsOf(const FontFile& file) {
    // Failures are stored as well, so a file that could not be opened is not tried again.
    static std::map<std::pair<std::string, int>, std::optional<FileUnits>> known;
    const auto key = std::pair{file.path, file.index};
    if (auto found = known.find(key); found != known.end()) return found->second;
    std::optional<FileUnits> units;
    FT_Face face = nullptr;
    if (FT_New_Face(Library(), file.path.c_str(), file.index, &face) == 0) {
        // Fonts without outlines can report 0 units per em; the fallback keeps Scale from dividing
        // by zero.
        units = FileUnits{face->units_per_EM > 0 ? face->units_per_EM : 2048, CellUnits(face)};
        FT_Done_Face(face);
    }
    return known.emplace(key, units).first->second;
}

// The faces last asked for stay alive after their fonts are deleted, with their glyphs:
// text drawn through a font made for one call finds them again.
std::shared_ptr<const FontFace> KeptRecent(std::shared_ptr<const FontFace> face) {
    constexpr size_t kKept = 32;
    static std::deque<std::shared_ptr<const FontFace>> recent;
    // A face already listed moves to the front; otherwise a full list drops its last, least
    // recently used entry, so there are never more than 32.
    const auto at = std::find(recent.begin(), recent.end(), face);
    if (at != recent.end())
        recent.erase(at);
    else if (recent.size() == kKept)
        recent.pop_back();
    recent.push_front(face);
    return face;
}

} // namespace

std::shared_ptr<const FontFace> FontFace::ForLogFont(const LOGFONTA& logFont) {
    const bool bold = logFont.lfWeight >= 600, italic = logFont.lfItalic != 0;
    // Face names are ANSI text; fontconfig speaks UTF-8.
    const std::string family = core::WideToUtf8(core::AnsiToWide(logFont.lfFaceName));
    const FontFile file = MatchFontFile(family, bold, italic);
    if (file.path.empty() || !Library()) return nullptr;
    const std::optional<FileUnits> units = UnitsOf(file);
    if (!units) return nullptr;
    const int32_t upem = units->unitsPerEm;
    const VerticalUnits cell = units->cell;
    // Rounds the two parts separately, as the metrics below do. With 1854 and 434 units of 2048 at
    // 12 ppem this gives 11 + 3 = 14, while scaling the sum would give 13.
    auto cellHeight = [&](int32_t ppem) {
        return Scale(cell.ascent, ppem, upem) + Scale(cell.descent, ppem, upem);
    };
    const int32_t ppem = EmHeightFor(logFont.lfHeight, cellHeight);

    // The weak pointers let a face die once no font and no recent entry holds it. Heights that
    // lead to the same ppem share one face.
    static std::map<std::tuple<std::string, int, int32_t, bool, bool>, std::weak_ptr<const FontFace>> cache;
    const auto key = std::tuple{file.path, file.index, ppem, bold, italic};
    if (auto shared = cache[key].lock()) return KeptRecent(std::move(shared));

    auto impl = std::make_unique<Impl>();
    if (FT_New_Face(Library(), file.path.c_str(), file.index, &impl->face) != 0) return nullptr;
    FT_Face face = impl->face;
    if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(ppem)) != 0) return nullptr;
    // Styles are synthesised only where the matched file lacks them, or a bold file would be
    // thickened twice.
    impl->emboldenGlyphs = bold && !file.bold;
    impl->slantGlyphs = italic && !file.italic;

    CellMetrics m;
    m.ppem = ppem;
    m.ascent = Scale(cell.ascent, ppem, upem);
    m.descent = Scale(cell.descent, ppem, upem);
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    m.aveCharWidth = std::max(1, os2 ? Scale(os2->xAvgCharWidth, ppem, upem) : ppem / 2);
    m.maxCharWidth = std::max(1, Scale(face->max_advance_width, ppem, upem));
    m.underlineThickness = std::max(1, Scale(face->underline_thickness, ppem, upem));
    // Measured from the top of the cell. FreeType's position is negative below the baseline, so it
    // is negated: ascent 12, distance 1 and thickness 1 give 12 + 1 - 0 = 13. The min keeps the
    // line inside the cell.
    m.underlineTop = std::min(m.ascent + std::max(1, Scale(-face->underline_position, ppem, upem)) -
                                  m.underlineThickness / 2,
                              m.Height() - m.underlineThickness);
    m.strikeThickness = std::max(1, os2 ? Scale(os2->yStrikeoutSize, ppem, upem) : m.underlineThickness);
    // Without an OS/2 table the line sits a third of the ascent above the baseline: ascent 12
    // gives row 8.
    m.strikeTop = m.ascent - (os2 ? Scale(os2->yStrikeoutPosition, ppem, upem) : m.ascent / 3);
    if (bold && !file.bold) ++m.maxCharWidth;

    std::shared_ptr<FontFace> created(new FontFace(std::move(impl)));
    created->m_metrics = m;
    created->m_family = file.family;
    cache[key] = created;
    return KeptRecent(std::move(created));
}

// A character that fails to load is cached as an empty glyph and not retried. One the font lacks
// has index 0 and draws the font's missing-glyph shape.
const Glyph& FontFace::GlyphOf(char32_t code) const {
    auto cached = m_glyphs.find(code);
    if (cached != m_glyphs.end()) return cached->second;
    Glyph glyph;
    FT_Face face = m_impl->face;
    const FT_UInt index = FT_Get_Char_Index(face, code);
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_MONO) == 0) {
        FT_GlyphSlot slot = face->glyph;
        // Both changes work on the outline, so they must precede rendering, and the advance is
        // read after them because emboldening can widen it.
        if (m_impl->emboldenGlyphs) FT_GlyphSlot_Embolden(slot);
        if (m_impl->slantGlyphs) FT_GlyphSlot_Oblique(slot);
        // Advances are in 64ths of a pixel; adding 32 rounds to nearest, so 480 (7.5 pixels)
        // becomes 8.
        glyph.advance = int32_t((slot->advance.x + 32) >> 6);
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) == 0 &&
            slot->bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
            const FT_Bitmap& bitmap = slot->bitmap;
            glyph.left = slot->bitmap_left;
            glyph.top = slot->bitmap_top;
            glyph.width = int32_t(bitmap.width);
            glyph.rows = int32_t(bitmap.rows);
            // The slot is reused by the next load, so the ink is copied out, one byte per pixel.
            glyph.ink.resize(size_t(glyph.width) * size_t(glyph.rows));
            for (int32_t y = 0; y < glyph.rows; ++y) {
                // Pitch is the byte step between rows, padding included, and can be negative, so
                // the offset is signed.
                const unsigned char* row = bitmap.buffer + ptrdiff_t(y) * bitmap.pitch;
                // The leftmost pixel is the highest bit: x = 10 reads byte 1, shifted right by 5.
                for (int32_t x = 0; x < glyph.width; ++x)
                    glyph.ink[size_t(y) * size_t(glyph.width) + size_t(x)] =
                        (row[x >> 3] >> (7 - (x & 7))) & 1;
            }
        }
    }
    return m_glyphs.emplace(code, std::move(glyph)).first->second;
}

} // namespace gdi
