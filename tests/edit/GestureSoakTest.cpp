// A seeded random run of mouse input over a map with grips, guide lines and the point
// modes switched on and off: no handler fails, no release leaves the window in inverting
// mode, and the fixture finds every count back where it started.
#include "PointedControl.h"

#include <random>

namespace edit_test {
namespace {

// Looks the count up by name at each call, so two calls around a gesture can be compared. The
// result is -1 when the table has no such entry.
int64_t LivePens() {
    for (const support::LiveCount& count : support::LiveCountTable())
        if (count.name == "pens") return count.read();
    return -1;
}

class GestureSoak : public PointedControl {
protected:
    // View places while the map is unscrolled: the rectangle's eight grips, the polygon's five
    // vertices, points of the two round shapes, then three places on the guide lines at x 60 and y
    // 95. The map is larger than the window, so after a pan the same places hit other things.
    static constexpr POINT kPlaces[] = {{40, 40},  {70, 40},  {100, 40}, {100, 65}, {100, 90},  {70, 90},
                                        {40, 90},  {40, 65},  {130, 20}, {180, 20}, {180, 70},  {155, 90},
                                        {130, 70}, {20, 110}, {80, 140}, {50, 110}, {120, 100}, {180, 140},
                                        {12, 10},  {60, 30},  {150, 95}, {60, 120}};
};

TEST_F(GestureSoak, RandomInputKeepsTheControlSound) {
    std::vector<std::string> errors;
    // Errors from handlers arrive here as text; they are gathered and compared with an empty list
    // at the end, so a failure prints them all.
    user::SetErrorHook([&](const std::string& what) { errors.push_back(what); });
    TRGN& c = PlaceMap({200, 150}, {260, 200},
                       {{plgRectangle, {{40, 40}, {100, 90}}, u"1", 0x80FF80},
                        {plgNormal, {{130, 20}, {180, 20}, {180, 70}, {155, 90}, {130, 70}}, u"2", 0x8080FF},
                        {plgElliptic, {{20, 110}, {80, 140}}, u"3", 0xFF8080},
                        {plgRoundRectangle, {{120, 100}, {180, 140}, {12, 10}}, u"4", 0x80FFFF}});
    c.PutEditMode(true);
    bool vertical = true, horizontal = false, refresh = true;
    c.AddLine(60, vertical, refresh);
    c.AddLine(95, horizontal, refresh);
    // Taken after the map and both lines are in place, so pens created by the setup belong to the
    // baseline.
    const int64_t pens = LivePens();
    // The fixed seed lets a failing step be reached again.
    std::mt19937 random(20261222);
    const auto pick = [&](int32_t n) { return int32_t(random() % uint32_t(n)); };
    bool pressed = false;
    for (int step = 0; step < 3000; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        // Nine of the twelve values fall to the default case, so moves dominate and a drag usually
        // gets several of them between press and release.
        switch (pick(12)) {
        case 0:
            if (!pressed) Press(pick(4) ? user::MouseButton::Left : user::MouseButton::Middle);
            pressed = true;
            break;
        case 1:
            if (pressed) {
                // The loop does not remember which button went down, so it releases both; one of
                // the two comes for a button that was not pressed.
                Release(user::MouseButton::Left);
                Release(user::MouseButton::Middle);
                ASSERT_EQ(LivePens(), pens) << "a release left the window in inverting mode";
            }
            pressed = false;
            break;
        case 2:
            // Modes and selection change only between gestures, not under a held button.
            if (pressed) break;
            switch (pick(4)) {
            case 0:
                c.PutSelectionBox(!c.GetSelectionBox());
                break;
            case 1:
                c.PutFindDotForAdd(true);
                break;
            case 2:
                c.PutFindDotForRemove(true);
                break;
            default: {
                bool repaint = false;
                c.SelectElement(pick(5), repaint);
            }
            }
            break;
        default:
            if (pick(2)) {
                MoveTo(pick(200), pick(150));
            } else {
                // Near a place a gesture takes: a corner, a side's middle, a vertex, a line.
                const POINT near = kPlaces[size_t(pick(int32_t(std::size(kPlaces))))];
                // Offsets run from -3 to 3, giving both hits and near misses. The places lie far
                // enough inside the 200 x 150 window that the result stays within it.
                MoveTo(near.x + pick(7) - 3, near.y + pick(7) - 3);
            }
        }
    }
    // The run can stop in the middle of a drag; the gesture must end before the counts are
    // compared.
    if (pressed) {
        Release(user::MouseButton::Left);
        Release(user::MouseButton::Middle);
    }
    EXPECT_EQ(LivePens(), pens);
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_EQ(c.GetElementsCount(), 4);
    user::SetErrorHook(nullptr);
}

} // namespace
} // namespace edit_test
