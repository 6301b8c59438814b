// The object table: stale, foreign and wrong-kind handles, deletion rules, stock
// objects, the scope saver, and the small pure tables (colours, MulDiv).
#include "platform/gdi/ScopedSelect.h"
#include "tests/support/GdiFixture.h"

#include <stdexcept>

namespace gdi::test {
namespace {

using support::GdiFixture;
using support::kBlack;
using support::kRed;
using support::kWhite;
using ObjectsTest = GdiFixture;

TEST_F(ObjectsTest, StaleAndWrongKindHandlesAreRefused) {
    // The pen is deleted and its slot given to a new one, so the old handle points at a live
    // object of the same kind. It must be refused all the same, which a bare slot number could not
    // achieve.
    HPEN pen = CreatePen(PS_SOLID, 1, kRed);
    ASSERT_TRUE(DeleteObject(pen));
    HPEN reused = CreatePen(PS_SOLID, 1, kBlack); // takes the freed slot
    const HRGN region = CreateRectRgn(0, 0, 4, 4);
    const HGDIOBJ white = GetStockObject(WHITE_BRUSH);
    const HGDIOBJ foreign = 0x0FFFFFFF; // a kind no table issues

    for (HGDIOBJ bad : {HGDIOBJ(pen), foreign, HGDIOBJ(0)}) {
        EXPECT_EQ(SelectObject(dc, bad), 0u) << std::hex << bad;
        EXPECT_FALSE(DeleteObject(bad)) << std::hex << bad;
    }
    // Handles of other kinds, a stale one and 0 are passed as a DC. Each call must answer with its
    // own failure value: 0, false or `CLR_INVALID`.
    for (HDC bad : {HDC(pen), HDC(reused), HDC(region), HDC(white), HDC(0)}) {
        EXPECT_EQ(SelectObject(bad, white), 0u);
        EXPECT_EQ(SetTextColor(bad, kRed), CLR_INVALID);
        EXPECT_EQ(SetBkColor(bad, kRed), CLR_INVALID);
        EXPECT_EQ(SetBkMode(bad, OPAQUE), 0);
        EXPECT_EQ(SetROP2(bad, R2_NOT), 0);
        EXPECT_EQ(GetPixel(bad, 0, 0), CLR_INVALID);
        EXPECT_FALSE(Rectangle(bad, 0, 0, 4, 4));
        EXPECT_FALSE(LineTo(bad, 4, 4));
        EXPECT_FALSE(PaintRgn(bad, region));
        EXPECT_FALSE(DeleteDC(bad));
        EXPECT_EQ(CreateCompatibleBitmap(bad, 4, 4), 0u);
        EXPECT_EQ(GetDeviceCaps(bad, LOGPIXELSY), 0);
    }
    EXPECT_FALSE(FillRgn(dc, HRGN(white), HBRUSH(white))) << "a brush is no region";
    EXPECT_FALSE(FillRgn(dc, region, HBRUSH(reused))) << "a pen is no brush";
    EXPECT_FALSE(FrameRgn(dc, region, HBRUSH(pen), 1, 1));
    RECT r{0, 0, 2, 2};
    EXPECT_EQ(FillRect(dc, &r, HBRUSH(reused)), 0);
    EXPECT_EQ(CreateCompatibleDC(HDC(reused)), 0u);
    // The white pixel shows that the refused fills and frames stopped before painting.
    EXPECT_EQ(GetPixel(dc, 0, 0), kWhite) << "nothing was drawn";
    EXPECT_TRUE(DeleteObject(reused));
    EXPECT_TRUE(DeleteObject(region));
    EXPECT_FALSE(DeleteObject(region)) << "twice";
}

TEST_F(ObjectsTest, SelectedObjectsCannotBeDeleted) {
    HBRUSH brush = CreateSolidBrush(kRed);
    const LOGFONTA logFont;
    HFONT font = CreateFontIndirectA(&logFont);
    // `SelectObject` returns what was selected before. Both old handles are kept, because the new
    // objects can be deleted only after these are back in the DC.
    const HGDIOBJ oldBrush = SelectObject(dc, brush), oldFont = SelectObject(dc, font);
    EXPECT_EQ(oldBrush, GetStockObject(WHITE_BRUSH)) << "a fresh DC holds the white brush";
    EXPECT_EQ(oldFont, GetStockObject(SYSTEM_FONT));
    EXPECT_FALSE(DeleteObject(brush));
    EXPECT_FALSE(DeleteObject(font));
    EXPECT_FALSE(DeleteObject(bitmap)) << "the fixture's bitmap is selected";
    EXPECT_EQ(SelectObject(dc, oldBrush), brush);
    EXPECT_EQ(SelectObject(dc, oldFont), font);
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_TRUE(DeleteObject(font));

    // A bitmap lives in one DC at a time.
    HDC other = CreateCompatibleDC(dc);
    // The fixture's `dc` still holds the bitmap, so the second DC is refused and keeps what it
    // had.
    EXPECT_EQ(SelectObject(other, bitmap), 0u);
    // Deleting a DC releases what it holds.
    HPEN pen = CreatePen(PS_SOLID, 2, kRed);
    SelectObject(other, pen);
    EXPECT_FALSE(DeleteObject(pen));
    // The pen was never selected out. Deleting the DC that held it is what allows the next line to
    // succeed.
    EXPECT_TRUE(DeleteDC(other));
    EXPECT_TRUE(DeleteObject(pen));
}

TEST_F(ObjectsTest, StockObjectsSurviveDeletion) {
    for (int index : {WHITE_BRUSH, BLACK_BRUSH, NULL_BRUSH, WHITE_PEN, BLACK_PEN, NULL_PEN, SYSTEM_FONT}) {
        HGDIOBJ stock = GetStockObject(index);
        ASSERT_NE(stock, 0u) << index;
        // Deleting a stock object reports success but has no effect: the same handle comes back
        // and can still be selected.
        EXPECT_TRUE(DeleteObject(stock));
        EXPECT_EQ(GetStockObject(index), stock);
        HGDIOBJ previous = SelectObject(dc, stock);
        EXPECT_NE(previous, 0u) << "still selectable: " << index;
        SelectObject(dc, previous);
    }
    // Index 9 is a gap in the numbering of stock objects, and -1 lies below it.
    EXPECT_EQ(GetStockObject(9), 0u);
    EXPECT_EQ(GetStockObject(-1), 0u);
    EXPECT_EQ(GetStockObject(HOLLOW_BRUSH), GetStockObject(NULL_BRUSH));
    EXPECT_NE(GetSysColorBrush(COLOR_BTNFACE), 0u);
    EXPECT_EQ(GetSysColorBrush(31), 0u);
    // FillRect takes a system colour index + 1 in place of a brush.
    RECT r{0, 0, 1, 1};
    // The 1 is added so that system colour 0 does not turn into a null handle.
    EXPECT_NE(FillRect(dc, &r, HBRUSH(COLOR_BTNFACE + 1)), 0);
    EXPECT_EQ(GetPixel(dc, 0, 0), GetSysColor(COLOR_BTNFACE));
}

TEST_F(ObjectsTest, CountsAndListFollowCreationAndDeletion) {
    // The fixture already holds objects of its own, so the test compares with this starting count
    // instead of with zero.
    const LiveCounts before = CountLiveObjects();
    HPEN pen = CreatePen(PS_DASH, 0, kRed);
    HRGN region = CreateRectRgn(0, 0, 1, 1);
    LiveCounts expected = before;
    ++expected.pens;
    ++expected.regions;
    EXPECT_EQ(CountLiveObjects(), expected);
    bool listed = false;
    // `rfind` with position 0 matches only at the start of the line, so this asks whether the line
    // begins with "pen ".
    for (const std::string& line : DescribeLiveObjects())
        listed |= line.rfind("pen ", 0) == 0;
    EXPECT_TRUE(listed);
    DeleteObject(pen);
    DeleteObject(region);
    EXPECT_EQ(CountLiveObjects(), before);
}

TEST_F(ObjectsTest, BitmapsAndDcsStartWithTheirDefaults) {
    // A size of zero is no error but yields a 1x1 bitmap, while a negative size is refused.
    HBITMAP empty = CreateCompatibleBitmap(dc, 0, 5);
    ASSERT_NE(empty, 0u);
    std::optional<Surface> pixels = SurfaceOfBitmap(empty);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->width, 1);
    EXPECT_EQ(pixels->height, 1);
    EXPECT_EQ(pixels->pixels[0], 0u) << "zero-filled";
    EXPECT_EQ(CreateCompatibleBitmap(dc, -1, 5), 0u);
    EXPECT_EQ(CreateCompatibleBitmap(dc, 1 << 20, 1 << 20), 0u) << "refused, not allocated";
    DeleteObject(empty);

    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    EXPECT_EQ(GetBkColor(dc), kWhite);
    EXPECT_EQ(GetTextColor(dc), kBlack);
    EXPECT_EQ(GetROP2(dc), R2_COPYPEN);
    EXPECT_EQ(GetTextAlign(dc), TA_LEFT | TA_TOP);
    // A setter returns the value it replaces. An unknown mode is refused with 0.
    EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
    EXPECT_EQ(SetBkMode(dc, 3), 0);
    EXPECT_EQ(SetTextColor(dc, kRed), kBlack);
    EXPECT_EQ(GetTextColor(dc), kRed);
    // The start value (-1, -1) makes sure that `MoveToEx` really wrote the old position.
    POINTAPI previous{-1, -1};
    MoveToEx(dc, 5, 6, nullptr);
    MoveToEx(dc, 1, 2, &previous);
    EXPECT_EQ(previous, (POINTAPI{5, 6}));

    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 96);
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 1024);
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 768);
    // The screen size is shared by all DCs and not tied to this one, so it has to be put back for
    // the tests that follow.
    SetScreenSize(800, 600);
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 800);
    SetScreenSize(1024, 768);
}

TEST_F(ObjectsTest, ScopedSelectRestoresOnEveryExit) {
    HPEN pen = CreatePen(PS_SOLID, 1, kRed);
    HBRUSH brush = CreateSolidBrush(kRed);
    const HGDIOBJ stockPen = GetStockObject(BLACK_PEN);
    // Leaving by an exception destroys `inner` before `outer`, so brush and pen are each put back
    // in reverse order.
    try {
        ScopedSelect outer(dc, pen);
        ScopedSelect inner(dc, brush);
        EXPECT_TRUE(outer.Selected());
        EXPECT_EQ(outer.Previous(), stockPen);
        throw std::runtime_error("leave early");
    } catch (const std::runtime_error&) {
    }
    // Selecting the stock pen returns the pen that was in the DC, which is how the test sees that
    // it had been restored.
    EXPECT_EQ(SelectObject(dc, stockPen), stockPen) << "the stock pen was back";
    EXPECT_TRUE(DeleteObject(pen)) << "no longer selected";
    EXPECT_TRUE(DeleteObject(brush));
    {
        // `pen` was deleted just above, so the selection fails. `Selected` reports this instead of
        // the constructor throwing.
        ScopedSelect stale(dc, pen);
        EXPECT_FALSE(stale.Selected());
    }
}

TEST(ColorTest, OleTranslateColorFollowsTheTable) {
    constexpr HPALETTE kPalette = 1; // the platform has no palette objects; see Colors.cpp
    // The top byte tells how a colour is meant: 0x80 is a system colour index, 0x01 a palette
    // index, 0x02 palette-relative RGB and 0 plain RGB. The palette argument matters in two ways:
    // it limits the palette index, and it turns plain RGB into the palette-relative form.
    const struct {
        OLE_COLOR in;
        HPALETTE palette;
        HRESULT result;
        COLORREF out;
    } rows[] = {
        {0x8000000F, 0, S_OK, RGB(192, 192, 192)},        // button face
        {0x80000005, kPalette, S_OK, RGB(255, 255, 255)}, // window background, palette or not
        {0x80000008, 0, S_OK, RGB(0, 0, 0)},              // window text
        {0x80000002, 0, S_OK, RGB(0, 0, 128)},            // active caption
        {0x8000001E, 0, S_OK, RGB(192, 192, 192)},        // 30, the last index
        {0x8000001F, 0, E_INVALIDARG, 0},                 // 31 names nothing
        {0x80000100, 0, E_INVALIDARG, 0},                 // bits 8..23 must be clear
        {0x01000005, 0, S_OK, 0x01000005},                // palette index passes
        {0x01000005, kPalette, S_OK, 0x01000005},
        {0x01001000, kPalette, E_INVALIDARG, 0}, // beyond the palette
        {0x02123456, 0, S_OK, 0x02123456},       // palette-relative passes
        {0x02123456, kPalette, S_OK, 0x02123456},
        {0x00123456, 0, S_OK, 0x00123456},        // plain RGB
        {0x00123456, kPalette, S_OK, 0x02123456}, // becomes palette-relative
        {0x03000000, 0, E_INVALIDARG, 0},
        {0xFFFFFFFF, 0, E_INVALIDARG, 0},
    };
    for (const auto& row : rows) {
        // The marker value shows that a refused colour leaves the output untouched. A null output
        // pointer is allowed and gives the same result code.
        COLORREF out = 0xDEADBEEF;
        EXPECT_EQ(OleTranslateColor(row.in, row.palette, &out), row.result) << std::hex << row.in;
        EXPECT_EQ(out, row.result == S_OK ? row.out : 0xDEADBEEF) << std::hex << row.in;
        EXPECT_EQ(OleTranslateColor(row.in, row.palette, nullptr), row.result) << "validate only";
    }
    EXPECT_EQ(GetSysColor(COLOR_BACKGROUND), RGB(0, 128, 128));
    EXPECT_EQ(GetSysColor(COLOR_INFOBK), RGB(255, 255, 225));
    EXPECT_EQ(GetSysColor(31), 0u);
}

TEST(MulDivTest, RoundsHalvesAwayFromZero) {
    // The product is formed in 64 bits and only the rounded quotient has to fit an int. 10 * 96 /
    // 72 is 13.33 and gives 13, while 8 * 96 / 72 is 10.67 and gives 11. The failure value -1 is
    // also a possible true result, as for -1 * 1 / 1, so a caller cannot tell the two apart.
    const struct {
        int a, b, c, expected;
    } rows[] = {
        {5, 1, 2, 3},   // +2.5
        {-5, 1, 2, -3}, // -2.5
        {5, -1, -2, 3},
        {7, 1, 2, 4},     // 3.5: not to even
        {10, 96, 72, 13}, // 10 pt at 96 dpi
        {8, 96, 72, 11},
        {9, 96, 72, 12},
        {12, 96, 72, 16},
        {1, 1, 0, -1},                                // division by zero
        {INT32_MAX, 2, 1, -1},                        // overflow
        {INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX}, // the 64-bit product does not overflow
    };
    for (const auto& row : rows)
        EXPECT_EQ(MulDiv(row.a, row.b, row.c), row.expected) << row.a << "*" << row.b << "/" << row.c;
}

} // namespace
} // namespace gdi::test
