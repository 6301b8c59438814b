// Renderings compared with golden PNGs: text in the stand-in font at escapement 0 and
// 900, Latin and Cyrillic; a caption clipped at both edges; pens of width 1, 2 and 4.
#include "tests/support/Golden.h"

#include "platform/gdi/ScopedSelect.h"
#include "tests/support/GdiFixture.h"

#include <cstring>

namespace gdi::test {
namespace {

using support::ExpectMatchesGolden;
using support::GdiFixture;
using support::kBlack;
using support::kRed;

// The scenes here differ only in surface size and in what they draw. Each one paints through `dc`
// with fonts or pens that it owns, deletes them, and then has `ExpectGolden` capture the whole
// surface and compare it with the stored picture of that name. Deleting first is fine, because the
// drawing is already in the pixels.
class Scene : public GdiFixture {
protected:
    Scene(int width, int height) : GdiFixture(width, height) {}

    HFONT MakeFont(LONG escapement, LONG weight = FW_NORMAL, bool italic = false, bool underline = false) {
        LOGFONTA lf;
        // A negative height asks for the height of the characters without internal leading. 13
        // pixels is 10 pt at 96 dpi.
        lf.lfHeight = -13;
        // Angles are in tenths of a degree counterclockwise, so 900 makes the text run straight
        // up.
        lf.lfEscapement = lf.lfOrientation = escapement;
        lf.lfWeight = weight;
        lf.lfItalic = italic;
        lf.lfUnderline = underline;
        // The charset makes the `A` calls read bytes above 0x7F as Windows-1251, which the
        // Cyrillic strings below rely on.
        lf.lfCharSet = RUSSIAN_CHARSET;
        std::strcpy(lf.lfFaceName, "Tahoma");
        return CreateFontIndirectA(&lf);
    }

    void Text(HFONT font, int x, int y, const char* text) {
        // The font leaves the DC when this returns, so the caller can delete it afterwards.
        ScopedSelect use(dc, font);
        ExtTextOutA(dc, x, y, 0, nullptr, text, UINT(std::strlen(text)), nullptr);
    }

    void ExpectGolden(const char* name) {
        const std::optional<Image> image = CaptureDC(dc, RECT{0, 0, width, height});
        ASSERT_TRUE(image);
        ExpectMatchesGolden(*image, name);
    }
};

// Windows-1251 bytes.
constexpr const char* kMapCyrillic =
    "\xCA\xE0\xF0\xF2\xE0 \xF0\xE5\xE3\xE8\xEE\xED\xEE\xE2";      // Карта регионов
constexpr const char* kBoldCyrillic = "\xC6\xE8\xF0\xED\xFB\xE9"; // Жирный

class TextScene : public Scene {
protected:
    TextScene() : Scene(200, 150) {}
};

TEST_F(TextScene, EscapementsZeroAndNineHundred) {
    HFONT regular = MakeFont(0), bold = MakeFont(0, FW_BOLD), italic = MakeFont(0, FW_NORMAL, true, true);
    HFONT upward = MakeFont(900);
    // The default mode is opaque and would paint a background box behind each string. Here only
    // the glyphs are drawn.
    SetBkMode(dc, TRANSPARENT);
    Text(regular, 4, 4, "Region map 0123");
    Text(regular, 4, 22, kMapCyrillic);
    Text(bold, 4, 40, (std::string("Bold ") + kBoldCyrillic).c_str());
    Text(italic, 4, 58, "Italic, underlined");
    // Upward text starts near the bottom of the 150-pixel surface, because it grows towards
    // smaller y.
    Text(upward, 150, 145, "Region map 0123");
    Text(upward, 172, 145, kMapCyrillic);
    for (HFONT font : {regular, bold, italic, upward})
        DeleteObject(font);
    ExpectGolden("text_escapement");
}

class CaptionScene : public Scene {
protected:
    CaptionScene() : Scene(120, 40) {}
};

TEST_F(CaptionScene, CaptionClippedAtBothEdges) {
    HFONT font = MakeFont(0);
    const RECT box{20, 8, 80, 30};
    {
        ScopedSelect useFont(dc, font);
        ScopedSelect hollow(dc, GetStockObject(NULL_BRUSH));
        // The outline falls on columns 19 and 80 and rows 7 and 30, just outside the box, so text
        // clipped to the box cannot touch it.
        Rectangle(dc, box.Left - 1, box.Top - 1, box.Right + 1, box.Bottom + 1);
        const char* caption = "A caption far too long";
        SIZE size{};
        // The width has to be measured while the font is selected, as the extent is that of the
        // DC's current font.
        GetTextExtentPoint32A(dc, caption, int(std::strlen(caption)), &size);
        SetBkColor(dc, RGB(255, 255, 0));
        // When the caption is wider than the 60-pixel box the offset turns negative and the text
        // sticks out equally on both sides. A width of 120 would start it at 20 + (60 - 120) / 2 =
        // -10.
        ExtTextOutA(dc, box.Left + (box.Right - box.Left - size.cx) / 2, box.Top + 2, ETO_CLIPPED, &box,
                    caption, UINT(std::strlen(caption)), nullptr);
    }
    DeleteObject(font);
    ExpectGolden("clipped_caption");
}

class PenScene : public Scene {
protected:
    PenScene() : Scene(120, 64) {}
};

TEST_F(PenScene, PensOfWidthOneTwoAndFour) {
    HBRUSH red = CreateSolidBrush(kRed);
    {
        ScopedSelect useBrush(dc, red);
        const int widths[] = {1, 2, 4};
        for (int i = 0; i < 3; ++i) {
            HPEN pen = CreatePen(PS_SOLID, widths[i], kBlack);
            {
                ScopedSelect usePen(dc, pen);
                // Each pen gets its own strip of 40 pixels. Drawing ends at about x0 + 34, which
                // leaves room for the widest pen to overhang without reaching the next strip.
                const int x0 = 40 * i;
                MoveToEx(dc, x0 + 4, 4, nullptr);
                LineTo(dc, x0 + 34, 4);
                MoveToEx(dc, x0 + 4, 10, nullptr);
                LineTo(dc, x0 + 4, 58);
                MoveToEx(dc, x0 + 10, 10, nullptr);
                LineTo(dc, x0 + 34, 30);
                Rectangle(dc, x0 + 12, 36, x0 + 35, 58);
            }
            DeleteObject(pen);
        }
    }
    DeleteObject(red);
    ExpectGolden("pens");
}

} // namespace
} // namespace gdi::test
