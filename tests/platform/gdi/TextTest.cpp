// Fonts, text metrics and where text lands: cells, alignment, turning, clipping, DrawText.
#include "platform/gdi/FontFace.h"
#include "tests/support/GdiFixture.h"

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace gdi::test {
namespace {

using support::GdiFixture;
using support::kBlack;
using support::kRed;
using support::kWhite;

class TextTest : public GdiFixture {
protected:
    TextTest() : GdiFixture(96, 64) {}

    // A negative height asks for an em size and a positive one for a cell height. The escapement
    // is in tenths of a degree, so 900 is a quarter turn counterclockwise. The caller owns the
    // font and deletes it once it is no longer selected.
    HFONT MakeFont(LONG height, LONG escapement = 0, const char* face = "Tahoma") {
        LOGFONTA lf;
        lf.lfHeight = height;
        lf.lfEscapement = lf.lfOrientation = escapement;
        lf.lfWeight = FW_NORMAL;
        std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
        return CreateFontIndirectA(&lf);
    }

    // Draws with `font` selected, black text on red cells.
    template <class Draw> void WithFont(HFONT font, Draw&& draw) {
        // An ASSERT that fails inside draw leaves only the lambda, so the old font is still put
        // back and the caller can delete its own. The colours are not restored; each call sets
        // them again.
        HGDIOBJ old = SelectObject(dc, font);
        SetTextColor(dc, kBlack);
        SetBkColor(dc, kRed);
        draw();
        SelectObject(dc, old);
    }

    SIZE Extent(const char* text) {
        SIZE size{};
        EXPECT_TRUE(GetTextExtentPoint32A(dc, text, int(std::strlen(text)), &size));
        return size;
    }
};

TEST(EmHeightTest, HeightsMapToEmSizes) {
    // A face whose cell is the em plus a quarter.
    auto cell = [](int32_t ppem) { return ppem + ppem / 4; };
    // Cells use integer division, so the limits can be worked out by hand. Height 0 stands for 16:
    // 13 + 3 = 16 fits and 14 + 3 = 17 does not. The huge positive height ends at 1639 because
    // 1639 + 409 = 2048, while 1640 would need 2050.
    const struct {
        int32_t lfHeight, ppem;
    } rows[] = {
        {-12, 12},                // negative: the em height itself
        {10, 8},                  // positive: the largest size whose cell fits (8 -> 10, 9 -> 11)
        {11, 9},         {0, 13}, // default: a 16-pixel cell
        {1, 1},                   // nothing fits: the smallest size
        {-100000, 2048}, {100000, 1639},
    };
    for (const auto& row : rows)
        EXPECT_EQ(EmHeightFor(row.lfHeight, cell), row.ppem) << row.lfHeight;
}

TEST_F(TextTest, FontHeightsFollowTheSignOfLfHeight) {
    for (LONG em : {11, 13, 16}) {
        // With a negative height the em is exact and the cell comes out as em plus internal
        // leading, which is why the check subtracts the leading.
        HFONT font = MakeFont(-em);
        WithFont(font, [&] {
            TEXTMETRICA tm;
            ASSERT_TRUE(GetTextMetricsA(dc, &tm));
            EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, em);
            EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
            EXPECT_EQ(Extent("Map").cy, tm.tmHeight) << "cy is the cell height";
        });
        DeleteObject(font);
    }
    HFONT cell16 = MakeFont(16), larger = 0;
    WithFont(cell16, [&] {
        TEXTMETRICA tm;
        GetTextMetricsA(dc, &tm);
        EXPECT_LE(tm.tmHeight, 16);
        // Asks for an em one pixel larger than the one chosen for the 16-pixel cell. If that
        // larger font still fitted into 16 pixels, the first choice was not the largest possible.
        larger = MakeFont(-(tm.tmHeight - tm.tmInternalLeading + 1));
    });
    WithFont(larger, [&] { EXPECT_GT(Extent("x").cy, 16) << "the next size up would not fit"; });
    DeleteObject(cell16);
    DeleteObject(larger);
}

TEST_F(TextTest, MissingFacesShareOneStandInAndTahomaANarrowerOne) {
    // Both names are made up and all three fonts share the em height 11, so a difference in width
    // can come only from the face that was picked.
    HFONT tahoma = MakeFont(-11), missing = MakeFont(-11, 0, "No Such Face 123"),
          other = MakeFont(-11, 0, "Another Missing Face");
    SIZE narrow{}, a{}, b{};
    WithFont(tahoma, [&] { narrow = Extent("Region Map"); });
    WithFont(missing, [&] { a = Extent("Region Map"); });
    WithFont(other, [&] { b = Extent("Region Map"); });
    EXPECT_EQ(a, b);
    EXPECT_GT(narrow.cx, 0);
    EXPECT_LT(narrow.cx, a.cx);
    DeleteObject(tahoma);
    DeleteObject(missing);
    DeleteObject(other);
}

TEST_F(TextTest, CellsLandWhereTheAlignmentPutsThem) {
    HFONT font = MakeFont(-13);
    WithFont(font, [&] {
        const SIZE size = Extent("Ab");
        // Each row places the same cell around the reference point (40, 30). The background is
        // painted too, so the box of changed pixels is the full cell and not just the ink. For
        // centring, half the width is rounded down: a width of 15 would run from 33 to 48.
        const struct {
            UINT align;
            RECT cell;
        } rows[] = {
            {TA_LEFT | TA_TOP, {40, 30, 40 + size.cx, 30 + size.cy}},
            {TA_RIGHT | TA_BOTTOM, {40 - size.cx, 30 - size.cy, 40, 30}},
            {TA_CENTER | TA_TOP, {40 - size.cx / 2, 30, 40 - size.cx / 2 + size.cx, 30 + size.cy}},
        };
        for (const auto& row : rows) {
            // The box is taken over the whole surface, so cells left from the previous alignment
            // would widen it.
            Clear(kWhite);
            SetTextAlign(dc, row.align);
            ASSERT_TRUE(ExtTextOutA(dc, 40, 30, 0, nullptr, "Ab", 2, nullptr));
            EXPECT_EQ(BoxOfPixelsNot(kWhite), row.cell) << "align " << row.align;
        }
        SetTextAlign(dc, TA_LEFT | TA_TOP);
    });
    DeleteObject(font);
}

TEST_F(TextTest, TurnedTextRunsUpwardFromItsStart) {
    HFONT flat = MakeFont(-13), turned = MakeFont(-13, 900);
    SIZE flatSize{}, turnedSize{};
    WithFont(flat, [&] { flatSize = Extent("Up"); });
    WithFont(turned, [&] {
        turnedSize = Extent("Up");
        // A quarter turn swaps the two sizes: the text width is measured up from y = 50 and the
        // cell height to the right from x = 20.
        ASSERT_TRUE(ExtTextOutA(dc, 20, 50, 0, nullptr, "Up", 2, nullptr));
    });
    EXPECT_EQ(turnedSize, flatSize) << "the extent is always horizontal";
    // The cell's top edge lies along x = 20, and the text advances toward smaller y.
    EXPECT_EQ(BoxOfPixelsNot(kWhite), (RECT{20, 50 - flatSize.cx, 20 + flatSize.cy, 50}));
    DeleteObject(flat);
    DeleteObject(turned);
}

TEST_F(TextTest, ClippingAndOpaqueRectangles) {
    HFONT font = MakeFont(-13);
    WithFont(font, [&] {
        SetBkMode(dc, TRANSPARENT);
        const RECT box{10, 10, 30, 20};
        // The text starts left of and above the box and is wider than it, so ink would cross the
        // edges if ETO_CLIPPED had no effect.
        ASSERT_TRUE(ExtTextOutA(dc, 4, 8, ETO_CLIPPED, &box, "WWWWWW", 6, nullptr));
        const RECT ink = BoxOfPixelsNot(kWhite);
        EXPECT_GE(ink.Left, box.Left);
        EXPECT_GE(ink.Top, box.Top);
        EXPECT_LE(ink.Right, box.Right);
        EXPECT_LE(ink.Bottom, box.Bottom);
        EXPECT_EQ(GetPixel(dc, 5, 12), kWhite) << "transparent cells";
        // ETO_OPAQUE fills the rectangle even in TRANSPARENT mode; no text is needed.
        Clear(kWhite);
        ASSERT_TRUE(ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &box, "", 0, nullptr));
        EXPECT_EQ(BoxOfPixelsNot(kWhite), box);
        EXPECT_EQ(GetPixel(dc, 10, 10), kRed);
    });
    // A font handle is not a DC, so the call has to report failure.
    EXPECT_FALSE(ExtTextOutA(HDC(font), 0, 0, 0, nullptr, "a", 1, nullptr));
    DeleteObject(font);
}

// Text within a one-box clip goes straight to the pixels; under any other clip it goes
// through a region. A clip that leaves out one far corner pixel takes the region path, so
// both must paint the same everywhere else, for any text, place, turn and clip rectangle.
TEST_F(TextTest, TextPaintsTheSameThroughEitherClipPath) {
    // The fixed seed repeats the same cases on each run with the same library. Positions from -20
    // to 100 reach past all sides of the 96 x 64 surface, and the clip corners are drawn
    // independently, so empty and reversed rectangles occur as well.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> at(-20, 100), letter(33, 126), length(0, 12), turn(0, 3);
    HRGN corner = CreateRectRgn(0, 0, width, height);
    HRGN pixel = CreateRectRgn(width - 1, height - 1, width, height);
    // Leaves the whole surface except its bottom right pixel, (95, 63). Such a shape cannot be
    // described by a single box.
    CombineRgn(corner, corner, pixel, RGN_DIFF);
    for (int i = 0; i < 200; ++i) {
        std::string text(size_t(length(rng)), ' ');
        for (char& c : text)
            c = char(letter(rng));
        const int x = at(rng), y = at(rng);
        const RECT clip{at(rng), at(rng), at(rng), at(rng)};
        // Options follow the case number, so they mix without using up random values: case 5 has
        // both flags and a transparent background, case 4 only ETO_OPAQUE with an opaque
        // background.
        const UINT options = (i % 2 ? ETO_CLIPPED : 0) | (i % 3 ? ETO_OPAQUE : 0);
        const LONG escapement = 900 * turn(rng);
        const int mode = i % 4 ? TRANSPARENT : OPAQUE;
        std::vector<COLORREF> shots[2];
        for (int path = 0; path < 2; ++path) {
            Clear(kWhite);
            // Path 0 has no clip region and path 1 has the one with the missing corner. All random
            // values were drawn before this loop, so both paths paint the same case.
            SelectClipRgn(dc, path ? corner : 0);
            HFONT font = MakeFont(-11, escapement);
            WithFont(font, [&] {
                SetBkMode(dc, mode);
                ExtTextOutA(dc, x, y, options, &clip, text.c_str(), UINT(text.size()), nullptr);
            });
            DeleteObject(font);
            SelectClipRgn(dc, 0);
            shots[path] = Pixels();
            // The last pixel is the corner that only path 0 can paint. Setting it to white in both
            // shots takes it out of the comparison.
            shots[path].back() = kWhite;
        }
        ASSERT_EQ(shots[0], shots[1]) << "case " << i << ": \"" << text << "\" at " << x << "," << y
                                      << " turn " << escapement << " clip " << clip.Left << "," << clip.Top
                                      << "," << clip.Right << "," << clip.Bottom << " options " << options;
    }
    DeleteObject(pixel);
    DeleteObject(corner);
}

TEST_F(TextTest, TheCurrentPositionMovesAlongTheText) {
    HFONT font = MakeFont(-13);
    WithFont(font, [&] {
        const SIZE size = Extent("Go");
        SetTextAlign(dc, TA_UPDATECP);
        MoveToEx(dc, 7, 3, nullptr);
        // With TA_UPDATECP the 50, 50 given here is ignored and the text starts at the current
        // position, 7, 3.
        ASSERT_TRUE(ExtTextOutA(dc, 50, 50, 0, nullptr, "Go", 2, nullptr));
        POINTAPI position{};
        // MoveToEx hands back the position it replaces, so this move serves to read where the text
        // ended.
        MoveToEx(dc, 0, 0, &position);
        EXPECT_EQ(position, (POINTAPI{7 + size.cx, 3}));
        EXPECT_EQ(BoxOfPixelsNot(kWhite).Left, 7) << "drawn at the current position";
        SetTextAlign(dc, TA_LEFT | TA_TOP);
    });
    DeleteObject(font);
}

TEST_F(TextTest, DrawTextMeasuresPlacesAndUnderlinesPrefixes) {
    HFONT font = MakeFont(-13);
    WithFont(font, [&] {
        const SIZE file = Extent("File"), amp = Extent("&");
        RECT calc{5, 5, 5, 5};
        // DT_CALCRECT only resizes the rectangle and draws nothing, so the surface is still white
        // for the placement checks below. The result is the text height.
        EXPECT_EQ(DrawTextA(dc, "&File", -1, &calc, DT_CALCRECT | DT_SINGLELINE), file.cy);
        EXPECT_EQ(calc, (RECT{5, 5, 5 + file.cx, 5 + file.cy})) << "the prefix takes no room";
        RECT doubled{0, 0, 0, 0};
        // A doubled ampersand stands for one literal character, so the width is that of a single
        // one; with DT_NOPREFIX both count.
        DrawTextA(dc, "&&", -1, &doubled, DT_CALCRECT);
        EXPECT_EQ(doubled.Right, amp.cx);
        RECT raw{0, 0, 0, 0};
        DrawTextA(dc, "&&", -1, &raw, DT_CALCRECT | DT_NOPREFIX);
        EXPECT_EQ(raw.Right, 2 * amp.cx);
        RECT lines{0, 0, 0, 0};
        // The pair \r\n is one line break and a lone \n is another, which makes three lines.
        EXPECT_EQ(DrawTextA(dc, "a\r\nb\nc", -1, &lines, DT_CALCRECT), 3 * file.cy);

        // Centred both ways in a 60 x 40 box: the cells show where the text went.
        RECT box{10, 10, 70, 50};
        const int offset = DrawTextA(dc, "File", 4, &box, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
        const int top = 10 + (40 - file.cy) / 2, left = 10 + (60 - file.cx) / 2;
        // For centred text the result runs from the top of the box to the bottom of the text. A
        // 16-pixel cell would start at 10 + 12 = 22 and give 12 + 16 = 28.
        EXPECT_EQ(offset, top - 10 + file.cy);
        EXPECT_EQ(BoxOfPixelsNot(kWhite), (RECT{left, top, left + file.cx, top + file.cy}));
        // DT_VCENTER needs DT_SINGLELINE.
        Clear(kWhite);
        EXPECT_EQ(DrawTextA(dc, "File", 4, &box, DT_VCENTER), file.cy);
        EXPECT_EQ(BoxOfPixelsNot(kWhite).Top, 10);

        // The underline under 'F' adds ink below the baseline.
        SetBkMode(dc, TRANSPARENT);
        Clear(kWhite);
        // "File" has no descenders, so in transparent mode its ink ends at the baseline. With
        // painted cells both boxes would reach the cell bottom and the underline would not show.
        DrawTextA(dc, "File", 4, &box, DT_NOPREFIX);
        const RECT plain = BoxOfPixelsNot(kWhite);
        Clear(kWhite);
        DrawTextA(dc, "&File", 5, &box, 0);
        const RECT marked = BoxOfPixelsNot(kWhite);
        EXPECT_GT(marked.Bottom, plain.Bottom);
        EXPECT_EQ(marked.Left, box.Left) << "the underline spans the whole cell of F";
    });
    DeleteObject(font);
}

TEST_F(TextTest, UnderlineAndStrikeOutSpanTheText) {
    LOGFONTA lf;
    lf.lfHeight = -13;
    lf.lfUnderline = 1;
    lf.lfStrikeOut = 1;
    HFONT font = CreateFontIndirectA(&lf);
    WithFont(font, [&] {
        SetBkMode(dc, TRANSPARENT);
        // The space between the letters has no ink of its own, so a row that is black from end to
        // end can come only from a line drawn across the text.
        const SIZE size = Extent("i i");
        ExtTextOutA(dc, 10, 10, 0, nullptr, "i i", 3, nullptr);
        TEXTMETRICA tm;
        GetTextMetricsA(dc, &tm);
        EXPECT_EQ(tm.tmUnderlined, 1);
        EXPECT_EQ(tm.tmStruckOut, 1);
        int fullRows = 0;
        for (int y = 10; y < 10 + size.cy; ++y) {
            bool full = true;
            for (int x = 10; x < 10 + size.cx; ++x)
                full &= GetPixel(dc, x, y) == kBlack;
            fullRows += full ? 1 : 0;
        }
        // At least two rows, not exactly two, because a line may be thicker than one pixel.
        EXPECT_GE(fullRows, 2) << "an underline and a strike-out line across the gap";
    });
    DeleteObject(font);
}

} // namespace
} // namespace gdi::test
