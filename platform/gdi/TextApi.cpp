// Text output and measurement. Text is never mixed (no ROP2): ink takes the text colour,
// cells the background colour in OPAQUE mode.
#include "platform/core/CodePage.h"
#include "platform/gdi/Canvas.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Stroke.h"
#include "platform/gdi/TextRun.h"

#include <algorithm>
#include <cstring>

using gdi::Canvas;
using gdi::Region;

namespace {

// ExtTextOutA refuses a longer text, while DrawTextA cuts it to this length.
constexpr UINT kMaxTextLength = 8192;

// Loads the face on first use and keeps it in the font object, so later calls with that font reuse
// it. Returns null when the DC's font handle finds no font or no face could be made; a failed load
// is not remembered, so the next call tries again.
const gdi::FontFace* FaceOf(const gdi::DeviceContext& dc) {
    gdi::Font* font = gdi::Objects::Get().fonts.Get(dc.font);
    if (!font) return nullptr;
    if (!font->face) font->face = gdi::FontFace::ForLogFont(font->logFont);
    return font->face.get();
}

// Dereferences the font without a check, so call it after FaceOf has returned a face for the same
// DC, as the functions below do.
const LOGFONTA& LogFontOf(const gdi::DeviceContext& dc) {
    return gdi::Objects::Get().fonts.Get(dc.font)->logFont;
}

// Quarter turns counter-clockwise: text is set at 0, 900, 1800 or 2700 tenths of a
// degree, other escapements taking the nearest of them.
int QuarterTurns(LONG escapement) {
    // The double modulo brings negative angles into 0..3599: -900 becomes 2700, three turns. The
    // last % 4 folds angles just below a full circle back to zero: (3200 + 450) / 900 is 4, hence
    // 0.
    const LONG e = ((escapement % 3600) + 3600) % 3600;
    return int(((e + 450) / 900) % 4);
}

// Where a run's box lands in DC coordinates when the run's point (refU, refV) is put at
// (x, y) and the run is turned by `turns` quarter turns counter-clockwise.
RECT Place(const RECT& r, int64_t x, int64_t y, int32_t refU, int32_t refV, int turns) {
    // u runs along the text and v down its cell, both measured from the reference point.
    const int64_t u0 = r.Left - refU, u1 = r.Right - refU, v0 = r.Top - refV, v1 = r.Bottom - refV;
    int64_t left, top, right, bottom;
    switch (turns) {
    // With y growing downward, one turn sends (u, v) to (x + v, y - u). Negating u swaps the two
    // edges, which is why u1 gives the top: a box 30 wide and 10 high placed at (100, 100) becomes
    // [100, 110) x [70, 100), text running upward.
    case 1:
        left = x + v0, right = x + v1, top = y - u1, bottom = y - u0;
        break;
    case 2:
        left = x - u1, right = x - u0, top = y - v1, bottom = y - v0;
        break;
    case 3:
        left = x - v1, right = x - v0, top = y + u0, bottom = y + u1;
        break;
    default:
        left = x + u0, right = x + u1, top = y + v0, bottom = y + v1;
        break;
    }
    auto c = [](int64_t v) { return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    return RECT{c(left), c(top), c(right), c(bottom)};
}

// The position is 64-bit so that adding line offsets cannot overflow before Place clamps the
// result. The clip is borrowed and must stay alive until PaintRun returns.
struct Placement {
    int64_t x = 0, y = 0;
    UINT align = TA_LEFT | TA_TOP;
    const RECT* clip = nullptr; // DC coordinates
};

// Paints a laid-out run: its cells in the background colour when the DC is OPAQUE, then
// its ink in the text colour.
void PaintRun(const Canvas& canvas, const gdi::TextRun& run, const Placement& at) {
    const gdi::DeviceContext& dc = canvas.Dc();
    const int turns = QuarterTurns(LogFontOf(dc).lfEscapement);
    // TA_CENTER and TA_BASELINE double as masks, since their bits include those of TA_RIGHT and
    // TA_BOTTOM. The whole field must therefore be compared; testing single bits would take
    // centred text for right-aligned.
    const UINT horizontal = at.align & TA_CENTER, vertical = at.align & TA_BASELINE;
    const int32_t refU = horizontal == TA_CENTER ? run.width / 2 : horizontal == TA_RIGHT ? run.width : 0;
    const int32_t refV = vertical == TA_BASELINE ? run.ascent : vertical == TA_BOTTOM ? run.height : 0;
    // The clip cuts every box; an unordered clip rectangle holds nothing.
    const auto clipped = [&](const RECT& r) {
        if (!at.clip) return r;
        const RECT& c = *at.clip;
        return RECT{std::max(r.Left, c.Left), std::max(r.Top, c.Top), std::min(r.Right, c.Right),
                    std::min(r.Bottom, c.Bottom)};
    };
    // Boxes are turned and placed before they are cut, because the clip is in DC coordinates and
    // does not turn with the text.
    std::vector<RECT> ink;
    ink.reserve(run.ink.size());
    for (const RECT& r : run.ink)
        ink.push_back(clipped(Place(r, at.x, at.y, refU, refV, turns)));

    gdi::Paint paint;
    paint.kind = gdi::Paint::Kind::Solid;
    // The cells go down first; filled after the ink they would cover it.
    if (dc.bkMode == OPAQUE) {
        paint.pixel = gdi::PixelFromColor(dc.bkColor);
        canvas.FillBoxes({clipped(Place(RECT{0, 0, run.width, run.height}, at.x, at.y, refU, refV, turns))},
                         paint);
    }
    paint.pixel = gdi::PixelFromColor(dc.textColor);
    canvas.FillBoxes(ink, paint);
}

// Underline and strike-out come from the logical font, not from the face. DrawTextA asks for a
// fresh style per line because it adds that line's own underlined positions.
gdi::TextStyle StyleOf(const gdi::DeviceContext& dc) {
    const LOGFONTA& lf = LogFontOf(dc);
    gdi::TextStyle style;
    style.underline = lf.lfUnderline != 0;
    style.strikeOut = lf.lfStrikeOut != 0;
    return style;
}

// DrawText's prefix rule: '&' underlines the next character, "&&" is one '&'.
std::u16string TakePrefixes(std::u16string_view text, std::vector<size_t>& underlined) {
    std::u16string shown;
    for (size_t i = 0; i < text.size(); ++i) {
        // Positions are recorded in the shown text, not the source: "A&&B &File" becomes "A&B
        // File" with position 4, the F, underlined. A lone '&' at the very end is dropped.
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;
            if (text[i] != u'&') underlined.push_back(shown.size());
        } else if (text[i] == u'&') {
            continue;
        }
        shown += text[i];
    }
    return shown;
}

// CR, LF and the pair CR LF each end one line. The piece after the last break is added even when
// empty, so "a\n" gives two lines and an empty text one. The views point into `text`, which must
// outlive them unchanged.
std::vector<std::u16string_view> SplitLines(std::u16string_view text) {
    std::vector<std::u16string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

} // namespace

BOOL ExtTextOutA(HDC hdc, int x, int y, UINT options, const RECT* rect, const char* text, UINT count,
                 const int* dx) {
    std::optional<Canvas> canvas = Canvas::Open(hdc);
    // All checks come before the first drawing, so a refused call leaves the surface as it was.
    if (!canvas || count > kMaxTextLength || (count > 0 && !text)) return FALSE;
    gdi::DeviceContext& dc = canvas->Dc();
    const gdi::FontFace* face = FaceOf(dc);
    if (!face) return FALSE;
    // Filled before the test for an empty text, so a call with count 0 and ETO_OPAQUE still paints
    // its rectangle and succeeds. This does not depend on the background mode, which PaintRun
    // looks at for the text cells.
    if (rect && (options & ETO_OPAQUE)) {
        gdi::Paint paint;
        paint.kind = gdi::Paint::Kind::Solid;
        paint.pixel = gdi::PixelFromColor(dc.bkColor);
        canvas->Fill(gdi::RegionFromRects({*rect}), paint);
    }
    if (count == 0) return TRUE;
    const std::u16string wide = core::AnsiToWide(std::string_view(text, count));
    gdi::TextStyle style = StyleOf(dc);
    style.dx = dx;
    const gdi::TextRun run = gdi::LayOutRun(*face, wide, style);
    Placement at{x, y, dc.textAlign, rect && (options & ETO_CLIPPED) ? rect : nullptr};
    const bool updateCp = dc.textAlign & TA_UPDATECP;
    // Under TA_UPDATECP the x and y arguments are ignored in favour of the current position.
    if (updateCp) at.x = dc.position.X, at.y = dc.position.Y;
    PaintRun(*canvas, run, at);
    if (updateCp) {
        // The current position moves along the text, away from the alignment side.
        const UINT horizontal = dc.textAlign & TA_CENTER;
        const int32_t step = horizontal == TA_CENTER ? 0 : horizontal == TA_RIGHT ? -run.width : run.width;
        const int turns = QuarterTurns(LogFontOf(dc).lfEscapement);
        // A box of no size turns a single point through Place: a step of 40 with one quarter turn
        // moves the position from (x, y) to (x, y - 40).
        const RECT moved = Place(RECT{step, 0, step, 0}, at.x, at.y, 0, 0, turns);
        dc.position = POINTAPI{moved.Left, moved.Top};
    }
    return TRUE;
}

// A negative count must be caught here, before the conversion to UINT makes it a huge length.
BOOL TextOutA(HDC hdc, int x, int y, const char* text, int count) {
    return count >= 0 && ExtTextOutA(hdc, x, y, 0, nullptr, text, UINT(count), nullptr);
}

// Prepares the text once (conversion, prefixes, lines), then either measures it into the rectangle
// or lays out and paints line by line. Returns 0 on failure.
int DrawTextA(HDC hdc, const char* text, int count, RECT* rect, UINT format) {
    std::optional<Canvas> canvas = Canvas::Open(hdc);
    if (!canvas || !rect || (count != 0 && !text)) return 0;
    const gdi::FontFace* face = FaceOf(canvas->Dc());
    if (!face) return 0;
    // A negative count means zero-terminated text. Null text gets this far only with count 0, so
    // strlen is not called on it.
    const size_t length = std::min(count < 0 ? std::strlen(text) : size_t(count), size_t(kMaxTextLength));
    std::u16string wide = core::AnsiToWide(std::string_view(text ? text : "", length));
    std::vector<size_t> underlined;
    if (!(format & DT_NOPREFIX)) wide = TakePrefixes(wide, underlined);
    const bool single = format & DT_SINGLELINE;
    // A single line keeps its CR and LF characters in the run. From here on `wide` must not
    // change, since the lines are views into it.
    const std::vector<std::u16string_view> lines =
        single ? std::vector<std::u16string_view>{wide} : SplitLines(wide);
    const int32_t lineHeight = face->Metrics().Height();
    const int32_t textHeight = lineHeight * int32_t(lines.size());

    // Measuring moves only the right and bottom edges and draws nothing.
    if (format & DT_CALCRECT) {
        int32_t widest = 0;
        for (std::u16string_view line : lines)
            widest = std::max(widest, gdi::RunWidth(*face, line, nullptr));
        rect->Right = rect->Left + widest;
        rect->Bottom = rect->Top + textHeight;
        return textHeight;
    }
    int32_t top = rect->Top;
    // Vertical placement applies to single lines alone. Text 14 high in a rectangle 20 high starts
    // 3 below the top when centred, 6 when at the bottom; text taller than the rectangle starts
    // above it.
    if (single && (format & DT_VCENTER))
        top = rect->Top + (rect->Bottom - rect->Top - textHeight) / 2;
    else if (single && (format & DT_BOTTOM))
        top = rect->Bottom - textHeight;
    const RECT box = *rect;
    for (size_t i = 0; i < lines.size(); ++i) {
        gdi::TextStyle style = StyleOf(canvas->Dc());
        // Underlined positions count from the start of the whole text, so each is moved to its
        // line: position 7 in a line starting at 5 becomes 2. A marked line break lies in no line
        // and is dropped.
        const size_t lineStart = size_t(lines[i].data() - wide.data());
        for (size_t marked : underlined)
            if (marked >= lineStart && marked < lineStart + lines[i].size())
                style.underlined.push_back(marked - lineStart);
        const gdi::TextRun run = gdi::LayOutRun(*face, lines[i], style);
        int32_t x = rect->Left;
        if (format & DT_CENTER)
            x = rect->Left + (rect->Right - rect->Left - run.width) / 2;
        else if (format & DT_RIGHT)
            x = rect->Right - run.width;
        // The alignment is fixed because x and top are already worked out; the DC's own text
        // alignment plays no part here.
        PaintRun(*canvas, run,
                 Placement{x, top + int64_t(i) * lineHeight, TA_LEFT | TA_TOP,
                           (format & DT_NOCLIP) ? nullptr : &box});
    }
    // The distance from the rectangle's top to the text's bottom: 17 for the centred example
    // above, 20 for the bottom one.
    if (single && (format & (DT_VCENTER | DT_BOTTOM))) return top - rect->Top + textHeight;
    return textHeight;
}

// Measures along the text, so the font's escapement does not change the result, and line breaks
// are not split.
BOOL GetTextExtentPoint32A(HDC hdc, const char* text, int count, SIZE* size) {
    gdi::DeviceContext* dc = gdi::Objects::Get().dcs.Get(hdc);
    if (!dc || !size || count < 0 || (count > 0 && !text)) return FALSE;
    const gdi::FontFace* face = FaceOf(*dc);
    if (!face) return FALSE;
    const std::u16string wide = core::AnsiToWide(std::string_view(text ? text : "", size_t(count)));
    *size = SIZE{gdi::RunWidth(*face, wide, nullptr), face->Metrics().Height()};
    return TRUE;
}

BOOL GetTextMetricsA(HDC hdc, TEXTMETRICA* metrics) {
    gdi::DeviceContext* dc = gdi::Objects::Get().dcs.Get(hdc);
    if (!dc || !metrics) return FALSE;
    const gdi::FontFace* face = FaceOf(*dc);
    if (!face) return FALSE;
    const gdi::CellMetrics& m = face->Metrics();
    const LOGFONTA& lf = LogFontOf(*dc);
    TEXTMETRICA tm;
    tm.tmHeight = m.Height();
    tm.tmAscent = m.ascent;
    tm.tmDescent = m.descent;
    // The part of the cell beyond the em size: a cell 16 high at 13 pixels per em gives 3.
    tm.tmInternalLeading = m.Height() - m.ppem;
    tm.tmAveCharWidth = m.aveCharWidth;
    tm.tmMaxCharWidth = m.maxCharWidth;
    // A font that left its weight open is reported as normal.
    tm.tmWeight = lf.lfWeight == FW_DONTCARE ? FW_NORMAL : lf.lfWeight;
    tm.tmDigitizedAspectX = tm.tmDigitizedAspectY = 96;
    tm.tmFirstChar = 0x20;
    tm.tmLastChar = 0xFF;
    tm.tmDefaultChar = '?';
    tm.tmBreakChar = ' ';
    tm.tmItalic = lf.lfItalic ? 1 : 0;
    tm.tmUnderlined = lf.lfUnderline ? 1 : 0;
    tm.tmStruckOut = lf.lfStrikeOut ? 1 : 0;
    // The low bit, despite its Windows name TMPF_FIXED_PITCH, is set for variable pitch.
    tm.tmPitchAndFamily = 0x27; // variable pitch, vector, TrueType; swiss family
    tm.tmCharSet = lf.lfCharSet;
    *metrics = tm;
    return TRUE;
}
