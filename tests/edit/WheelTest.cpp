// The wheel over the map through the headless screen's input: notches scroll the bars as
// their arrows do, Ctrl+wheel zooms about the pointer, and where it has nothing to do, or
// a gesture is under way, it changes nothing.
#include "CommandedControl.h"
#include "platform/gdi/Gdi.h"

#include <cmath>
#include <functional>
#include <ostream>

namespace edit_test {
namespace {

// A small square whose top-left corner the zoom tests point at, away from (5, 5); no
// caption covers it.
const std::vector<Shape> kSpot = {{plgRectangle, {{60, 40}, {70, 50}}, u"", 0x2020E0}};
constexpr SIZE kControl{200, 150};
constexpr SIZE kLarge{400, 300}; // a map larger than the control: both bars
constexpr SIZE kSmall{120, 90};  // one smaller: none

struct Bars {
    int32_t h = 0, v = 0;
    friend bool operator==(const Bars&, const Bars&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Bars& b) { return os << b.h << "," << b.v; }
};

class Wheel : public CommandedControl {
protected:
    TRGN& Map(SIZE picture = kLarge) { return FocusedMap(kControl, picture, kSpot, false); }

    // A turn at the pointer's place, as one report or `times` at once; keys name what is
    // held meanwhile.
    void Turn(int delta, bool tilt = false, std::initializer_list<int> keys = {}, int times = 1) {
        for (int vk : keys)
            KeyDown(vk);
        for (int i = 0; i < times; ++i)
            display::Headless()->Wheel(delta, tilt);
        user::PumpMessages();
        for (int vk : keys)
            KeyUp(vk);
    }

    [[nodiscard]] Bars At() {
        return {Info(SB_HORZ).nPos, Info(SB_VERT).nPos};
    }
    [[nodiscard]] Bars Max() {
        const SCROLLINFO h = Info(SB_HORZ), v = Info(SB_VERT);
        return {h.nMax - int32_t(h.nPage), v.nMax - int32_t(v.nPage)};
    }
    [[nodiscard]] SCROLLINFO Info(int bar) {
        SCROLLINFO si{};
        si.cbSize = sizeof si;
        si.fMask = SIF_ALL;
        GetScrollInfo(Control().hWnd(), bar, &si);
        return si;
    }

    // The spot's top-left corner in view pixels, from its region and the bars.
    [[nodiscard]] POINTAPI SpotCorner() {
        RECT box{};
        GetRgnBox(HRGN(Control().GetElements()->GetItem(ole::Variant(1))->GetHandle()), &box);
        return {box.Left - At().h, box.Top - At().v};
    }
};

TEST_F(Wheel, NotchesScrollThreeLinesAndPartialTurnsAddUp) {
    Map();
    MoveTo(100, 70);
    ASSERT_EQ(At(), (Bars{0, 0}));
    const int32_t kToEnd = -1;
    struct Row {
        const char* what;
        int delta;
        bool tilt;
        std::initializer_list<int> keys;
        Bars after;
    };
    const Row rows[] = {
        {"a notch towards the user scrolls down", -120, false, {}, {0, 60}},
        {"half a notch waits", -60, false, {}, {0, 60}},
        {"the other half scrolls", -60, false, {}, {0, 120}},
        {"away from the user scrolls up", 120, false, {}, {0, 60}},
        {"with Shift the horizontal bar", -120, false, {VK_LSHIFT}, {60, 60}},
        {"tilted right scrolls right", 240, true, {}, {180, 60}},
        {"past the end stops there", -1200, false, {}, {180, kToEnd}},
        {"and past the start", 30000, false, {}, {180, 0}},
        {"tilted left", -360, true, {}, {0, 0}},
    };
    for (const Row& row : rows) {
        Turn(row.delta, row.tilt, row.keys);
        const Bars expected{row.after.h == kToEnd ? Max().h : row.after.h,
                            row.after.v == kToEnd ? Max().v : row.after.v};
        EXPECT_EQ(At(), expected) << row.what;
        EXPECT_EQ(log->Take(), Events{}) << row.what;
    }
}

TEST_F(Wheel, ANotchShowsWhatThreeClicksOnTheArrowShow) {
    Map();
    RECT client{};
    GetClientRect(Control().hWnd(), &client);
    POINT down{client.Right + 8, client.Bottom - 9}; // the vertical bar's down arrow
    ClientToScreen(Control().hWnd(), &down);
    for (int i = 0; i < 3; ++i) {
        display::Headless()->MoveMouse(down.x, down.y);
        display::Headless()->Press();
        display::Headless()->Release();
        user::PumpMessages();
    }
    MoveTo(100, 70);
    const Bars clicked = At();
    const gdi::Image byArrow = Shot();

    Map();
    MoveTo(100, 70);
    Turn(-120);
    EXPECT_EQ(At(), clicked);
    EXPECT_EQ(At(), (Bars{0, 60}));
    EXPECT_TRUE(Shot().pixels == byArrow.pixels) << "the view drawn as after the clicks";
}

TEST_F(Wheel, CtrlWheelZoomsAboutThePointer) {
    TRGN& c = Map();
    const COLORREF spot = Shot().At(65, 45);
    MoveTo(60, 40); // the spot's corner
    log->Take();
    struct Row {
        int notches;
        double zoom;
        Bars at;
        int32_t inside; // a view x on row 41 that the spot covers only from this zoom on
    };
    const Row rows[] = {
        {1, 1.25, {15, 10}, 71},     // 75 - 60, 50 - 40; the spot ends at 88 - 15
        {2, 1.953125, {57, 38}, 78}, // 117.1875 - 60 and 78.125 - 40, rounded; it ends at 137 - 57
        {-3, 1, {0, 0}, 68},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.zoom);
        Turn(120 * row.notches, false, {VK_LCONTROL});
        EXPECT_EQ(c.GetZoomFactor(), row.zoom);
        EXPECT_EQ(At(), row.at);
        const POINTAPI corner = SpotCorner();
        EXPECT_LE(std::abs(corner.X - 60), 1) << corner.X;
        EXPECT_LE(std::abs(corner.Y - 40), 1) << corner.Y;
        const gdi::Image shot = Shot();
        EXPECT_EQ(shot.At(row.inside, 41), spot) << "the view is drawn at the new zoom";
        EXPECT_NE(shot.At(57, 37), spot);
        EXPECT_EQ(log->Take(), Events{});
    }

    // Out from 1 the bars are at their start and cannot keep the point: they stay there.
    Turn(-120, false, {VK_LCONTROL});
    EXPECT_EQ(c.GetZoomFactor(), 0.8);
    EXPECT_EQ(At(), (Bars{0, 0}));

    // Anywhere over the map the point under the pointer stays within a pixel, also for
    // notches that come while the zoom before them rebuilds the picture.
    MoveTo(150, 100);
    log->Take();
    const double mapX = (150 + At().h) / 0.8, mapY = (100 + At().v) / 0.8;
    Turn(120, false, {VK_LCONTROL}, 3);
    EXPECT_EQ(c.GetZoomFactor(), 1.5625); // two notches from 1
    EXPECT_LE(std::abs(mapX * 1.5625 - At().h - 150), 1);
    EXPECT_LE(std::abs(mapY * 1.5625 - At().v - 100), 1);

    // Five is as far in as it goes.
    Turn(120 * 20, false, {VK_LCONTROL});
    EXPECT_EQ(c.GetZoomFactor(), 5);
    Turn(120, false, {VK_LCONTROL});
    EXPECT_EQ(c.GetZoomFactor(), 5);
    EXPECT_EQ(log->Take(), Events{});
}

TEST_F(Wheel, WithoutBarsOnlyCtrlWheelDoesSomething) {
    TRGN& c = Map(kSmall);
    MoveTo(100, 70);
    log->Take();
    const gdi::Image before = Shot();
    Turn(-120);
    Turn(-120, false, {VK_LSHIFT});
    Turn(120, true);
    EXPECT_TRUE(Shot().pixels == before.pixels);
    Turn(-120, false, {VK_LCONTROL});
    EXPECT_EQ(c.GetZoomFactor(), 0.8);
    EXPECT_EQ(log->Take(), Events{});
}

TEST_F(Wheel, ATurnDuringAGestureOrAwayFromTheMapChangesNothing) {
    TRGN& c = Map();
    c.PutEnableEdit(true);
    c.PutEditMode(true);
    struct Row {
        const char* what;
        std::function<void()> begin, end;
    };
    const Row rows[] = {
        {"the pointer off the control", [&] { MoveTo(kControl.cx + 10, 70); }, [] {}},
        {"a button held", [&] { MoveTo(100, 70), Press(); }, [&] { Release(); }},
        {"a keyboard resize's preview",
         [&] {
             bool repaint = true;
             c.SelectElement(1, repaint);
             MoveTo(100, 70);
             KeyDown(VK_LSHIFT);
             KeyDown(VK_RIGHT);
         },
         [&] {
             KeyUp(VK_RIGHT);
             KeyUp(VK_LSHIFT);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.begin();
        const Bars at = At();
        Turn(-120);
        Turn(-120, true);
        Turn(120, false, {VK_LCONTROL});
        EXPECT_EQ(At(), at);
        EXPECT_EQ(c.GetZoomFactor(), 1);
        row.end();
    }
}

} // namespace
} // namespace edit_test
