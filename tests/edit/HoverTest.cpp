// Hover tracking through the real input path: the events of each move, the front-most
// element winning where elements overlap, and the inverting frame of the hover element.
#include "PointedControl.h"

namespace edit_test {
namespace {

class Hover : public PointedControl {
protected:
    // Five elements on a 200 x 150 map that fills the control: 1 and 2 overlap, 2 on top.
    TRGN& Map() {
        return PlaceMap({200, 150}, {200, 150},
                        {{plgRectangle, {{10, 10}, {60, 50}}, u"1", 0x80FF80},
                         {plgRectangle, {{40, 30}, {100, 80}}, u"2", 0xFF8080},
                         {plgRectangle, {{120, 10}, {180, 60}}, u"3", 0x8080FF},
                         {plgElliptic, {{10, 90}, {60, 140}}, u"4", 0x80FFFF},
                         {plgRectangle, {{120, 70}, {180, 120}}, u"5", 0xFF80FF}});
    }
};

TEST_F(Hover, EachMoveRaisesExactlyTheEventsOfWhatThePointerCrossed) {
    Map();
    struct Step {
        const char* what;
        POINT at;
        Events events;
    };
    const Step steps[] = {
        {"over empty space", {8, 6}, {}},
        {"empty space onto 3", {130, 20}, {"Leave 0", "ActiveChange 0 3", "MouseMove 0 1950 300 3"}},
        {"within 3", {140, 30}, {"MouseMove 0 2100 450 3"}},
        {"3 straight onto 5", {130, 80}, {"Leave 3", "ActiveChange 3 5", "MouseMove 0 1950 1200 5"}},
        {"5 straight onto 3", {130, 20}, {"Leave 5", "ActiveChange 5 3", "MouseMove 0 1950 300 3"}},
        {"3 onto empty space", {110, 5}, {"Leave 3"}},
        {"empty space again", {105, 6}, {}},
    };
    for (const Step& step : steps) {
        MoveTo(step.at.x, step.at.y);
        EXPECT_EQ(log->Take(), step.events) << step.what;
    }
}

TEST_F(Hover, WhereElementsOverlapTheFrontMostInDrawOrderWins) {
    TRGN& c = Map();
    MoveTo(50, 40);
    EXPECT_EQ(log->Take(), (Events{"Leave 0", "ActiveChange 0 2", "MouseMove 0 750 600 2"}));
    int32_t first = 1;
    EXPECT_TRUE(c.BringToFront(first));
    MoveTo(51, 41);
    EXPECT_EQ(log->Take(), (Events{"Leave 2", "ActiveChange 2 1", "MouseMove 0 765 615 1"}));
}

TEST_F(Hover, TheFrameMarksTheHoverElementAndVanishesWhenThePointerLeaves) {
    TRGN& c = Map();
    const gdi::Image before = Shot();
    MoveTo(130, 20);
    const gdi::Image framed = Shot();
    ASSERT_EQ(framed.pixels.size(), before.pixels.size());
    RECT changed{framed.width, framed.height, 0, 0};
    for (int32_t y = 0; y < framed.height; ++y)
        for (int32_t x = 0; x < framed.width; ++x)
            if (framed.At(x, y) != before.At(x, y))
                changed = {std::min(changed.Left, x), std::min(changed.Top, y),
                           std::max(changed.Right, x + 1), std::max(changed.Bottom, y + 1)};
    // Framed twice, 2 and 1 pixels wide, the outer ring is inverted back: what shows is
    // the ring just inside element 3's outline (120, 10)-(180, 60).
    EXPECT_EQ(changed, (RECT{121, 11, 179, 59}));
    MoveTo(110, 5);
    EXPECT_EQ(Shot().pixels, before.pixels);
    // In edit mode a move over no grip shows the arrow.
    c.PutEditMode(true);
    c.SetMousePointer(5);
    MoveTo(112, 5);
    EXPECT_EQ(c.MousePointer(), 0);
}

TEST_F(Hover, TheSelectedElementNeverGetsAHoverFrame) {
    TRGN& c = Map();
    bool repaint = false;
    c.SelectElement(3, repaint);
    log->Take();
    const gdi::Image selected = Shot();
    MoveTo(130, 20);
    EXPECT_EQ(Shot().pixels, selected.pixels);
    MoveTo(130, 80);
    EXPECT_NE(Shot().pixels, selected.pixels) << "element 5 is framed";
    MoveTo(130, 20);
    EXPECT_EQ(Shot().pixels, selected.pixels) << "5's frame gone, none on 3";
    EXPECT_EQ(log->Take(),
              (Events{"Leave 0", "ActiveChange 0 3", "MouseMove 0 1950 300 3", "Leave 3", "ActiveChange 3 5",
                      "MouseMove 0 1950 1200 5", "Leave 5", "ActiveChange 5 3", "MouseMove 0 1950 300 3"}));
}

} // namespace
} // namespace edit_test
