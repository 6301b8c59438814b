// The region control's window as the screen shows it, compared with golden PNGs in
// tests/golden/render/: the back colour alone, a map over a picture at zoom 1 and 2,
// centring, captions, the painting order, guide lines and what Redraw False keeps.
#include "tests/support/DrawnControl.h"
#include "tests/support/Golden.h"

namespace render_test {
namespace {

using support::Add;
using support::DrawnControl;
using support::Stripes;

constexpr COLORREF kButtonFace = RGB(192, 192, 192); // the picture layer beyond the picture
constexpr COLORREF kBack = RGB(200, 230, 200);
constexpr std::string_view kGreenBack = "[TRGN1]\nBorderStyle = Long 0\nBackColor = Long 13166280\n";

class ControlGolden : public DrawnControl {
protected:
    void Expect(const char* name) { support::ExpectMatchesGolden(Shot(), name); }

    // Two elements of the map 60 x 40 over which the zoom tests look.
    static void SmallMap(TRGN& c) {
        c.PutRefBackgroundPicture(Stripes(60, 40));
        Add(c, plgRectangle, {{4, 4}, {26, 20}}, u"A", 0x00FFFF);
        Add(c, plgElliptic, {{28, 14}, {56, 36}}, u"B", 0xFF00FF, 0xFFFFFF, 0x800000);
    }
};

TEST_F(ControlGolden, WithoutAPictureOnlyTheBackColourShowsInEditModeToo) {
    for (bool editMode : {false, true}) {
        SCOPED_TRACE(editMode ? "edit mode" : "view mode");
        TRGN& c = Place({120, 80}, kGreenBack);
        c.PutEditMode(editMode);
        Add(c, plgRectangle, {{10, 10}, {60, 50}}, u"Hidden", 0x0000FF);
        bool vertical = true, refresh = true;
        c.AddLine(30, vertical, refresh);
        bool rebuild = true, clear = true, select = true;
        c.Draw(rebuild, clear, select);
        EXPECT_EQ(c.GetElementsCount(), 1);
        Expect("back_colour_only");
    }
}

TEST_F(ControlGolden, AtZoomTwoThePictureKeepsItsSizeAndTheElementsDouble) {
    TRGN& c = Place({150, 100}, kGreenBack);
    SmallMap(c);
    Expect("map_zoom_1");
    c.PutZoomFactor(2);
    c.RedrawPicture();
    EXPECT_EQ(c.GetBackgroundPictureWidth(), 120);
    EXPECT_EQ(c.GetBackgroundPictureHeight(), 80);
    Expect("map_zoom_2");
}

TEST_F(ControlGolden, AMapSmallerThanTheControlIsCentredRoundingHalvesToEven) {
    // 5 and 7 pixels to spare: margins 2 (2.5) and 4 (3.5).
    TRGN& c = Place({65, 47}, kGreenBack);
    c.PutRefBackgroundPicture(Stripes(60, 40, 0x0000FF, 0xFF0000));
    const gdi::Image shot = Shot();
    const auto at = [&](int x, int y) { return gdi::ColorFromPixel(shot.At(x, y)); };
    EXPECT_EQ(at(2, 4), RGB(255, 0, 0)) << "the picture's first pixel";
    EXPECT_EQ(at(1, 4), kBack);
    EXPECT_EQ(at(2, 3), kBack);
    EXPECT_NE(at(61, 43), kBack) << "the picture's last pixel";
    EXPECT_EQ(at(62, 43), kBack);
    EXPECT_EQ(at(61, 44), kBack);
    support::ExpectMatchesGolden(shot, "centred_odd");
}

TEST_F(ControlGolden, CaptionsRunAcrossOrUpAndAreCutToTheirBox) {
    TRGN& c = Place({320, 112}, kGreenBack);
    c.PutRefBackgroundPicture(Stripes(320, 112, 0xE0E0E0, 0xF0F0F0));
    const OLE_COLOR fill = 0xC0FFFF, text = 0x400000, frame = 0x000080;
    Add(c, plgRectangle, {{4, 6}, {44, 106}}, u"Forty", fill, text, frame);           // 40 x 100: up
    Add(c, plgRectangle, {{48, 6}, {146, 106}}, u"Ninety-eight", fill, text, frame);  // 98 x 100: up
    Add(c, plgRectangle, {{150, 6}, {249, 106}}, u"Ninety-nine", fill, text, frame);  // 99 x 100: across
    Add(c, plgRectangle, {{253, 6}, {283, 26}}, u"Much too wide", fill, text, frame); // cut both sides
    Add(c, plgRectangle, {{287, 6}, {316, 106}}, u"", fill, text, frame);
    Expect("captions");
}

TEST_F(ControlGolden, ElementsArePaintedByIndexWhateverTheHitOrderSays) {
    TRGN& c = Place({100, 70}, kGreenBack);
    c.PutRefBackgroundPicture(Stripes(100, 70));
    Add(c, plgRectangle, {{10, 10}, {60, 50}}, u"One", 0x00FFFF);
    Add(c, plgRectangle, {{40, 25}, {90, 62}}, u"Two", 0xFFFF00);
    Expect("overlap");

    // Brought to the front, element 1 is filled on the window over element 2 ...
    int32_t one = 1;
    EXPECT_TRUE(c.BringToFront(one));
    EXPECT_EQ(c.DrawOrder(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(gdi::ColorFromPixel(Shot().At(50, 40)), RGB(255, 255, 0));
    // ... but the picture still paints by index.
    c.RedrawPicture();
    Expect("overlap");
}

TEST_F(ControlGolden, GuideLinesSpanTheMapOnlyInEditMode) {
    // Zoom 1.5 makes the 40 x 30 map 60 x 45, centred at 20, 18 (17.5 rounds to 18).
    TRGN& c = Place({100, 80}, kGreenBack);
    c.PutZoomFactor(1.5);
    c.PutRefBackgroundPicture(Stripes(40, 30, 0x000000, 0x000000));
    c.PutEditMode(true);
    bool vertical = true, horizontal = false, refresh = true;
    c.AddLine(3, vertical, refresh); // 4.5 rounds to the even 4
    c.AddLine(5, vertical, refresh); // 7.5 rounds to 8
    c.AddLine(10, horizontal, refresh);
    c.AddLine(20, vertical, refresh); // two lines at one place cancel
    c.AddLine(20, vertical, refresh);
    bool rebuild = false, clear = true, select = true;
    c.Draw(rebuild, clear, select);
    const gdi::Image shot = Shot();
    const auto at = [&](int x, int y) { return gdi::ColorFromPixel(shot.At(x, y)); };
    // Inverted: the black picture in the layer's top-left corner, the button face beyond it.
    const COLORREF onPicture = RGB(255, 255, 255), onLayer = ~kButtonFace & 0xFFFFFF;
    for (int x : {24, 28}) {
        SCOPED_TRACE(x);
        EXPECT_EQ(at(x, 17), kBack) << "above the map";
        EXPECT_EQ(at(x, 18), onPicture);
        EXPECT_EQ(at(x, 62), onLayer);
        EXPECT_EQ(at(x, 63), kBack) << "below the map";
    }
    EXPECT_EQ(at(25, 40), RGB(0, 0, 0));
    EXPECT_EQ(at(50, 40), RGB(0, 0, 0)) << "the twin lines";
    EXPECT_EQ(at(19, 33), kBack);
    EXPECT_EQ(at(20, 33), onPicture);
    EXPECT_EQ(at(79, 33), onLayer);
    EXPECT_EQ(at(80, 33), kBack);
    support::ExpectMatchesGolden(shot, "guide_lines");

    c.PutEditMode(false);
    c.Draw(rebuild, clear, select);
    EXPECT_EQ(gdi::ColorFromPixel(Shot().At(24, 30)), RGB(0, 0, 0)) << "no line out of edit mode";
    c.PutEditMode(true);
    c.Draw(rebuild, clear, select);
    Expect("guide_lines");
}

TEST_F(ControlGolden, RedrawFalseKeepsTheWindowAndARebuildThenHoldsOnlyThePicture) {
    TRGN& c = Place({100, 70}, kGreenBack);
    c.PutRefBackgroundPicture(Stripes(100, 70));
    Add(c, plgRectangle, {{10, 10}, {60, 50}}, u"One", 0x00FFFF);
    const gdi::Image before = Shot();

    c.PutRedraw(false);
    Add(c, plgRectangle, {{40, 25}, {90, 62}}, u"Two", 0xFFFF00);
    bool rebuild = true, clear = true, select = true;
    c.Draw(rebuild, clear, select);
    c.RedrawPicture();
    EXPECT_EQ(Shot().pixels, before.pixels) << "the window is left alone";

    c.PutRedraw(true);
    Expect("picture_only");
    c.RedrawPicture();
    Expect("overlap");
}

TEST_F(ControlGolden, TheDemoParkWithItsMap) {
    TRGN& c = Place({300, 200});
    std::u16string map = u"demo/data/Test2.rgn";
    ASSERT_TRUE(c.FileRead(map));
    c.PutZoomFactor(2); // as the demo shows it: the map fits the unscaled picture at zoom 2
    c.PutRefBackgroundPicture(host::StdPicture::Load("demo/data/park.png"));
    EXPECT_EQ(c.GetBackgroundPictureWidth(), 1520);
    Expect("park");
}

} // namespace
} // namespace render_test
