// Pixel-exact figures on a 16x16 surface, compared with ASCII pictures.
#include "platform/gdi/ScopedSelect.h"
#include "tests/support/GdiFixture.h"

#include <functional>
#include <random>

namespace gdi::test {
namespace {

using support::GdiFixture;
using support::Joined;
using support::kBlack;
using support::kRed;
using support::kWhite;

// Each test paints through the fixture's `dc` and reads the result back, either as rows of
// characters (`Picture` against `Expect`) or as colours (`Pixels`). In a picture `#` is black, `r`
// is red and `.` is white, and rows or row ends left out stand for white. Fixed pictures pin down
// single figures, while the random tests draw the same thing in two ways, or compute it pixel by
// pixel, and compare. Clip and mix mode belong to the DC, so a test that changes them must put
// them back before it clears or reads the surface.
class DrawingTest : public GdiFixture {
protected:
    // Draws with a `width` pen in black and a brush (0 = the hollow stock brush).
    void WithTools(int penStyle, int width, HBRUSH brush, const std::function<void()>& draw) {
        // The pen is created and deleted here, but the brush stays the caller's to delete.
        HPEN pen = CreatePen(penStyle, width, kBlack);
        {
            // The inner block has to end before the pen is deleted, because `DeleteObject` refuses
            // an object that is still selected in a DC.
            ScopedSelect usePen(dc, pen);
            ScopedSelect useBrush(dc, brush ? brush : GetStockObject(NULL_BRUSH));
            draw();
        }
        DeleteObject(pen);
    }

    // All of the surface but its bottom right pixel: a clip of two boxes.
    static HRGN CornerlessClip() {
        // Taking pixel (15, 15) out of the 16x16 square leaves rows 0 to 14 at full width and row
        // 15 one pixel short, so no single box can describe the region. The caller deletes the
        // returned region.
        HRGN clip = CreateRectRgn(0, 0, kSize, kSize);
        HRGN pixel = CreateRectRgn(kSize - 1, kSize - 1, kSize, kSize);
        CombineRgn(clip, clip, pixel, RGN_DIFF);
        DeleteObject(pixel);
        return clip;
    }

    // 3 to 9 vertices over the surface and a little past its edges.
    static HRGN RandomPolygon(std::mt19937& rng, int fillMode) {
        // The surface spans 0 to 16, so coordinates from -4 to 20 put some corners up to 4 outside
        // on each side and exercise clipping at the edges.
        std::uniform_int_distribution<int> at(-4, 20), vertices(3, 9);
        std::vector<POINTAPI> outline(size_t(vertices(rng)));
        // A braced list is evaluated left to right, so x is drawn before y and the shapes follow
        // from the seed in a fixed order.
        for (POINTAPI& p : outline)
            p = {at(rng), at(rng)};
        return CreatePolygonRgn(outline.data(), int(outline.size()), fillMode);
    }
};

// One row of the figure table. `redBrush` false means the hollow brush, and `expected` lists the
// rows from y = 0 downwards.
struct FigureCase {
    const char* name;
    int penStyle;
    int penWidth;
    bool redBrush;
    std::function<void(HDC)> draw;
    std::vector<std::string> expected;
};

TEST_F(DrawingTest, FiguresMatchTheirPixelMaps) {
    const FigureCase cases[] = {
        {"rectangle, 1-px pen: outline on l, r-1, t, b-1; brush strictly inside",
         PS_SOLID,
         1,
         true,
         [](HDC h) { Rectangle(h, 1, 1, 6, 5); },
         {"", ".#####", ".#rrr#", ".#rrr#", ".#####"}},
        {"rectangle, null pen: brush fills one pixel less each way",
         PS_NULL,
         1,
         true,
         [](HDC h) { Rectangle(h, 1, 1, 6, 5); },
         {"", ".rrrr", ".rrrr", ".rrrr"}},
        {"rectangle, hollow brush: outline only",
         PS_SOLID,
         1,
         false,
         [](HDC h) { Rectangle(h, 1, 1, 6, 5); },
         {"", ".#####", ".#...#", ".#...#", ".#####"}},
        {"rectangle with reversed corners",
         PS_SOLID,
         0,
         false,
         [](HDC h) { Rectangle(h, 6, 5, 1, 1); },
         {"", ".#####", ".#...#", ".#...#", ".#####"}},
        {"rectangle, 2-px pen centred, odd pixel right and below",
         PS_SOLID,
         2,
         true,
         [](HDC h) { Rectangle(h, 2, 2, 8, 8); },
         {"", "", "..#######", "..#######", "..##rrr##", "..##rrr##", "..##rrr##", "..#######", "..#######"}},
        {"line: start pixel drawn, end pixel not",
         PS_SOLID,
         1,
         false,
         [](HDC h) {
             // The first line paints x = 1 to 5 and leaves the current position at (6, 1). The
             // second starts there, so it paints the corner that the first left out, then y = 2
             // and 3, and leaves (6, 4) white.
             MoveToEx(h, 1, 1, nullptr);
             LineTo(h, 6, 1);
             LineTo(h, 6, 4);
         },
         {"", ".######", "......#", "......#"}},
        {"diagonal line",
         PS_SOLID,
         1,
         false,
         [](HDC h) {
             // Paints (1, 1) to (4, 4), since the end point (5, 5) is left out on a diagonal too.
             MoveToEx(h, 1, 1, nullptr);
             LineTo(h, 5, 5);
         },
         {"", ".#", "..#", "...#", "....#"}},
        {"shallow line: an exact half goes to the larger coordinate",
         PS_SOLID,
         1,
         false,
         [](HDC h) {
             // The line is y = x / 2. At x = 1 the exact 0.5 becomes 1 and at x = 3 the exact 1.5
             // becomes 2, which gives (0, 0), (1, 1), (2, 1) and (3, 2).
             MoveToEx(h, 0, 0, nullptr);
             LineTo(h, 4, 2);
         },
         {"#", ".##", "...#"}},
        {"the same line drawn backwards",
         PS_SOLID,
         1,
         false,
         [](HDC h) {
             // The halves still go to the larger y when x runs downwards, so (3, 2), (2, 1) and
             // (1, 1) are the same as before. Only the ends differ: (4, 2) is painted now and (0,
             // 0) is not.
             MoveToEx(h, 4, 2, nullptr);
             LineTo(h, 0, 0);
         },
         {"", ".##", "...##"}},
        {"2-px line: two rows, round ends reach past both points",
         PS_SOLID,
         2,
         false,
         [](HDC h) {
             // The pen covers its point and the next pixel right and below, hence rows 3 and 4 and
             // x = 2 to 9. Unlike a 1-px line, a wide line does cover its end point.
             MoveToEx(h, 2, 3, nullptr);
             LineTo(h, 8, 3);
         },
         {"", "", "", "..########", "..########"}},
        {"4-px line with round ends",
         PS_SOLID,
         4,
         false,
         [](HDC h) {
             // The pen reaches one pixel before its point and two after it: rows 6 to 9, and x = 2
             // to 11 in the middle rows. The outer rows stop at 3 and 10, which is the rounding.
             MoveToEx(h, 3, 7, nullptr);
             LineTo(h, 9, 7);
         },
         {"", "", "", "", "", "", "...########", "..##########", "..##########", "...########"}},
        {"null pen draws no line",
         PS_NULL,
         1,
         false,
         [](HDC h) {
             MoveToEx(h, 1, 1, nullptr);
             LineTo(h, 6, 1);
         },
         {}},
        {"polyline joins segments without doubling the corner",
         PS_SOLID,
         1,
         false,
         [](HDC h) {
             // The last point (4, 4) stays white as with `LineTo`, while the inner point (4, 1) is
             // painted.
             const POINTAPI pts[] = {{1, 1}, {4, 1}, {4, 4}};
             Polyline(h, pts, 3);
         },
         {"", ".####", "....#", "....#"}},
        {"fill rect excludes right and bottom, ignores the pen",
         PS_SOLID,
         4,
         false,
         [](HDC h) {
             // The box covers columns 1 to 3 and rows 1 and 2. The selected 4-px black pen would
             // show at once if the fill used it for an outline.
             RECT r{1, 1, 4, 3};
             HBRUSH red = CreateSolidBrush(kRed);
             FillRect(h, &r, red);
             DeleteObject(red);
         },
         {"", ".rrr", ".rrr"}},
    };
    for (const FigureCase& c : cases) {
        Clear(kWhite);
        // The brush is made for each case, used or not, and may be deleted only after `WithTools`
        // has taken it out of the DC.
        HBRUSH red = CreateSolidBrush(kRed);
        WithTools(c.penStyle, c.penWidth, c.redBrush ? red : 0, [&] { c.draw(dc); });
        DeleteObject(red);
        EXPECT_EQ(Joined(Picture()), Joined(Expect(c.expected))) << c.name;
    }
}

TEST_F(DrawingTest, FrameRgnPaintsInsideTheRegion) {
    struct Case {
        int w, h;
        std::vector<std::string> expected;
    };
    // `w` is the thickness of the left and right edges and `h` that of the top and bottom ones.
    // With 0x2 the sides vanish and only two rows at the top and two at the bottom remain.
    const Case cases[] = {
        {1, 1, {"", ".######", ".#....#", ".#....#", ".#....#", ".#....#", ".######"}},
        {2, 2, {"", ".######", ".######", ".##..##", ".##..##", ".######", ".######"}},
        {0, 2, {"", ".######", ".######", "", "", ".######", ".######"}},
    };
    // Right and bottom are excluded, so the region holds pixels 1 to 6 each way and the frame has
    // to stay within them.
    HRGN region = CreateRectRgn(1, 1, 7, 7);
    HBRUSH black = CreateSolidBrush(kBlack);
    for (const Case& c : cases) {
        Clear(kWhite);
        EXPECT_TRUE(FrameRgn(dc, region, black, c.w, c.h));
        EXPECT_EQ(Joined(Picture()), Joined(Expect(c.expected))) << c.w << "x" << c.h;
    }
    Clear(kWhite);
    // In the default copy mode a hollow brush has no ink, yet the call reports success. Under
    // `R2_NOT` the same call does change pixels, as the inverting test shows.
    EXPECT_TRUE(FrameRgn(dc, region, HBRUSH(GetStockObject(NULL_BRUSH)), 1, 1)) << "hollow brush succeeds";
    EXPECT_EQ(Joined(Picture()), Joined(Expect({})));
    DeleteObject(black);
    DeleteObject(region);
}

TEST_F(DrawingTest, HatchBrushesUseTheBackgroundModeForTheirGaps) {
    LOGBRUSH cross{BS_HATCHED, kBlack, HS_CROSS};
    LOGBRUSH forward{BS_HATCHED, kBlack, HS_FDIAGONAL};
    HBRUSH crossBrush = CreateBrushIndirect(&cross), forwardBrush = CreateBrushIndirect(&forward);
    // The pattern repeats every 8 pixels. A box 9 wide therefore shows the first column of the
    // next cell at x = 8.
    RECT box{0, 0, 9, 4};
    // The default background is white, which could not be told from the cleared surface. Red makes
    // the filled gaps visible while the mode is still opaque.
    SetBkColor(dc, kRed);
    FillRect(dc, &box, crossBrush);
    EXPECT_EQ(Joined(Picture()), Joined(Expect({"#########", "#rrrrrrr#", "#rrrrrrr#", "#rrrrrrr#"})));
    Clear(kWhite);
    // In transparent mode the gaps keep what was there, so only the diagonal is painted: (0, 0) to
    // (3, 3), and (8, 0) where the pattern starts again.
    SetBkMode(dc, TRANSPARENT);
    FillRect(dc, &box, forwardBrush);
    EXPECT_EQ(Joined(Picture()), Joined(Expect({"#.......#", ".#", "..#", "...#"})));
    DeleteObject(crossBrush);
    DeleteObject(forwardBrush);
}

TEST_F(DrawingTest, AllSixteenMixModesOnOnePixel) {
    // In each colour byte the pen and destination bits meet in all four combinations (0/0, 0/1,
    // 1/0, 1/1), so one pixel tells all sixteen modes apart. For example 0x3C and 0x5A give 0x18
    // under `R2_MASKPEN` and 0x66 under `R2_XORPEN`.
    constexpr COLORREF kPen = 0x3CF00F, kDst = 0x5AA5C3;
    const struct {
        int mode;
        COLORREF expected;
    } rows[] = {
        {R2_BLACK, 0x000000},      {R2_NOTMERGEPEN, 0x810A30}, {R2_MASKNOTPEN, 0x4205C0},
        {R2_NOTCOPYPEN, 0xC30FF0}, {R2_MASKPENNOT, 0x24500C},  {R2_NOT, 0xA55A3C},
        {R2_XORPEN, 0x6655CC},     {R2_NOTMASKPEN, 0xE75FFC},  {R2_MASKPEN, 0x18A003},
        {R2_NOTXORPEN, 0x99AA33},  {R2_NOP, 0x5AA5C3},         {R2_MERGENOTPEN, 0xDBAFF3},
        {R2_COPYPEN, 0x3CF00F},    {R2_MERGEPENNOT, 0xBDFA3F}, {R2_MERGEPEN, 0x7EF5CF},
        {R2_WHITE, 0xFFFFFF},
    };
    HPEN pen = CreatePen(PS_SOLID, 1, kPen);
    {
        ScopedSelect usePen(dc, pen);
        for (const auto& row : rows) {
            // The destination colour has to be laid down anew for every row, since the row before
            // has mixed into it.
            SetPixel(dc, 3, 3, kDst);
            // `SetROP2` returns the mode it replaces. This check holds only because each round
            // ends by going back to `R2_COPYPEN`.
            EXPECT_EQ(SetROP2(dc, row.mode), R2_COPYPEN);
            // A line to the next pixel paints exactly one pixel, (3, 3), because the end point is
            // left out.
            MoveToEx(dc, 3, 3, nullptr);
            LineTo(dc, 4, 3);
            EXPECT_EQ(GetPixel(dc, 3, 3), row.expected) << "mode " << row.mode;
            EXPECT_EQ(GetPixel(dc, 4, 3), kWhite) << "end pixel";
            SetROP2(dc, R2_COPYPEN);
        }
    }
    // The modes run from 1 to 16, so 0 and 17 lie just outside and are refused with 0, which is
    // not itself a mode.
    EXPECT_EQ(SetROP2(dc, 0), 0);
    EXPECT_EQ(SetROP2(dc, 17), 0);
    DeleteObject(pen);
}

TEST_F(DrawingTest, InvertingFiguresVanishWhenDrawnTwice) {
    // A busy background, so that a pixel inverted twice or not at all shows.
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            SetPixel(dc, x, y, RGB(x * 16, y * 16, (x * y) & 0xFF));
    // One snapshot serves all the figures, because each must leave the surface as it found it.
    const std::vector<COLORREF> before = Pixels();
    HRGN ellipse = CreateEllipticRgn(2, 3, 13, 12);
    HRGN box = CreateRectRgn(1, 1, 9, 7);
    HBRUSH solid = CreateSolidBrush(kRed);
    const HBRUSH hollow = HBRUSH(GetStockObject(NULL_BRUSH));
    // Each `draw` runs twice, so it must start from the same state each time. The line figures
    // call `MoveToEx` first, since `LineTo` moves the current position.
    const struct {
        const char* name;
        int penWidth;
        std::function<void()> draw;
    } figures[] = {
        {"rectangle 1px", 1, [&] { Rectangle(dc, 2, 2, 11, 9); }},
        {"rectangle 2px", 2, [&] { Rectangle(dc, 2, 2, 11, 9); }},
        {"rectangle 4px", 4, [&] { Rectangle(dc, 2, 2, 11, 9); }},
        {"line", 1,
         [&] {
             MoveToEx(dc, 0, 15, nullptr);
             LineTo(dc, 15, 3);
         }},
        {"4px line", 4,
         [&] {
             MoveToEx(dc, 1, 14, nullptr);
             LineTo(dc, 13, 2);
         }},
        {"polyline 2px", 2,
         [&] {
             const POINTAPI pts[] = {{1, 1}, {12, 4}, {3, 12}, {14, 14}};
             Polyline(dc, pts, 4);
         }},
        {"frame 1x1, hollow brush", 1, [&] { FrameRgn(dc, ellipse, hollow, 1, 1); }},
        {"frame 2x2, hollow brush", 1, [&] { FrameRgn(dc, ellipse, hollow, 2, 2); }},
        {"frame 0x2, solid brush", 1, [&] { FrameRgn(dc, box, solid, 0, 2); }},
        {"paint region, hollow brush", 1, [&] { PaintRgn(dc, ellipse); }},
        {"fill region", 1, [&] { FillRgn(dc, box, solid); }},
    };
    // `R2_NOT` flips the destination bits and ignores the colour of pen and brush, so painting the
    // same pixels a second time restores them. This is also why figures with a hollow brush are
    // expected to change pixels here.
    SetROP2(dc, R2_NOT);
    for (const auto& figure : figures) {
        WithTools(PS_SOLID, figure.penWidth, 0, [&] {
            figure.draw();
            // Without this check a figure that paints nothing would pass the comparison after the
            // second drawing.
            EXPECT_NE(Pixels(), before) << figure.name << " drew nothing";
            figure.draw();
        });
        EXPECT_EQ(Pixels(), before) << figure.name;
    }
    // FillRect takes no mix mode: it paints the brush.
    RECT r{0, 0, 2, 2};
    // `R2_NOT` is still set at this point, so a red pixel shows that the mode was not applied.
    FillRect(dc, &r, solid);
    EXPECT_EQ(GetPixel(dc, 1, 1), kRed);
    DeleteObject(solid);
    DeleteObject(box);
    DeleteObject(ellipse);
}

TEST_F(DrawingTest, BitBltCopiesOnlyWhatTheSourceHolds) {
    HDC src = CreateCompatibleDC(dc);
    HBITMAP pixels = CreateCompatibleBitmap(dc, 4, 3);
    // The bitmap that the memory DC started with is kept, so that it can go back in before
    // `pixels` is deleted.
    HGDIOBJ old = SelectObject(src, pixels);
    HBRUSH red = CreateSolidBrush(kRed);
    RECT all{0, 0, 4, 3};
    FillRect(src, &all, red);
    // The source rectangle starts 2 left of and 1 above the bitmap and runs past it.
    EXPECT_TRUE(BitBlt(dc, 1, 1, 8, 6, src, -2, -1, SRCCOPY));
    // Source (0, 0) lands on (1 + 2, 1 + 1) = (3, 2), so the 4x3 bitmap fills x = 3 to 6 and y = 2
    // to 4. Destination pixels with no source pixel behind them stay white.
    EXPECT_EQ(Joined(Picture()), Joined(Expect({"", "", "...rrrr", "...rrrr", "...rrrr"})));
    // Off the destination's edges nothing is written and nothing breaks.
    EXPECT_TRUE(BitBlt(dc, 14, 14, 4, 3, src, 0, 0, SRCCOPY));
    // This pixel comes from source (1, 1). Only the top left 2x2 of the copy fits on the surface.
    EXPECT_EQ(GetPixel(dc, 15, 15), kRed);
    // An overlapping move within one bitmap reads the pixels as they were.
    Clear(kWhite);
    // The row starts as black, red, white, white. Moved right by one it must read black, black,
    // red, white, whereas copying left to right in place would smear the black over all four.
    SetPixel(dc, 0, 0, kBlack);
    SetPixel(dc, 1, 0, kRed);
    EXPECT_TRUE(BitBlt(dc, 1, 0, 3, 1, dc, 0, 0, SRCCOPY));
    EXPECT_EQ(Joined(Picture()), Joined(Expect({"##r."})));
    EXPECT_FALSE(BitBlt(dc, 0, 0, 2, 2, 0, 0, 0, SRCCOPY)) << "no source";
    EXPECT_FALSE(BitBlt(dc, 0, 0, 2, 2, src, 0, 0, 0x12345678)) << "unknown operation";
    DeleteObject(red);
    // The bitmap has to leave the DC first, or `DeleteObject` would refuse it.
    SelectObject(src, old);
    DeleteObject(pixels);
    DeleteDC(src);
}

// Copies of every kind (off either surface's edges, clipped, within one surface and
// overlapping) against the rule pixel by pixel: destination pixel (u, v) inside the
// rectangle, the clip and the surface takes source pixel (u - x + sx, v - y + sy) as it
// was before the copy, when the source has that pixel.
TEST_F(DrawingTest, CopiesMatchThePixelRuleOverRandomCases) {
    HDC src = CreateCompatibleDC(dc);
    HBITMAP pixels = CreateCompatibleBitmap(dc, 11, 9);
    HGDIOBJ old = SelectObject(src, pixels);
    std::mt19937 rng(20261222);
    // Positions from -6 to 20 and sizes from 0 to 18 produce copies that are empty, partly outside
    // or wholly outside as well as ordinary ones.
    std::uniform_int_distribution<int> at(-6, 20), size(0, 18);
    // Random colours make nearly every pixel distinct, so a copy that is off by one pixel shows
    // up.
    const auto scribble = [&](HDC target, int w, int h) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                SetPixel(target, x, y, COLORREF(rng() & 0xFFFFFF));
    };
    for (int i = 0; i < 300; ++i) {
        scribble(dc, kSize, kSize);
        scribble(src, 11, 9);
        // Every third case copies within the one surface, where source and destination may
        // overlap. The others read from the smaller 11x9 bitmap.
        const bool within = i % 3 == 0;
        HDC from = within ? dc : src;
        const int fromW = within ? kSize : 11, fromH = within ? kSize : 9;
        // `before` holds the source row by row, and `expected` starts as the destination, so
        // pixels that the rule does not touch must keep their old colour. Both are taken before
        // the copy because they may be the same surface.
        std::vector<COLORREF> before(size_t(fromW * fromH)), expected = Pixels();
        for (int v = 0; v < fromH; ++v)
            for (int u = 0; u < fromW; ++u)
                before[size_t(v * fromW + u)] = GetPixel(from, u, v);
        // Odd cases get a clip with random corners, which may come out reversed or empty. The
        // model asks `PtInRegion` for each pixel, so it needs no rule of its own for such boxes.
        HRGN clip = i % 2 ? CreateRectRgn(at(rng), at(rng), at(rng), at(rng)) : 0;
        const int x = at(rng), y = at(rng), cx = size(rng), cy = size(rng), sx = at(rng), sy = at(rng);
        // These bounds keep the walk inside both the copied rectangle and the surface. A size of 0
        // gives an empty loop.
        for (int v = std::max(y, 0); v < std::min(y + cy, kSize); ++v)
            for (int u = std::max(x, 0); u < std::min(x + cx, kSize); ++u) {
                // With x = 3 and sx = -2, destination column 5 reads source column 0, and columns
                // 3 and 4 have no source pixel.
                const int fu = u - x + sx, fv = v - y + sy;
                if ((!clip || PtInRegion(clip, u, v)) && fu >= 0 && fu < fromW && fv >= 0 && fv < fromH)
                    expected[size_t(v * kSize + u)] = before[size_t(fv * fromW + fu)];
            }
        // The clip goes in only after the pixels have been read and comes out before they are read
        // again, because `GetPixel` gives `CLR_INVALID` outside a clip.
        SelectClipRgn(dc, clip);
        ASSERT_TRUE(BitBlt(dc, x, y, cx, cy, from, sx, sy, SRCCOPY));
        SelectClipRgn(dc, 0);
        ASSERT_EQ(Pixels(), expected)
            << "case " << i << ": BitBlt(dc, " << x << ", " << y << ", " << cx << ", " << cy << ", "
            << (within ? "dc" : "src") << ", " << sx << ", " << sy << ")";
        if (clip) DeleteObject(clip);
    }
    SelectObject(src, old);
    DeleteObject(pixels);
    DeleteDC(src);
}

// Within a one-box clip, fills and thin frames go to the pixels without the region
// algebra; a clip that leaves out one corner pixel takes the general path, so both must
// paint the same everywhere else.
TEST_F(DrawingTest, RegionsPaintTheSameThroughEitherClipPath) {
    std::mt19937 rng(31);
    // A thickness of 0 is included, so some frames have no sides, no top and bottom, or neither.
    std::uniform_int_distribution<int> size(0, 3);
    HRGN corner = CornerlessClip();
    HBRUSH black = CreateSolidBrush(kBlack), red = CreateSolidBrush(kRed);
    for (int i = 0; i < 300; ++i) {
        // Alternating the fill mode matters for outlines that cross themselves, where `ALTERNATE`
        // and `WINDING` can enclose different areas.
        HRGN shape = RandomPolygon(rng, i % 2 ? WINDING : ALTERNATE);
        const int w = size(rng), h = size(rng);
        std::vector<COLORREF> shots[2];
        for (int path = 0; path < 2; ++path) {
            Clear(kWhite);
            // Path 0 runs with no clip region, so only the surface bounds the drawing. Path 1 runs
            // with the two-box clip.
            SelectClipRgn(dc, path ? corner : 0);
            FillRgn(dc, shape, red);
            FrameRgn(dc, shape, black, w, h);
            // An inverting frame turns a pixel painted twice back: its boxes must not overlap.
            SetROP2(dc, R2_NOT);
            FrameRgn(dc, shape, black, h, w);
            SetROP2(dc, R2_COPYPEN);
            // Clip and mode go back to their defaults before the pixels are read, and so that the
            // next round's `Clear` and `FillRgn` work normally on the whole surface.
            SelectClipRgn(dc, 0);
            shots[path] = Pixels();
            // The last element is pixel (15, 15), the one that path 1 may not paint. Setting it to
            // white in both shots removes the only difference allowed.
            shots[path].back() = kWhite;
        }
        ASSERT_EQ(shots[0], shots[1]) << "case " << i << " frame " << w << "x" << h;
        DeleteObject(shape);
    }
    DeleteObject(black);
    DeleteObject(red);
    DeleteObject(corner);
}

// Two frames in one call paint what two calls paint: the inverting one-pass ring for
// nested sizes, through either clip path, and the plain path for crossed, tall or
// non-inverting frames.
TEST_F(DrawingTest, FramingTwiceInOneCallPaintsAsTwoCalls) {
    std::mt19937 rng(47);
    std::uniform_int_distribution<int> at(-4, 20), size(0, 3);
    HRGN corner = CornerlessClip();
    HBRUSH black = CreateSolidBrush(kBlack), red = CreateSolidBrush(kRed);
    for (int i = 0; i < 400; ++i) {
        HRGN shape = RandomPolygon(rng, i % 2 ? WINDING : ALTERNATE);
        if (i % 5 == 0) { // a band of one run over a band of two, and a hole
            HRGN bar = CreateRectRgn(at(rng), at(rng), at(rng), at(rng));
            // Multiples of 10 use `RGN_XOR`, which cuts a hole where the bar overlaps the shape.
            // The other multiples of 5 use `RGN_OR`, which adds the bar.
            CombineRgn(shape, shape, bar, i % 10 ? RGN_OR : RGN_XOR);
            DeleteObject(bar);
        }
        const SIZE first{size(rng), size(rng)}, second{size(rng), size(rng)};
        // Three cases in four invert. Clipped cases have i % 8 equal to 0 or 1, and these always
        // invert, so a frame that does not invert is compared without the clip only.
        const bool inverting = i % 4 != 3, clipped = i % 8 < 2;
        BOOL drew[2] = {};
        std::vector<COLORREF> shots[2];
        for (int way = 0; way < 2; ++way) {
            Clear(kWhite);
            // The shape is filled before clip and mode are set, so both ways start from the same
            // red shape on white.
            FillRgn(dc, shape, red);
            SelectClipRgn(dc, clipped ? corner : 0);
            SetROP2(dc, inverting ? R2_NOT : R2_COPYPEN);
            // Two separate inverting frames cancel where they overlap. With 1x1 and 3x3 on a large
            // box the outermost pixels flip twice and are red again, so only a ring 2 pixels wide,
            // one pixel in from the edge, stays inverted. The single call must leave the same
            // ring.
            if (way == 0)
                drew[0] = FrameRgn(dc, shape, black, first.cx, first.cy) &&
                          FrameRgn(dc, shape, black, second.cx, second.cy);
            else
                drew[1] = FrameRgnTwice(dc, shape, black, first, second);
            SetROP2(dc, R2_COPYPEN);
            SelectClipRgn(dc, 0);
            shots[way] = Pixels();
        }
        ASSERT_EQ(shots[1], shots[0])
            << "case " << i << " frames " << first.cx << "x" << first.cy << " and " << second.cx << "x"
            << second.cy << (inverting ? ", inverting" : "") << (clipped ? ", clipped" : "");
        // The results are compared too, because a random shape can be empty and both ways must
        // then report the same outcome.
        ASSERT_EQ(drew[1], drew[0]);
        DeleteObject(shape);
    }
    // The surface is cleared so that the picture below can show that the two refused calls painted
    // nothing.
    Clear(kWhite);
    EXPECT_FALSE(FrameRgnTwice(dc, corner, 0, {2, 2}, {1, 1})) << "no brush";
    EXPECT_FALSE(FrameRgnTwice(dc, 0, black, {2, 2}, {1, 1})) << "no region";
    EXPECT_EQ(Joined(Picture()), Joined(Expect({})));
    DeleteObject(black);
    DeleteObject(red);
    DeleteObject(corner);
}

TEST_F(DrawingTest, SelectedRegionClipsEveryCall) {
    HRGN clip = CreateRectRgn(2, 2, 5, 4);
    // For a region `SelectObject` returns the kind of clip, not the handle of a previous object,
    // so there is nothing to select back later.
    EXPECT_EQ(HGDIOBJ(SelectObject(dc, clip)), HGDIOBJ(SIMPLEREGION));
    EXPECT_TRUE(DeleteObject(clip)) << "the DC keeps a copy";
    // Clearing goes through the clip as well, so only columns 2 to 4 and rows 2 and 3 turn red.
    Clear(kRed);
    EXPECT_EQ(GetPixel(dc, 0, 0), CLR_INVALID) << "outside the clip";
    EXPECT_EQ(GetPixel(dc, 2, 2), kRed);
    // The clip must be off before `Picture` is taken, since pixels outside it cannot be read.
    EXPECT_EQ(SelectClipRgn(dc, 0), SIMPLEREGION);
    EXPECT_EQ(Joined(Picture()), Joined(Expect({"", "", "..rrr", "..rrr"})));
}

TEST_F(DrawingTest, SurfaceDcDrawsAtItsOriginWithinItsClip) {
    // The DC paints straight into this caller-owned memory, so the vector has to stay in place
    // while the DC points at it.
    std::vector<uint32_t> store(8 * 6, 0x123456);
    Surface surface{store.data(), 8, 6, 8};
    // The clip is given in surface coordinates, not in the DC's: columns 2 to 7 and rows 1 to 5.
    Region visible(RECT{2, 1, 8, 6});
    // The origin (3, 2) is added to each DC coordinate, so DC (0, 0) is surface (3, 2).
    HDC window = CreateSurfaceDC(surface, POINTAPI{3, 2}, &visible);
    ASSERT_NE(window, 0u);
    HBRUSH red = CreateSolidBrush(kRed);
    // In surface terms the box covers columns 0 to 4 and rows 0 to 3, and the clip cuts it down to
    // columns 2 to 4 and rows 1 to 3. The checks below take both corners of that area and a pixel
    // just past each end.
    RECT r{-3, -2, 2, 2}; // DC (-3,-2) is surface (0,0)
    FillRect(window, &r, red);
    EXPECT_EQ(store[0], 0x123456u) << "outside the clip";
    EXPECT_EQ(store[1 * 8 + 2], PixelFromColor(kRed));
    EXPECT_EQ(store[3 * 8 + 4], PixelFromColor(kRed));
    EXPECT_EQ(store[4 * 8 + 5], 0x123456u) << "right and bottom excluded";
    EXPECT_EQ(GetPixel(window, 0, 0), kRed);
    EXPECT_EQ(GetDeviceCaps(window, LOGPIXELSY), 96);
    std::vector<uint32_t> moved(4 * 4, 0);
    // The same DC handle now draws on another buffer with origin (0, 0) and no extra clip, so (3,
    // 3) is its last pixel and (4, 4) lies outside.
    EXPECT_TRUE(RetargetSurfaceDC(window, Surface{moved.data(), 4, 4, 4}, POINTAPI{0, 0}, nullptr));
    EXPECT_EQ(GetPixel(window, 3, 3), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(window, 4, 4), CLR_INVALID);
    DeleteObject(red);
    DeleteDC(window);
}

} // namespace
} // namespace gdi::test
