// Dragging whole elements through the real input path: the drag starts with the first
// move after a press on an element, selects it and announces itself; the release shifts
// the points by the box's movement in map pixels, and a box snaps to guide lines.
#include "PointedControl.h"

namespace edit_test {
namespace {

class ElementDrags : public PointedControl {
protected:
    // Element 1 a rectangle, 2 a rounded rectangle, both at zoom 1 on a 200 x 150 map.
    TRGN& Map() {
        TRGN& c = PlaceMap({200, 150}, {200, 150},
                           {{plgRectangle, {{40, 40}, {100, 90}}, u"1", 0x80FF80},
                            {plgRoundRectangle, {{120, 30}, {180, 80}, {10, 8}}, u"2", 0x8080FF}});
        c.PutEditMode(true);
        return c;
    }
};

TEST_F(ElementDrags, APressAndAOnePixelMoveStartTheDragAndTheReleaseStoresTheShift) {
    TRGN& c = Map();
    const support::Snapshot start = support::TakeSnapshot();
    MoveTo(60, 60);
    Press();
    MoveTo(61, 60);
    EXPECT_EQ(log->Take(), (Events{"Leave 0", "ActiveChange 0 1", "MouseMove 0 900 900 1",
                                   "SelectedChange 0 1 while 0", "StartDrag 1"}));
    // The drag counts from the first move, not from the press.
    MoveTo(71, 52);
    Release();
    EXPECT_EQ(log->Take(), Events{"EndDrag 1 while 40,40 100,90"}) << "no MouseUp";
    EXPECT_EQ(PointsText(c, 1), "50,32 110,82");
    EXPECT_EQ(support::Drift(start, support::TakeSnapshot()), (std::vector<std::string>{"regions 2 -> 10"}))
        << "the element's own region stays one; the eight grips of the selection are new";
    // The moved element is where the pointer finds it.
    MoveTo(105, 80);
    Press();
    MoveTo(106, 81);
    EXPECT_EQ(log->Take(), (Events{"MouseMove 0 1575 1200 1", "StartDrag 1"}));
    MoveTo(107, 82);
    Release();
    EXPECT_EQ(PointsText(c, 1), "51,33 111,83");
}

TEST_F(ElementDrags, ARoundedRectangleKeepsItsCornerSize) {
    TRGN& c = Map();
    DragThrough({{150, 50}, {151, 52}, {161, 62}});
    EXPECT_EQ(PointsText(c, 2), "130,40 190,90 10,8");
    EXPECT_EQ(c.GetSelectedElement(), 2);
}

TEST_F(ElementDrags, TheShiftIsRoundedToMapPixelsHalfToEven) {
    // At zoom 2 a 5-pixel move is 2.5 map pixels, which rounds to 2; 7 pixels give 4.
    struct Row {
        int32_t dx;
        const char* points;
    };
    for (const Row& row : {Row{5, "22,20 52,45"}, Row{7, "24,20 54,45"}, Row{-3, "18,20 48,45"}}) {
        SCOPED_TRACE(row.dx);
        TRGN& c = PlaceMap({200, 150}, {200, 150}, {{plgRectangle, {{20, 20}, {50, 45}}, u"1", 0x80FF80}});
        c.PutEditMode(true);
        c.PutZoomFactor(2);
        DragThrough({{60, 60}, {61, 60}, {61 + row.dx, 60}});
        EXPECT_EQ(PointsText(c, 1), row.points);
    }
}

TEST_F(ElementDrags, InBoxModeTheBoxSnapsToALineNearItsSide) {
    struct Row {
        const char* what;
        bool selectionBox;
        int32_t dx;
        const char* points;
    };
    const Row rows[] = {
        {"the right side 3 pixels from the line lands on it", true, 7, "50,40 110,90"},
        {"5 pixels away it does not", true, 5, "45,40 105,90"},
        {"outlines in point mode never snap", false, 7, "47,40 107,90"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TRGN& c = Map();
        c.PutSelectionBox(row.selectionBox);
        bool vertical = true, refresh = true;
        c.AddLine(110, vertical, refresh);
        DragThrough({{60, 60}, {61, 60}, {61 + row.dx, 60}});
        EXPECT_EQ(PointsText(c, 1), row.points);
    }
}

// A second button held through a drag: its release comes after the gesture has ended and
// is a release of nothing, however far the view was scrolled.
TEST_F(ElementDrags, TheReleaseOfASecondButtonHeldThroughADragIsAPlainRelease) {
    TRGN& c = PlaceMap({200, 150}, {400, 300}, {{plgRectangle, {{140, 100}, {200, 150}}, u"1", 0x80FF80}});
    c.PutEditMode(true);
    bool vertical = true, refresh = true;
    c.AddLine(180, vertical, refresh);
    DragThrough({{100, 100}, {60, 50}}); // pans the map by (40, 50)
    log->Take();
    MoveTo(110, 60);
    Press();
    Press(user::MouseButton::Middle);
    MoveTo(111, 60);
    MoveTo(121, 70);
    Release();
    Release(user::MouseButton::Middle);
    EXPECT_EQ(PointsText(c, 1), "150,110 210,160");
    EXPECT_EQ(log->Take(),
              (Events{"Leave 0", "ActiveChange 0 1", "MouseMove 0 1650 900 1", "SelectedChange 0 1 while 0",
                      "StartDrag 1", "EndDrag 1 while 140,100 200,150", "MouseUp 4 1815 1050 1"}));
    // The line at map 180 shows at view 140; the pointer over it tracks no hover element.
    MoveTo(140, 120);
    Press();
    Press(user::MouseButton::Middle);
    MoveTo(150, 120);
    Release();
    Release(user::MouseButton::Middle);
    EXPECT_EQ(log->Take(), (Events{"MouseUp 1 2250 1800 1", "MouseUp 4 2250 1800 1"}));
}

} // namespace
} // namespace edit_test
