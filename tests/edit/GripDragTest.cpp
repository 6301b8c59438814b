// Grips through the real input path: the cursor and ChangeSmth over each grip, box grips
// resizing the element's box, point grips moving one point, snapping to guide lines, and
// the live counts back where they were after every drag.
#include "PointedControl.h"

namespace edit_test {
namespace {

using user::CursorShape;

class Grips : public PointedControl {
protected:
    // In edit mode: 1 a rectangle (40, 40)-(100, 90) with box grips at its corners and
    // side middles; 2 a five-point polygon.
    TRGN& Map(bool selectionBox, int32_t selected) {
        TRGN& c =
            PlaceMap({200, 150}, {200, 150},
                     {{plgRectangle, {{40, 40}, {100, 90}}, u"1", 0x80FF80},
                      {plgNormal, {{130, 20}, {180, 20}, {180, 70}, {155, 90}, {130, 70}}, u"2", 0x8080FF}});
        c.PutEditMode(true);
        c.PutSelectionBox(selectionBox);
        bool repaint = false;
        c.SelectElement(selected, repaint);
        log->Take();
        return c;
    }

    void ExpectCountsBack(const support::Snapshot& start) {
        EXPECT_EQ(support::Drift(start, support::TakeSnapshot()), std::vector<std::string>{});
    }
};

TEST_F(Grips, EachGripShowsItsCursorAndRaisesThePointerMapPosition) {
    TRGN& c = Map(true, 1);
    struct Row {
        POINT at;
        int16_t pointer;
        CursorShape shape;
    };
    const Row rows[] = {
        {{40, 40}, 8, CursorShape::SizeNWSE},  {{70, 40}, 7, CursorShape::SizeNS},
        {{100, 40}, 6, CursorShape::SizeNESW}, {{101, 65}, 9, CursorShape::SizeWE},
        {{99, 89}, 8, CursorShape::SizeNWSE},  {{70, 90}, 7, CursorShape::SizeNS},
        {{40, 90}, 6, CursorShape::SizeNESW},  {{38, 63}, 9, CursorShape::SizeWE},
        {{20, 20}, 0, CursorShape::Arrow},
    };
    for (const Row& row : rows) {
        MoveTo(row.at.x, row.at.y);
        EXPECT_EQ(c.MousePointer(), row.pointer) << row.at.x << "," << row.at.y;
        EXPECT_EQ(Cursor(), row.shape) << row.at.x << "," << row.at.y;
    }
    EXPECT_EQ(log->Take(), (Events{"ChangeSmth 40 40 1", "ChangeSmth 70 40 1", "ChangeSmth 100 40 1",
                                   "ChangeSmth 101 65 1", "ChangeSmth 99 89 1", "ChangeSmth 70 90 1",
                                   "ChangeSmth 40 90 1", "ChangeSmth 38 63 1"}));
    // Point grips: the four-way arrow, and the upward arrow while a point is to be removed.
    c.PutSelectionBox(false);
    bool repaint = false;
    c.SelectElement(2, repaint);
    MoveTo(182, 22);
    EXPECT_EQ(Cursor(), CursorShape::SizeAll);
    c.PutFindDotForRemove(true);
    MoveTo(181, 21);
    EXPECT_EQ(Cursor(), CursorShape::UpArrow);
}

TEST_F(Grips, ThePositionTextIsTheMapPositionUnrounded) {
    TRGN& c = Map(true, 0);
    c.PutZoomFactor(2);
    bool repaint = false;
    c.SelectElement(1, repaint); // grip 0 at view (80, 80)
    log->Take();
    MoveTo(81, 79);
    EXPECT_EQ(log->Take(), Events{"ChangeSmth 40.5 39.5 1"});
}

TEST_F(Grips, ABoxGripMovesTheSidesItNamesAndTheReleaseStoresTheBox) {
    struct Row {
        const char* what;
        std::vector<POINT> path;
        const char* points;
    };
    const Row rows[] = {
        {"grip 1 past the opposite corner: both corners", {{40, 40}, {80, 70}, {120, 120}}, "100,90 120,120"},
        {"grip 2: only the top", {{70, 40}, {75, 30}}, "40,30 100,90"},
        {"grip 4: only the right", {{100, 65}, {90, 80}}, "40,40 90,90"},
        {"grip 5: the bottom-right corner", {{100, 90}, {110, 95}}, "40,40 110,95"},
        {"grip 8 from empty space: the drag takes the grip it crosses",
         {{20, 65}, {40, 65}, {30, 60}},
         "30,40 100,90"},
        {"a release without a move changes nothing", {{100, 90}}, "40,40 100,90"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TRGN& c = Map(true, 1);
        const support::Snapshot start = support::TakeSnapshot();
        DragThrough(row.path);
        EXPECT_EQ(PointsText(c, 1), row.points);
        for (const std::string& event : log->Take())
            EXPECT_EQ(event.rfind("ChangeSmth", 0), 0u) << event << ": no MouseUp, no selection change";
        EXPECT_EQ(c.GetSelectedElement(), 1);
        ExpectCountsBack(start);
    }
}

TEST_F(Grips, APointGripMovesItsPointAndFreesEveryOutlineItDrew) {
    TRGN& c = Map(false, 2);
    const support::Snapshot start = support::TakeSnapshot();
    MoveTo(180, 70);
    Press();
    MoveTo(182, 75);
    // One outline region lives while the drag goes on, however many moves it takes.
    const support::Snapshot dragging = support::TakeSnapshot();
    for (int32_t x = 184; x <= 190; x += 2)
        MoveTo(x, 75);
    ExpectCountsBack(dragging);
    Release();
    EXPECT_EQ(PointsText(c, 2), "130,20 180,20 190,75 155,90 130,70");
    EXPECT_EQ(log->Take(), (Events{"ChangeSmth 180 70 1"}));
    ExpectCountsBack(start);
    // Pressed and released without a move: nothing changes.
    MoveTo(155, 90);
    Press();
    Release();
    EXPECT_EQ(PointsText(c, 2), "130,20 180,20 190,75 155,90 130,70");
    EXPECT_EQ(log->Take(), (Events{"ChangeSmth 155 90 1"}));
    ExpectCountsBack(start);
}

TEST_F(Grips, ADraggedGripSnapsToALineStrictlyCloserThanTheGuideDistance) {
    struct Row {
        uint8_t distance;
        int32_t x;
        const char* points;
    };
    const Row rows[] = {{5, 64, "40,40 60,90"},
                        {5, 65, "40,40 65,90"},
                        {5, 56, "40,40 60,90"},
                        {0, 60, "40,40 60,90"},
                        {0, 61, "40,40 61,90"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.x) + " at distance " + std::to_string(row.distance));
        TRGN& c = Map(true, 1);
        c.PutGuideDistance(row.distance);
        bool vertical = true, refresh = true;
        c.AddLine(60, vertical, refresh);
        DragThrough({{100, 65}, {row.x, 70}});
        EXPECT_EQ(PointsText(c, 1), row.points);
    }
}

// Out of edit mode the view pans under a selected element; editing switched on again
// finds its grips where the element now lies, and none where it lay.
TEST_F(Grips, EditingSwitchedOnAgainFindsTheGripsWhereTheElementNowLies) {
    TRGN& c = PlaceMap({200, 150}, {400, 300}, {{plgRectangle, {{40, 40}, {100, 90}}, u"1", 0x80FF80}});
    c.PutEditMode(true);
    bool repaint = false;
    c.SelectElement(1, repaint);
    c.PutEditMode(false);
    DragThrough({{60, 60}, {40, 50}}); // pans by (20, 10); the element stays selected
    c.PutEditMode(true);
    // Grip 4, the bottom-right corner, was at (100, 90) and is at (80, 80) now.
    MoveTo(100, 90);
    EXPECT_EQ(Cursor(), CursorShape::Arrow);
    MoveTo(80, 80);
    EXPECT_EQ(Cursor(), CursorShape::SizeNWSE);
    DragThrough({{100, 90}, {120, 110}});
    EXPECT_EQ(PointsText(c, 1), "40,40 100,90");
}

} // namespace
} // namespace edit_test
