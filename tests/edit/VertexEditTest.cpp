// Adding and removing points: AddDot by the host, the new-point marker that follows the
// selected element's edge and adds a point where it is pressed, and the removal of the
// point grip pressed while FindDotForRemove is set.
#include "PointedControl.h"
#include "platform/gdi/Gdi.h"

namespace edit_test {
namespace {

class Vertices : public PointedControl {
protected:
    TRGN& Map(const std::vector<Shape>& shapes) {
        TRGN& c = PlaceMap({200, 150}, {200, 150}, shapes);
        c.PutEditMode(true);
        return c;
    }
    static std::string Kind(TRGN& c, int32_t index) {
        return std::to_string(int(c.GetElements()->GetItem(ole::Variant(index))->GetItemType()));
    }
};

TEST_F(Vertices, AddDotPutsThePointOnTheSideOrEdgeItLiesOn) {
    const Shape rectangle{plgRectangle, {{10, 10}, {50, 40}}, u"r", 0x80FF80};
    struct Row {
        const char* what;
        Shape shape;
        double zoom;
        POINT view;
        const char* points;
        PLG_TYPE kind;
    };
    const Row rows[] = {
        {"the right side", rectangle, 1, {50, 25}, "10,10 10,40 50,40 50,25 50,10", plgNormal},
        {"snapped onto the right side", rectangle, 1, {49, 25}, "10,10 10,40 50,40 50,25 50,10", plgNormal},
        {"the left side", rectangle, 1, {10, 25}, "10,10 10,25 10,40 50,40 50,10", plgNormal},
        {"a corner goes to the right side",
         rectangle,
         1,
         {50, 40},
         "10,10 10,40 50,40 50,40 50,10",
         plgNormal},
        {"inside, on no side", rectangle, 1, {30, 25}, "10,10 50,40", plgRectangle},
        {"at zoom 2, 50.5 rounds to 50", rectangle, 2, {101, 50}, "10,10 10,40 50,40 50,25 50,10", plgNormal},
        {"a triangle's first edge",
         {plgNormal, {{0, 0}, {100, 0}, {100, 100}}, u"t", 0x80FF80},
         1,
         {50, 1},
         "0,0 50,1 100,0 100,100",
         plgNormal},
        {"the line of an edge, beyond its segment",
         {plgNormal, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, u"s", 0x80FF80},
         1,
         {20, 1},
         "0,0 20,1 10,0 10,10 0,10",
         plgNormal},
        {"an ellipse takes no points",
         {plgElliptic, {{10, 10}, {50, 40}}, u"e", 0x80FF80},
         1,
         {50, 25},
         "10,10 50,40",
         plgElliptic},
        {"nor does a rounded rectangle",
         {plgRoundRectangle, {{10, 10}, {50, 40}, {5, 5}}, u"rr", 0x80FF80},
         1,
         {50, 25},
         "10,10 50,40 5,5",
         plgRoundRectangle},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TRGN& c = Map({row.shape});
        c.PutZoomFactor(row.zoom);
        int32_t index = 1;
        EXPECT_FALSE(c.AddDot(index, row.view.x, row.view.y));
        EXPECT_EQ(PointsText(c, 1), row.points);
        EXPECT_EQ(Kind(c, 1), std::to_string(int(row.kind)));
    }
    TRGN& c = Map({rectangle});
    int32_t missing = 2;
    EXPECT_FALSE(c.AddDot(missing, 50, 25)) << "no element there, no error";
}

TEST_F(Vertices, TheMarkerFollowsTheEdgeAndAPressThereAddsThePoint) {
    TRGN& c = Map({{plgRectangle, {{40, 40}, {100, 90}}, u"1", 0x80FF80}});
    bool repaint = false;
    c.SelectElement(1, repaint);
    c.PutFindDotForAdd(true);
    MoveTo(70, 60);
    log->Take();
    const gdi::Image unmarked = Shot();
    MoveTo(99, 60);
    EXPECT_EQ(log->Take(), Events{"MouseMove 0 1485 900 1"}) << "all of the pointer square inside";
    MoveTo(100, 60);
    MoveTo(101, 62);
    EXPECT_EQ(log->Take(), (Events{"OnContour 1 100 60", "OnContour 1 101 62"}));
    EXPECT_NE(Shot().pixels, unmarked.pixels);
    MoveTo(99, 62);
    EXPECT_EQ(Shot().pixels, unmarked.pixels) << "off the edge the marker goes";
    const support::Snapshot start = support::TakeSnapshot();
    MoveTo(100, 60);
    Press();
    EXPECT_FALSE(c.GetFindDotForAdd());
    Release();
    EXPECT_EQ(PointsText(c, 1), "40,40 40,90 100,90 100,60 100,40");
    EXPECT_EQ(log->Take(), (Events{"MouseMove 0 1485 930 1", "OnContour 1 100 60", "MouseUp 1 1500 900 1"}));
    EXPECT_EQ(c.GetSelectedElement(), 1);
    EXPECT_EQ(support::Drift(start, support::TakeSnapshot()), std::vector<std::string>{});
    // The mode was one shot: the edge shows no marker now.
    MoveTo(101, 62);
    EXPECT_EQ(log->Take(), Events{"Leave 1"});
}

TEST_F(Vertices, ASelectedRectangleThatTookAPointIsEditedAsAPolygon) {
    TRGN& c = Map({{plgRectangle, {{40, 40}, {100, 90}}, u"1", 0x80FF80}});
    bool repaint = false;
    c.SelectElement(1, repaint);
    int32_t index = 1;
    c.AddDot(index, 100, 60);
    c.RedrawPicture();
    // Its box scales every point, as a polygon's does.
    DragThrough({{100, 90}, {105, 95}, {110, 100}});
    EXPECT_EQ(PointsText(c, 1), "40,40 40,100 110,100 110,64 110,40");
    c.PutFindDotForRemove(true);
    EXPECT_TRUE(c.GetFindDotForRemove());
}

// Target 1 also names guide line 1: coming from it, the marker has no old place to leave.
TEST_F(Vertices, TheMarkerComingFromALineLeavesNothingBehind) {
    TRGN& c = Map({{plgRectangle, {{40, 40}, {100, 90}}, u"1", 0x80FF80}});
    bool repaint = false, vertical = true, refresh = true;
    c.SelectElement(1, repaint);
    c.AddLine(130, vertical, refresh);
    c.PutFindDotForAdd(true);
    log->Take();
    const gdi::Image before = Shot();
    MoveTo(130, 60);
    EXPECT_EQ(c.MousePointer(), 9);
    MoveTo(100, 60);
    MoveTo(99, 60);
    EXPECT_EQ(log->Take(),
              (Events{"OnContour 1 100 60", "Leave 0", "ActiveChange 0 1", "MouseMove 0 1485 900 1"}));
    EXPECT_EQ(Shot().pixels, before.pixels);
}

TEST_F(Vertices, APressOnAPointGripWhileRemovingTakesThatPointOut) {
    TRGN& c = Map({{plgNormal, {{40, 40}, {100, 40}, {100, 90}, {40, 90}}, u"1", 0x80FF80},
                   {plgNormal, {{130, 20}, {180, 20}, {150, 70}}, u"2", 0x8080FF}});
    c.PutSelectionBox(false);
    struct Row {
        int32_t element;
        POINT grip;
        const char* points;
        Events events;
    };
    const Row rows[] = {
        {1,
         {100, 40},
         "40,40 100,90 40,90",
         {"ChangeSmth 100 40 1", "MouseUp 1 1500 600 0", "SelectedChange 1 0 while 1"}},
        // A polygon keeps three points; the mode ends all the same.
        {2,
         {150, 70},
         "130,20 180,20 150,70",
         {"ChangeSmth 150 70 1", "MouseUp 1 2250 1050 0", "SelectedChange 2 0 while 2"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.points);
        bool repaint = false;
        c.SelectElement(row.element, repaint);
        c.PutFindDotForRemove(true);
        ASSERT_TRUE(c.GetFindDotForRemove());
        MoveTo(5, 5);
        log->Take();
        MoveTo(row.grip.x, row.grip.y);
        EXPECT_EQ(c.MousePointer(), 10);
        Press();
        Release();
        EXPECT_EQ(PointsText(c, row.element), row.points);
        EXPECT_FALSE(c.GetFindDotForRemove());
        EXPECT_EQ(log->Take(), row.events) << "no hover element: the click deselects";
    }
}

// The pointer moving between the press that adds or removes a point and its release (a
// pan, which wipes the marks): the element still reaches the zoom.
TEST_F(Vertices, AMoveBeforeTheReleaseStillBringsTheEditedElementToTheZoom) {
    struct Row {
        const char* what;
        Shape shape;
        bool selectionBox, add;
        POINT press;
        const char* points;
        RECT box; // the region's at zoom 2
    };
    const Row rows[] = {
        {"a point removed",
         {plgNormal, {{20, 20}, {60, 20}, {60, 50}, {20, 50}}, u"1", 0x80FF80},
         false,
         false,
         {120, 40},
         "20,20 60,50 20,50",
         {40, 40, 119, 100}},
        {"a point added",
         {plgRectangle, {{20, 20}, {60, 50}}, u"1", 0x80FF80},
         true,
         true,
         {120, 70},
         "20,20 20,50 60,50 60,35 60,20",
         {40, 40, 120, 100}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TRGN& c = Map({row.shape});
        c.PutZoomFactor(2);
        c.RedrawPicture();
        c.PutSelectionBox(row.selectionBox);
        bool repaint = false;
        c.SelectElement(1, repaint);
        if (row.add)
            c.PutFindDotForAdd(true);
        else
            c.PutFindDotForRemove(true);
        MoveTo(60, 60); // over the element: it is the hover element
        MoveTo(row.press.x, row.press.y);
        Press();
        MoveTo(row.press.x + 1, row.press.y + 1);
        Release();
        EXPECT_EQ(PointsText(c, 1), row.points);
        RECT box{};
        GetRgnBox(c.GetElements()->GetItem(ole::Variant(1))->GetHandle(), &box);
        EXPECT_EQ(box, row.box);
        EXPECT_EQ(c.GetSelectedElement(), 1);
    }
}

// A press that removes a point and a move away from every grip pan the view; the marks go
// with the pan, and so do the grips: none stays live where its mark was. The press ended
// removal mode, as any press does, though its release finds a pan.
TEST_F(Vertices, APanAfterAPointIsRemovedLeavesNoGripWhereItsMarkWas) {
    TRGN& c = PlaceMap({200, 150}, {400, 300},
                       {{plgNormal, {{40, 40}, {100, 40}, {100, 90}, {40, 90}}, u"1", 0x80FF80}});
    c.PutEditMode(true);
    c.PutSelectionBox(false);
    bool repaint = false;
    c.SelectElement(1, repaint);
    c.PutFindDotForRemove(true);
    MoveTo(70, 60); // over the element: it is the hover element, and stays selected
    MoveTo(100, 40);
    Press();
    MoveTo(80, 30); // pans by (20, 10)
    Release();
    EXPECT_EQ(PointsText(c, 1), "40,40 100,90 40,90");
    EXPECT_EQ(c.GetSelectedElement(), 1);
    EXPECT_FALSE(c.GetFindDotForRemove());
    // The grip of point (100, 90) showed at (100, 90) before the pan.
    MoveTo(100, 90);
    EXPECT_EQ(Cursor(), user::CursorShape::Arrow);
}

} // namespace
} // namespace edit_test
