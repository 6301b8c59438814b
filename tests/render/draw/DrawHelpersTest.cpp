// Colour translation, the control's font as a LOGFONT, inverting mode and the
// off-screen surface, on memory DCs. Every fixture ends with the live objects back
// where they started.
#include "platform/host/StdFont.h"
#include "render/GuideLines.h"
#include "render/OffscreenSurface.h"
#include "render/XorDraw.h"
#include "render/mAPIAndCallbacks.h"
#include "tests/support/GdiFixture.h"

#include <cstring>

namespace {

using support::GdiFixture;

// A value with the top bit set picks a system colour by its index: 0x80000005 asks for 5, and
// 0x80000040 asks for 64, which does not exist. Translated colours keep their top byte at 0, so -1
// cannot be mistaken for one.
TEST(TranslateColor, GivesRgbOrMinusOneWhenTheColourNamesNothing) {
    struct Case {
        OLE_COLOR in;
        int32_t out;
    } cases[] = {
        {0x00123456, 0x00123456}, {0x80000005, 0x00FFFFFF}, // window background
        {0x8000000F, 0x00C0C0C0},                           // button face
        {0x80000008, 0x00000000},                           // window text
        {0x80000040, -1},                                   // no such system colour
        {0x04000000, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rgn::TranslateColor(c.in), c.out) << std::hex << c.in;
}

class FontToLogFontTest : public GdiFixture {};

TEST_F(FontToLogFontTest, FillsHeightWeightStyleCharsetAndACutFace) {
    host::StdFont font(u"Tahoma", 7);
    font.SetItalic(true);
    font.SetStrikethrough(true);
    font.SetCharset(RUSSIAN_CHARSET);
    // The structure starts with indeterminate values, so the checks below hold only if the
    // conversion writes every field they read.
    LOGFONTA look;
    look.lfEscapement = 900; // every other field ends up 0
    rgn::FontToLogFont(font, dc, look);
    EXPECT_EQ(look.lfHeight, -9); // -MulDiv(7, 96, 72) = -9.33
    EXPECT_EQ(look.lfWeight, FW_NORMAL);
    EXPECT_EQ(look.lfItalic, 1);
    EXPECT_EQ(look.lfUnderline, 0);
    EXPECT_EQ(look.lfStrikeOut, 1);
    EXPECT_EQ(look.lfCharSet, RUSSIAN_CHARSET);
    EXPECT_EQ(look.lfEscapement, 0);
    EXPECT_STREQ(look.lfFaceName, "Tahoma");

    host::StdFont bold(u"A face name longer than thirty-one characters", 8.5, true);
    rgn::FontToLogFont(bold, dc, look);
    // MulDiv(8, 96, 72) is 10.67 and rounds to 11; a size rounded up to 9 would have given 12.
    EXPECT_EQ(look.lfHeight, -11); // 8.5 rounds to the even 8
    EXPECT_EQ(look.lfWeight, FW_BOLD);
    // lfFaceName holds 32 characters with its terminator, so a longer name has to be cut to 31 and
    // still be terminated.
    EXPECT_EQ(std::strlen(look.lfFaceName), 31u);
}

class XorDrawTest : public GdiFixture {
protected:
    // At this size the channels set in SetUp do not wrap: x * 6 reaches 39 * 6 = 234 and y * 8
    // reaches 29 * 8 = 232, so each pixel has a colour of its own.
    XorDrawTest() : GdiFixture(40, 30) {}
    void SetUp() override {
        GdiFixture::SetUp();
        // A scene with colours for the inversions to work on.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                SetPixel(dc, x, y, RGB(uint8_t(x * 6), uint8_t(y * 8), 0x40));
    }
    // Zoom 1 and origin 0,0 make line positions equal pixel positions: columns 5 and 12 and row 7.
    // Where a column crosses the row, a second inversion cancels the first, so single pixels are
    // probed on row 3, away from the crossings.
    void Lines() {
        const rgn::GuideLine lines[] = {{5, true}, {7, false}, {12, true}};
        rgn::DrawLines(dc, lines, {1, {0, 0}, width, height});
    }
    rgn::XorDrawState state;
};

TEST_F(XorDrawTest, InvertsWhatItDrawsAndRestoresTheDC) {
    const HGDIOBJ pen = GetStockObject(WHITE_PEN);
    // A known pen goes in first, so that the end of the test can tell whether EndXorDraw put back
    // the pen it found.
    const HGDIOBJ oldPen = SelectObject(dc, pen);
    const std::vector<COLORREF> before = Pixels();
    HDC target = dc;
    rgn::BeginXorDraw(state, target, 0);
    EXPECT_NE(state.m_hXorPen, 0u);
    // The brush is a stock object, so unlike the pen it is not something to delete at the end.
    EXPECT_EQ(state.m_hXorBrush, GetStockObject(NULL_BRUSH));
    EXPECT_EQ(GetROP2(dc), R2_NOT);
    Lines();
    // R2_NOT flips the 24 colour bits; the mask clears the top byte that ~ also sets. Pixel 5,3
    // starts as RGB(30, 24, 64) and becomes RGB(225, 231, 191).
    EXPECT_EQ(GetPixel(dc, 5, 3), ~before[3 * width + 5] & 0xFFFFFF);
    EXPECT_EQ(GetPixel(dc, 6, 3), before[3 * width + 6]);
    // A figure drawn twice leaves every pixel as it was; the hollow brush fills nothing.
    Lines();
    Rectangle(dc, 2, 2, 30, 20);
    Rectangle(dc, 2, 2, 30, 20);
    EXPECT_EQ(Pixels(), before);
    rgn::EndXorDraw(state, target, 0);
    EXPECT_EQ(state.m_hXorPen, 0u);
    EXPECT_EQ(GetROP2(dc), R2_COPYPEN);
    // SelectObject returns the object it displaces, so this one call both reads the current pen
    // and puts the original back.
    EXPECT_EQ(SelectObject(dc, oldPen), pen);
}

TEST_F(XorDrawTest, ZeroMeansTheWindowDCAndIsWrittenBack) {
    HDC target = 0;
    rgn::BeginXorDraw(state, target, dc);
    EXPECT_EQ(target, dc);
    EXPECT_EQ(GetROP2(dc), R2_NOT);
    // A fresh zero makes EndXorDraw find the window DC by itself instead of getting the value
    // BeginXorDraw wrote back.
    HDC again = 0;
    rgn::EndXorDraw(state, again, dc);
    EXPECT_EQ(again, dc);
    EXPECT_EQ(GetROP2(dc), R2_COPYPEN);
}

TEST_F(XorDrawTest, ASecondBeginOrAStrayEndLosesNothing) {
    HDC other = CreateCompatibleDC(0);
    HDC first = dc, second = other;
    rgn::BeginXorDraw(state, first, 0);
    // The state has room for one DC and one pen, so a second begin must first end the mode on the
    // first DC. Otherwise dc would stay in R2_NOT and its pen would leak, giving two live pens
    // below.
    rgn::BeginXorDraw(state, second, 0);
    EXPECT_EQ(GetROP2(dc), R2_COPYPEN) << "the first DC left inverting mode";
    EXPECT_EQ(GetROP2(other), R2_NOT);
    EXPECT_EQ(gdi::CountLiveObjects().pens, 1u);
    // Ended through the wrong DC, the mode still leaves the DC that has it.
    rgn::EndXorDraw(state, first, 0);
    EXPECT_EQ(GetROP2(other), R2_COPYPEN);
    // The state is already ended here, so this call has nothing to restore and must leave both DCs
    // alone.
    rgn::EndXorDraw(state, first, 0);
    EXPECT_EQ(GetROP2(dc), R2_COPYPEN);
    EXPECT_TRUE(DeleteDC(other));
}

class SurfaceTest : public GdiFixture {
protected:
    static constexpr COLORREF kBack = RGB(10, 200, 30);
    static constexpr COLORREF kFore = RGB(200, 0, 90);
    // The surface goes before the base teardown, while the fixture's own objects still exist. This
    // runs after every test here, so DestroySurface must also cope with a state that has a font
    // but no DC, as a failed creation leaves it.
    void TearDown() override {
        rgn::DestroySurface(state);
        EXPECT_EQ(state.m_hMemDC, 0u);
        EXPECT_EQ(state.m_hFont, 0u);
        GdiFixture::TearDown();
    }
    // Reads the size from the bitmap selected in the memory DC, not from the setup that asked for
    // it. Without a surface it gives 0 x 0, which matches none of the sizes asked for.
    [[nodiscard]] SIZE BitmapSize() const {
        auto surface = gdi::SurfaceOfDC(state.m_hMemDC);
        return surface ? SIZE{surface->width, surface->height} : SIZE{};
    }
    rgn::SurfaceState state;
    rgn::SurfaceSetup setup{{233, 93}, 1024, int32_t(kFore), int32_t(kBack)};
};

// Each argument is rounded half to even before the integer division. 3494.5 becomes 3494, and 3494
// / 15 is 232, where rounding up would give 233; 1409.6 becomes 1410 and gives 94, where
// truncating would give 93. 12.4 and 10.5 twips per pixel become 12 and 10.
TEST(SurfaceSize, RoundsTwipsAndTwipsPerPixelThenDividesAsIntegers) {
    EXPECT_EQ(rgn::SurfaceSize(3495, 1395, 15, 15), (SIZE{233, 93}));
    EXPECT_EQ(rgn::SurfaceSize(3494.5, 1409.6, 15, 15), (SIZE{232, 94}));
    EXPECT_EQ(rgn::SurfaceSize(3000, 3000, 12.4, 10.5), (SIZE{250, 300}));
}

TEST_F(SurfaceTest, StartsInTheBackColourWithTheColoursAndFontOfTheControl) {
    // The font may be set before there is a surface; CreateSurface then selects it into the new
    // DC. The state owns the handle from here on, and DestroySurface clears it.
    rgn::ReplaceSurfaceFont(state, host::StdFont(u"Tahoma", 7).CreateHandle());
    rgn::CreateSurface(state, dc, setup);
    ASSERT_NE(state.m_hMemDC, 0u);
    EXPECT_EQ(BitmapSize(), setup.size);
    EXPECT_EQ(GetPixel(state.m_hMemDC, 0, 0), kBack);
    // The last pixel of 233 x 93, so the back colour has to reach the far corner.
    EXPECT_EQ(GetPixel(state.m_hMemDC, 232, 92), kBack);
    EXPECT_EQ(GetTextColor(state.m_hMemDC), kFore);
    EXPECT_EQ(GetBkColor(state.m_hMemDC), kBack);
    EXPECT_EQ(GetBkMode(state.m_hMemDC), TRANSPARENT);
    // The font the DC came with is kept, because it must be selected again before the control's
    // font can be deleted.
    EXPECT_NE(state.m_hOldFont, 0u);
    // The font is in use: it cannot be deleted until the surface lets it go.
    EXPECT_FALSE(DeleteObject(state.m_hFont));
}

TEST_F(SurfaceTest, ARebuildReplacesTheBitmapAndKeepsTheDCAndFont) {
    rgn::ReplaceSurfaceFont(state, host::StdFont(u"Tahoma", 7).CreateHandle());
    rgn::CreateSurface(state, dc, setup);
    const HDC memDC = state.m_hMemDC;
    const HFONT font = state.m_hFont;
    // Counted with one complete surface alive, so equal counts after the rebuild mean that the
    // first bitmap was freed.
    const gdi::LiveCounts once = gdi::CountLiveObjects();
    setup.size = {50, 40};
    rgn::CreateSurface(state, dc, setup);
    EXPECT_EQ(state.m_hMemDC, memDC);
    EXPECT_EQ(state.m_hFont, font);
    EXPECT_EQ(BitmapSize(), setup.size);
    EXPECT_EQ(gdi::CountLiveObjects(), once);
}

TEST_F(SurfaceTest, ANewFontReplacesTheOldOneInTheSurface) {
    rgn::CreateSurface(state, dc, setup);
    EXPECT_EQ(state.m_hOldFont, 0u) << "no font yet";
    rgn::ReplaceSurfaceFont(state, host::StdFont(u"Tahoma", 7).CreateHandle());
    const HFONT first = state.m_hFont;
    EXPECT_NE(state.m_hOldFont, 0u);
    // The first font is selected in the DC at this point, so it has to be swapped out before it is
    // deleted; GDI refuses to delete a selected font.
    rgn::ReplaceSurfaceFont(state, host::StdFont(u"Tahoma", 12, true).CreateHandle());
    EXPECT_FALSE(DeleteObject(first)) << "the first font is gone already";
    EXPECT_EQ(gdi::CountLiveObjects().fonts, 1u);
}

TEST_F(SurfaceTest, AFailedCreationLeavesNoSurfaceButKeepsTheFont) {
    rgn::ReplaceSurfaceFont(state, host::StdFont(u"Tahoma", 7).CreateHandle());
    rgn::CreateSurface(state, dc, setup);
    setup.size = {40000, 10}; // wider than a bitmap may be
    // The rebuild fails while an earlier surface exists. That surface goes too, DC included, so no
    // caller can draw on a bitmap of the wrong size; the font stays for a later creation.
    rgn::CreateSurface(state, dc, setup);
    EXPECT_EQ(state.m_hMemDC, 0u);
    EXPECT_EQ(state.m_hMemBitmap, 0u);
    EXPECT_NE(state.m_hFont, 0u);
    EXPECT_EQ(gdi::CountLiveObjects().dcs, 1u) << "only the fixture's";
}

} // namespace
