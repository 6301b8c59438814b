// Painting elements onto a memory DC: fill, frame and caption, which way a caption runs,
// how it is cut to the box, the painting order, and that every pen, brush and font made
// for it is gone afterwards.
#include "render/ElementPainter.h"

#include "platform/host/FontScope.h"
#include "tests/support/GdiFixture.h"

namespace {

using support::kBlack;
using support::kWhite;
constexpr COLORREF kFill = RGB(255, 0, 0);
constexpr COLORREF kText = RGB(0, 0, 0);

class ElementPainterTest : public support::GdiFixture {
protected:
    // Large enough for every shape below; the furthest reach x = 160 and y = 110.
    ElementPainterTest() : GdiFixture(160, 120) {}

    // The regions belong to the fixture, not to the painter, and are deleted before the base
    // teardown.
    void TearDown() override {
        for (HRGN region : m_regions)
            DeleteObject(region);
        GdiFixture::TearDown();
    }

    // The right and bottom edges lie outside the region: Rect(2, 3, 12, 9) covers columns 2 to 11
    // and rows 3 to 8.
    HRGN Rect(int left, int top, int right, int bottom) {
        return m_regions.emplace_back(CreateRectRgn(left, top, right, bottom));
    }

    // An element whose frame is its fill, so only the caption stands out.
    static rgn::ElementLook Plain(HRGN region, std::u16string caption, COLORREF fill = kFill) {
        return {region, fill, kText, fill, std::move(caption)};
    }

    // In the control's font, as the picture layer and the window have it.
    void Paint(std::initializer_list<rgn::ElementLook> elements) {
        // Declared before the painter, so it is destroyed after it: the painter cleans up while
        // the control's font is still selected in the DC.
        host::FontScope controlFont(dc, font);
        rgn::ElementPainter painter(dc, font);
        for (const rgn::ElementLook& element : elements)
            painter.Paint(element);
    }

    host::StdFont font{u"Tahoma", 8};

private:
    std::vector<HRGN> m_regions;
};

TEST_F(ElementPainterTest, FillsInTheBackColourAndFramesInTheBorderColour) {
    Paint({{Rect(2, 3, 12, 9), kFill, kText, RGB(0, 0, 0), u""}});
    // The frame is one pixel wide and lies inside the region. The corner pixels 2,3 and 11,8 have
    // the border colour, and their diagonal neighbours inside already have the fill.
    EXPECT_EQ(GetPixel(dc, 2, 3), kBlack);
    EXPECT_EQ(GetPixel(dc, 11, 8), kBlack);
    EXPECT_EQ(GetPixel(dc, 3, 4), kFill);
    EXPECT_EQ(GetPixel(dc, 10, 7), kFill);
    EXPECT_EQ(BoxOfPixelsNot(kWhite), (RECT{2, 3, 12, 9})) << "nothing but fill and frame";
}

TEST_F(ElementPainterTest, AnElementWithoutAValidRegionGetsNothing) {
    // A deleted handle is not zero, so the painter has to notice that the region is invalid, not
    // just compare it with 0. It stays out of m_regions because it is already deleted.
    HRGN gone = CreateRectRgn(0, 0, 50, 50);
    DeleteObject(gone);
    Paint({Plain(0, u"Zero"), Plain(gone, u"Gone")});
    EXPECT_EQ(BoxOfPixelsNot(kWhite), RECT{});
}

TEST_F(ElementPainterTest, ALaterElementPaintsOverAnEarlierOne) {
    Paint({Plain(Rect(0, 0, 30, 30), u""), Plain(Rect(20, 20, 50, 50), u"", RGB(0, 0, 255))});
    EXPECT_EQ(GetPixel(dc, 25, 25), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(dc, 10, 10), kFill);
}

// With a height of 100 the limit is 99: a width of 98 is below it and turns the caption, 99 is not
// and leaves it horizontal.
TEST_F(ElementPainterTest, TurnsTheCaptionWhenTheBoxIsNarrowerThanItsHeightLessOne) {
    struct Case {
        int width;
        bool turned;
    } cases[] = {{40, true}, {98, true}, {99, false}, {120, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x 100");
        // With the whole DC in the fill colour, the box and its frame vanish into the background
        // and the pixels that differ are the caption's alone.
        Clear(kFill);
        Paint({Plain(Rect(10, 10, 10 + c.width, 110), u"Park")});
        const RECT text = BoxOfPixelsNot(kFill);
        // Stops when no text was drawn, since the direction and the centre of an empty box would
        // mean nothing.
        ASSERT_GT(text.Right, text.Left);
        const int across = text.Right - text.Left, along = text.Bottom - text.Top;
        EXPECT_EQ(across < along, c.turned) << "text " << text;
        // Centred on both axes, to within the glyphs' own margins.
        EXPECT_NEAR((text.Left + text.Right) / 2.0, 10 + c.width / 2.0, 3);
        EXPECT_NEAR((text.Top + text.Bottom) / 2.0, 60, 3);
    }
}

TEST_F(ElementPainterTest, ACaptionTooWideForItsBoxIsCutAtBothEdges) {
    Paint({Plain(Rect(40, 20, 70, 40), u"WWWWWWWWWWWWWWWW")});
    // Nothing outside the region has changed, so the caption is clipped to the box and does not
    // spill over it.
    EXPECT_EQ(BoxOfPixelsNot(kWhite), (RECT{40, 20, 70, 40}));
    bool leftEdge = false, rightEdge = false;
    for (int y = 20; y < 40; ++y) {
        leftEdge |= GetPixel(dc, 40, y) != kFill;
        // Column 69 is the last one inside, as the right edge, 70, is not part of the region.
        rightEdge |= GetPixel(dc, 69, y) != kFill;
    }
    EXPECT_TRUE(leftEdge && rightEdge) << "the text runs through both edges";
}

TEST_F(ElementPainterTest, SelectsTheTurnedFontOnlyForTurnedCaptionsAndGivesTheDCItsFontBack) {
    host::FontScope control(dc, font);
    // Selecting a stock font returns the current one, and the next line puts that back; the pair
    // just reads the handle.
    const HGDIOBJ controlFont = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    SelectObject(dc, controlFont);
    // Counted once the control's font exists, so any font above this number belongs to the
    // painter.
    const size_t fonts = gdi::CountLiveObjects().fonts;
    {
        rgn::ElementPainter painter(dc, font);
        painter.Paint(Plain(Rect(0, 0, 20, 100), u"Up"));
        // The turned font, and the font that measures captions.
        EXPECT_EQ(gdi::CountLiveObjects().fonts, fonts + 2) << "one turned font";
        painter.Paint(Plain(Rect(30, 0, 130, 20), u"Across"));
        // The turned caption came first, so any alignment it needed must not carry over to this
        // one.
        EXPECT_EQ(GetTextAlign(dc), TA_LEFT | TA_TOP);
        const HGDIOBJ selected = SelectObject(dc, controlFont);
        EXPECT_EQ(selected, controlFont) << "a horizontal caption uses the DC's font";
        painter.Paint(Plain(Rect(140, 0, 160, 100), u"Up again"));
        EXPECT_EQ(gdi::CountLiveObjects().fonts, fonts + 2) << "still one turned font per pass";
    }
    // The last caption was turned, so this shows that the DC has its own font again once the
    // painter is gone.
    EXPECT_EQ(SelectObject(dc, controlFont), controlFont);
    EXPECT_EQ(gdi::CountLiveObjects().fonts, fonts);
}

TEST_F(ElementPainterTest, GivesTheCaptionTheElementsTranslatedColours) {
    rgn::ElementLook element = Plain(Rect(0, 0, 100, 40), u"Lake");
    element.ForeColor = 0x80000002; // active caption, 0,0,128
    element.BackColor = element.BorderColor = 0x00FF00;
    Paint({element});
    // Paint has destroyed its painter by now, so these read the colours left on the DC; unlike the
    // font, they are not put back.
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 128));
    EXPECT_EQ(GetBkColor(dc), RGB(0, 255, 0));
}

} // namespace
