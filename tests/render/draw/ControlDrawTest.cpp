// The region control's drawing members on a shown form: the picture layer's size, what
// a designer and a picture-less control show, painting onto a host's DC and onto the
// window, the stacking order BringToFront leaves, the back colour's timing, resizing and
// the GDI objects the layers hold.
#include "platform/core/RuntimeError.h"
#include "platform/gdi/Gdi.h"
#include "render/XorDraw.h"
#include "tests/support/AutomationCalls.h"
#include "tests/support/DrawnControl.h"

namespace render_test {
namespace {

using support::Add;
using support::DrawnControl;
using support::kTwips;
using support::Stripes;

constexpr COLORREF kBack = RGB(200, 230, 200);
// 13166280 is 0xC8E6C8, the bytes 200, 230, 200 of kBack; the two have to change together.
constexpr std::string_view kGreenBack = "[TRGN1]\nBorderStyle = Long 0\nBackColor = Long 13166280\n";
constexpr COLORREF kYellow = RGB(255, 255, 0); // OLE 0x00FFFF
constexpr COLORREF kCyan = RGB(0, 255, 255);   // OLE 0xFFFF00

class ControlDraw : public DrawnControl {
protected:
    // Takes a new shot at each call, so a check sees what the step before it left on the window.
    COLORREF At(int x, int y) { return gdi::ColorFromPixel(Shot().At(x, y)); }
};

TEST_F(ControlDraw, ThePictureLayerIsThePicturesNaturalSizeTimesTheZoom) {
    struct Case {
        double zoom;
        SIZE layer;
    } cases[] = {{1, {60, 40}}, {2, {120, 80}}, {0.5, {30, 20}}, {1.5, {90, 60}}};
    TRGN& c = Place({100, 70}, kGreenBack);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.zoom);
        // Set before the picture, so that the layer is sized with it: 60 x 40 at 1.5 gives 90 x
        // 60.
        c.PutZoomFactor(k.zoom);
        c.PutRefBackgroundPicture(Stripes(60, 40));
        EXPECT_EQ(c.GetBackgroundPictureWidth(), k.layer.cx);
        EXPECT_EQ(c.GetBackgroundPictureHeight(), k.layer.cy);
    }
    // Let only stores; no picture leaves the sizes as they were and shows no map.
    c.PutBackgroundPictureWidth(7);
    EXPECT_EQ(c.GetBackgroundPictureWidth(), 7);
    c.PutRefBackgroundPicture(Stripes(60, 40));
    c.PutRefBackgroundPicture(nullptr);
    EXPECT_EQ(c.GetBackgroundPicture(), nullptr);
    // The zoom is still 1.5 from the last case: putting the picture replaced the stored 7 by 60 *
    // 1.5 = 90, and removing it kept that.
    EXPECT_EQ(c.GetBackgroundPictureWidth(), 90);
    EXPECT_EQ(At(50, 35), kBack);
}

TEST_F(ControlDraw, InADesignerOnlyTheBackColourShows) {
    TRGN& c = Place({100, 70}, kGreenBack, false);
    c.PutRefBackgroundPicture(Stripes(100, 70));
    bool rebuild = true, clear = true, select = true;
    // The picture would cover all 100 x 70 pixels, so its absence after a full redraw shows at the
    // corner and at the centre alike.
    c.Draw(rebuild, clear, select);
    EXPECT_EQ(At(5, 5), kBack);
    EXPECT_EQ(At(50, 35), kBack);
}

TEST_F(ControlDraw, RefreshViewPaintsTheWholeMapOntoAHostsDCWithoutThePicture) {
    TRGN& c = Place({100, 70}, kGreenBack);
    c.PutZoomFactor(2);
    c.PutRefBackgroundPicture(Stripes(50, 35));
    Add(c, plgRectangle, {{10, 10}, {30, 20}}, u"", 0x00FFFF);
    HDC dc = CreateCompatibleDC(0);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 80, 60);
    HGDIOBJ old = SelectObject(dc, bitmap);
    int32_t hostDC = int32_t(dc);
    c.RefreshView(hostDC);
    // The element at twice its size, at the DC's origin; nothing of the picture.
    EXPECT_EQ(GetPixel(dc, 21, 21), kYellow);
    EXPECT_EQ(GetPixel(dc, 58, 38), kYellow);
    EXPECT_EQ(GetPixel(dc, 5, 5), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 61, 41), RGB(0, 0, 0));

    RECT all{0, 0, 80, 60};
    // Whitens the bitmap to wipe out the first painting; otherwise the yellow at 30, 30 would hide
    // whether the second one painted.
    FillRect(dc, &all, HBRUSH(COLOR_WINDOW + 1));
    c.PutRedraw(false);
    c.RefreshView(hostDC);
    EXPECT_EQ(GetPixel(dc, 30, 30), RGB(255, 255, 255)) << "nothing while Redraw is False";
    // A bitmap cannot be deleted while it is selected, so the DC's own one goes back first.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

TEST_F(ControlDraw, RedrawElementPaintsOneElementOnTheWindowInViewPixels) {
    // The 60 x 40 map is centred: the view starts 20, 15 to the left of and above it.
    TRGN& c = Place({100, 70}, kGreenBack);
    c.PutRefBackgroundPicture(Stripes(60, 40));
    Add(c, plgRectangle, {{10, 10}, {30, 20}}, u"", 0x00FFFF);
    Add(c, plgRectangle, {{0, 0}, {50, 30}}, u"", 0xFFFF00);
    EXPECT_EQ(At(35, 30), kCyan);
    for (int32_t index : {0, 3, -1}) {
        EXPECT_FALSE(c.RedrawElement(index)) << index;
        EXPECT_EQ(At(35, 30), kCyan) << index;
    }
    int32_t first = 1;
    // The result is False for a valid index too, so the pixels are what shows that it painted.
    EXPECT_FALSE(c.RedrawElement(first));
    EXPECT_EQ(At(30, 25), RGB(0, 0, 0)) << "its frame, at 10 + 20, 10 + 15";
    EXPECT_EQ(At(35, 30), kYellow);
    // Element 1 covers 30, 25 to 50, 35 on the window; just left of it element 2 stays as it was.
    EXPECT_EQ(At(29, 30), kCyan);
}

TEST_F(ControlDraw, BringToFrontChangesOnlyTheHitOrder) {
    TRGN& c = Place({100, 70}, kGreenBack);
    c.PutRefBackgroundPicture(Stripes(100, 70));
    const auto four = [&] {
        // The rest move down when element 1 goes, so deleting index 1 again and again empties the
        // map.
        while (c.GetElementsCount() > 0)
            c.DeleteElement(1);
        for (int i = 0; i < 4; ++i)
            Add(c, plgRectangle, {{i * 10, 0}, {i * 10 + 30, 30}}, u"", 0x00FFFF + i);
        EXPECT_EQ(c.DrawOrder(), (std::vector<int32_t>{4, 3, 2, 1}));
    };
    four();
    int32_t two = 2;
    EXPECT_TRUE(c.BringToFront(two));
    EXPECT_EQ(c.DrawOrder(), (std::vector<int32_t>{2, 4, 3, 1}));
    EXPECT_TRUE(c.DeleteElement(4));
    EXPECT_EQ(c.DrawOrder(), (std::vector<int32_t>{2, 3, 1}));

    four();
    EXPECT_TRUE(c.BringToFront(two));
    EXPECT_TRUE(c.DeleteElement(2));
    // Taking 2 out of 2, 4, 3, 1 leaves 4, 3, 1; the indices above 2 then drop by one, which gives
    // 3, 2, 1.
    EXPECT_EQ(c.DrawOrder(), (std::vector<int32_t>{3, 2, 1}));
    for (int32_t outside : {0, 4, -2}) {
        EXPECT_FALSE(c.BringToFront(outside)) << outside;
        EXPECT_EQ(c.DrawOrder(), (std::vector<int32_t>{3, 2, 1}));
    }
}

TEST_F(ControlDraw, ANewBackColourShowsFromTheNextRefreshOfTheSurface) {
    TRGN& c = Place({100, 70}, kGreenBack);
    c.PutRefBackgroundPicture(Stripes(60, 40));
    c.PutBackColor(0x0000FF);
    EXPECT_EQ(At(5, 5), kBack) << "the surface still holds the old margins";
    // Clearing without a rebuild is enough to fill the margins anew; 5, 5 lies in the margin,
    // which is 20 wide and 15 high.
    bool rebuild = false, clear = true, select = true;
    c.Draw(rebuild, clear, select);
    EXPECT_EQ(At(5, 5), RGB(255, 0, 0));
}

TEST_F(ControlDraw, ResizingRecentresTheMapOnANewSurface) {
    TRGN& c = Place({100, 70}, kGreenBack);
    c.PutRefBackgroundPicture(Stripes(60, 40, 0x0000FF, 0xFF0000));
    EXPECT_EQ(At(20, 15), RGB(255, 0, 0));
    // The margins go from (100 - 60) / 2 = 20 and (70 - 40) / 2 = 15 to (80 - 60) / 2 = 10 and (60
    // - 40) / 2 = 10, so the picture's first pixel is now at 10, 10.
    Site().Move(0, 0, 80 * kTwips, 60 * kTwips);
    EXPECT_EQ(At(10, 10), RGB(255, 0, 0));
    EXPECT_EQ(At(9, 10), kBack);
    EXPECT_EQ(At(10, 9), kBack);
}

TEST_F(ControlDraw, TheLayersKeepOneSurfaceAndOneFontWhateverIsRedrawn) {
    TRGN& c = Place({100, 70}, kGreenBack);
    c.PutRefBackgroundPicture(Stripes(60, 40));
    Add(c, plgRectangle, {{10, 10}, {30, 20}}, u"Caption", 0x00FFFF);
    // Counted with picture and element in place, so that objects made once and kept are in the
    // baseline and a leftover from a redraw or a replaced font raises the count.
    const gdi::LiveCounts drawn = gdi::CountLiveObjects();
    bool rebuild = true, clear = true, select = true;
    c.Draw(rebuild, clear, select);
    c.RedrawPicture();
    c.PutRefFont(ole::MakeRef<host::StdFont>(u"Tahoma", 12));
    c.PutRefFont(ole::MakeRef<host::StdFont>(u"Tahoma", 9, true));
    int32_t first = 1;
    c.RedrawElement(first);
    c.BringToFront(first);
    EXPECT_EQ(gdi::CountLiveObjects(), drawn);
    // The fixture checks that closing the form frees the surface, its font and the rest.
}

TEST_F(ControlDraw, AnOverlayDrawnTwiceLeavesTheWindowAsItWas) {
    TRGN& c = Place({100, 70}, kGreenBack);
    c.PutRefBackgroundPicture(Stripes(60, 40));
    Add(c, plgElliptic, {{10, 10}, {50, 30}}, u"Oval", 0x00FFFF);
    c.PutEditMode(true);
    const gdi::Image before = Shot();
    bool vertical = true, refresh = true;
    c.AddLine(25, vertical, refresh);
    EXPECT_NE(Shot().pixels, before.pixels);
    c.AddLine(25, vertical, refresh);
    EXPECT_EQ(Shot().pixels, before.pixels) << "a second line at the same place";

    // Straight on the window, as the editing gestures draw their outlines.
    rgn::XorDrawState state;
    HDC window = 0;
    rgn::BeginXorDraw(state, window, c.hDC());
    HRGN oval = CreateEllipticRgn(15, 12, 70, 50);
    // Inverting a pixel twice restores it, also where the shapes cross, because the second round
    // repeats exactly the same strokes.
    for (int twice = 0; twice < 2; ++twice) {
        Rectangle(window, 5, 5, 60, 40);
        FrameRgn(window, oval, state.m_hXorBrush, 1, 1);
        MoveToEx(window, 0, 66, nullptr);
        LineTo(window, 99, 3);
    }
    rgn::EndXorDraw(state, window, c.hDC());
    DeleteObject(oval);
    EXPECT_EQ(Shot().pixels, before.pixels);
}

TEST_F(ControlDraw, GuideLinesAreNumberedInTheOrderTheyCome) {
    // A map of 100 x 60 map pixels at zoom 2.
    TRGN& c = Place({100, 70}, kGreenBack);
    c.PutZoomFactor(2);
    c.PutRefBackgroundPicture(Stripes(100, 60));
    bool vertical = true, refresh = true;
    // Refused with 0, and not stored: the numbers below count from the grid.
    EXPECT_EQ(c.AddLine(25, vertical, refresh), 0) << "out of edit mode";
    c.PutEditMode(true);
    int32_t step = 10, none = 0;
    c.AddGrid(step, step); // 10 ... 50 across, 10 ... 90 down
    // The map's edges get no line: 5 across and 9 down make 14, and this is the next.
    EXPECT_EQ(c.AddLine(25, vertical, refresh), 15);
    c.ClearGrid();
    c.AddGrid(none, step); // no vertical lines rather than an endless loop
    EXPECT_EQ(c.AddLine(25, vertical, refresh), 6);
    c.ClearGrid();
    EXPECT_EQ(c.AddLine(25, vertical, refresh), 1);
}

TEST_F(ControlDraw, AGridBeyond32BitsRaisesBeforeAddingALine) {
    struct Row {
        const char* what;
        int32_t width, height;
        double zoom;
        int32_t stepX, stepY, error;
    };
    const Row rows[] = {
        {"4e9 map pixels down", 200, 2000000000, 0.5, 1000000000, 1000000000, core::kErrOverflow},
        // The horizontal lines would fit; they come first and are not added either.
        {"4e9 map pixels across", 2000000000, 120, 0.5, 1000000000, 10, core::kErrOverflow},
        {"zoom 0", 200, 120, 0, 10, 10, core::kErrDivisionByZero},
    };
    TRGN& c = Place({100, 70}, kGreenBack);
    c.PutRefBackgroundPicture(Stripes(100, 60));
    c.PutEditMode(true);
    bool vertical = true, refresh = true;
    for (const Row& row : rows) {
        c.PutZoomFactor(row.zoom);
        // Sizes are put after the picture and simply stored, so the sums meet huge values without
        // a layer of that size: 2000000000 / 0.5 = 4000000000 exceeds 2147483647.
        c.PutBackgroundPictureWidth(row.width);
        c.PutBackgroundPictureHeight(row.height);
        int32_t stepX = row.stepX, stepY = row.stepY;
        EXPECT_EQ(support::ErrorOf([&] { c.AddGrid(stepX, stepY); }), row.error) << row.what;
        // Number 1 shows that the failed grid left no line behind; clearing then gives the next
        // row the same empty start.
        EXPECT_EQ(c.AddLine(25, vertical, refresh), 1) << row.what;
        c.ClearGrid();
    }
}

} // namespace
} // namespace render_test
