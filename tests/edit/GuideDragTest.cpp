// Guide lines under the pointer through the real input path: the pointer picks a line up
// within one pixel, drags it across the window and drops it on the nearest map pixel.
#include "PointedControl.h"

namespace edit_test {
namespace {

using user::CursorShape;

class GuideDrags : public PointedControl {
protected:
    // An empty 200 x 150 map in edit mode with a vertical line at 50 and a horizontal one
    // at 30 (map pixels).
    TRGN& Map(double zoom = 1) {
        TRGN& c = PlaceMap({200, 150}, {200, 150}, {});
        c.PutEditMode(true);
        c.PutZoomFactor(zoom);
        bool vertical = true, horizontal = false, refresh = true;
        c.AddLine(50, vertical, refresh);
        c.AddLine(30, horizontal, refresh);
        return c;
    }

    // Whether the window shows the stripes inverted at (x, y): a line passes there.
    bool Inverted(int32_t x, int32_t y) { return Shot().At(x, y) == (~picture.At(x, y) & 0xFFFFFF); }

    const gdi::Image picture = support::Stripes(200, 150)->Image();
};

TEST_F(GuideDrags, ThePointerPicksUpALineWithinOnePixel) {
    TRGN& c = Map(2);
    struct Row {
        POINT at;
        int16_t pointer;
        CursorShape shape;
    };
    // The vertical line at picture x 100, the horizontal one at picture y 60.
    const Row rows[] = {{{98, 120}, 0, CursorShape::Arrow},   {{99, 120}, 9, CursorShape::SizeWE},
                        {{100, 120}, 9, CursorShape::SizeWE}, {{101, 120}, 9, CursorShape::SizeWE},
                        {{102, 120}, 0, CursorShape::Arrow},  {{150, 59}, 7, CursorShape::SizeNS},
                        {{150, 62}, 0, CursorShape::Arrow}};
    for (const Row& row : rows) {
        MoveTo(5, 140); // away from both lines first: the arrow comes with the move after a line
        MoveTo(row.at.x, row.at.y);
        EXPECT_EQ(c.MousePointer(), row.pointer) << row.at.x << "," << row.at.y;
        EXPECT_EQ(Cursor(), row.shape) << row.at.x << "," << row.at.y;
    }
    c.PutGridLinesMove(false);
    MoveTo(5, 140);
    MoveTo(100, 120);
    EXPECT_EQ(c.MousePointer(), 0) << "lines stay put without GridLinesMove";
}

TEST_F(GuideDrags, AReleasedLineLandsOnTheNearestMapPixelAndRaisesMouseUp) {
    Map(2);
    const support::Snapshot start = support::TakeSnapshot();
    ASSERT_TRUE(Inverted(100, 100));
    MoveTo(100, 120);
    Press();
    EXPECT_TRUE(Inverted(100, 100)) << "the window still shows the lifted line";
    MoveTo(80, 110);
    EXPECT_TRUE(Inverted(80, 100));
    EXPECT_FALSE(Inverted(100, 100));
    MoveTo(37, 100);
    Release();
    // 37 / 2 = 18.5 goes to the even 18, drawn at picture x 36.
    EXPECT_TRUE(Inverted(36, 100));
    EXPECT_FALSE(Inverted(37, 100));
    EXPECT_FALSE(Inverted(80, 100));
    EXPECT_EQ(log->Take(), Events{"MouseUp 1 555 1500 0"});
    EXPECT_EQ(support::Drift(start, support::TakeSnapshot()), std::vector<std::string>{});
    // The horizontal line follows the pointer's y.
    DragThrough({{150, 60}, {150, 90}});
    EXPECT_TRUE(Inverted(150, 90));
    EXPECT_FALSE(Inverted(150, 60));
}

// A line that goes while it is under the pointer makes the press or the release fail;
// the error reaches the host, and no gesture and no inverting mode is left behind.
TEST_F(GuideDrags, AnErrorInAPressOrAReleaseLeavesNoGestureBehind) {
    std::vector<std::string> errors;
    user::SetErrorHook([&](const std::string& what) { errors.push_back(what); });
    TRGN& c = PlaceMap({200, 150}, {400, 300}, {});
    c.PutEditMode(true);
    bool vertical = true, refresh = true;
    c.AddLine(50, vertical, refresh);
    const support::Snapshot start = support::TakeSnapshot();

    MoveTo(50, 100);
    c.ClearGrid();
    Press();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("run-time error 9"), std::string::npos) << errors[0];
    EXPECT_EQ(support::Drift(start, support::TakeSnapshot()), std::vector<std::string>{});
    MoveTo(40, 90);
    int32_t horizontal = -1, verticalScroll = -1;
    c.GetScrollValues(horizontal, verticalScroll);
    EXPECT_EQ(horizontal, 10) << "the press left no line drag: the move pans";
    Release();

    c.AddLine(50, vertical, refresh);
    MoveTo(5, 5);
    MoveTo(40, 100); // the line at map 50 is at view 40 now
    Press();
    MoveTo(60, 100);
    c.ClearGrid();
    Release();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[1].find("run-time error 9"), std::string::npos) << errors[1];
    EXPECT_EQ(support::Drift(start, support::TakeSnapshot()), std::vector<std::string>{});
    MoveTo(70, 100);
    c.GetScrollValues(horizontal, verticalScroll);
    EXPECT_EQ(horizontal, 10) << "no button, no gesture: the move neither pans nor drags";
    user::SetErrorHook(nullptr);
}

} // namespace
} // namespace edit_test
