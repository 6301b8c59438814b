// Presses and releases through the real input path: a click selects the element under
// the pointer or deselects, the right button opens the context menu, and dragging the
// background pans the view.
#include "PointedControl.h"
#include "platform/gdi/Gdi.h"

#include <optional>

namespace edit_test {
namespace {

using user::MouseButton;

class Clicks : public PointedControl {
protected:
    TRGN& Map(SIZE picture = {200, 150}) {
        return PlaceMap({200, 150}, picture,
                        {{plgRectangle, {{10, 10}, {60, 50}}, u"1", 0x80FF80},
                         {plgRectangle, {{120, 10}, {180, 60}}, u"2", 0x8080FF}});
    }
};

TEST_F(Clicks, AClickOnAnElementSelectsItAndOnEmptySpaceDeselects) {
    struct Row {
        bool edit;
        MouseButton button;
        const char* code;
    };
    const Row rows[] = {{false, MouseButton::Left, "1"},
                        {true, MouseButton::Left, "1"},
                        {false, MouseButton::Middle, "4"},
                        {true, MouseButton::Middle, "4"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("button ") + row.code + (row.edit ? " in edit mode" : ""));
        TRGN& c = Map();
        c.PutEditMode(row.edit);
        const std::string up = std::string("MouseUp ") + row.code;
        ClickAt(130, 20, row.button);
        EXPECT_EQ(c.GetSelectedElement(), 2);
        EXPECT_EQ(log->Take(), (Events{"Leave 0", "ActiveChange 0 2", "MouseMove 0 1950 300 2",
                                       up + " 1950 300 2", "SelectedChange 0 2 while 0"}));
        ClickAt(130, 21, row.button);
        EXPECT_EQ(log->Take(), (Events{"MouseMove 0 1950 315 2", up + " 1950 315 2"})) << "already selected";
        ClickAt(110, 5, row.button);
        EXPECT_EQ(c.GetSelectedElement(), 0);
        EXPECT_EQ(log->Take(), (Events{"Leave 2", up + " 1650 75 0", "SelectedChange 2 0 while 2"}));
    }
}

// Watches the control's window for the popup menu: the first entry's place on the screen,
// and the menu dismissed as soon as it waits for input.
struct MenuWatch {
    static inline LONG_PTR previous = 0;
    static inline HMENU shown = 0;
    static inline std::optional<RECT> firstEntry;

    static LRESULT Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
        if (msg == WM_INITMENUPOPUP) shown = HMENU(wParam);
        if (msg == WM_ENTERIDLE && wParam == MSGF_MENU) {
            for (UINT i = 0; !firstEntry && i < UINT(GetMenuItemCount(shown)); ++i)
                if (RECT r; GetMenuItemRect(0, shown, i, &r)) firstEntry = r;
            EndMenu();
        }
        return CallWindowProcA(previous, hwnd, msg, wParam, lParam);
    }
};

TEST_F(Clicks, ARightPressOpensTheMenuAtThePointerAndItsReleaseDoesNothing) {
    TRGN& c = Map();
    MoveTo(130, 20);
    log->Take();
    MenuWatch::previous = SetWindowLongA(c.hWnd(), GWL_WNDPROC, WndProcToken(&MenuWatch::Proc));
    MenuWatch::firstEntry.reset();
    Press(MouseButton::Right);
    SetWindowLongA(c.hWnd(), GWL_WNDPROC, LONG(MenuWatch::previous));
    ASSERT_TRUE(MenuWatch::firstEntry) << "no menu shown";
    POINT pointer{130, 20};
    ClientToScreen(c.hWnd(), &pointer);
    EXPECT_GE(MenuWatch::firstEntry->Left, pointer.x);
    EXPECT_LE(MenuWatch::firstEntry->Left, pointer.x + 4);
    EXPECT_GE(MenuWatch::firstEntry->Top, pointer.y);
    EXPECT_LE(MenuWatch::firstEntry->Top, pointer.y + 4);
    Release(MouseButton::Right);
    EXPECT_EQ(log->Take(), Events{});
    EXPECT_EQ(c.GetSelectedElement(), 0);
}

TEST_F(Clicks, DraggingTheBackgroundPansTheViewAndWipesTheMarks) {
    TRGN& c = Map({400, 300});
    bool repaint = false;
    c.SelectElement(1, repaint);
    log->Take();
    MoveTo(150, 100);
    Press();
    MoveTo(120, 80);
    int32_t horizontal = -1, vertical = -1;
    c.GetScrollValues(horizontal, vertical);
    EXPECT_EQ(horizontal, 30);
    EXPECT_EQ(vertical, 20);
    // The picture moved with the pointer: view (100, 60) shows picture (130, 80).
    const gdi::Image picture = support::Stripes(400, 300)->Image();
    EXPECT_EQ(Shot().At(100, 60), picture.At(130, 80));
    const gdi::Image panned = Shot();
    bool select = false;
    c.Repaint(select);
    EXPECT_EQ(Shot().pixels, panned.pixels) << "no marks after the pan";
    select = true;
    c.Repaint(select);
    EXPECT_NE(Shot().pixels, panned.pixels) << "the marks come back with the next selection drawing";
    MoveTo(125, 70);
    c.GetScrollValues(horizontal, vertical);
    EXPECT_EQ(horizontal, 25);
    EXPECT_EQ(vertical, 30);
    EXPECT_EQ(log->Take(), Events{}) << "no hover tracking while panning";
    Release();
    EXPECT_EQ(log->Take(), (Events{"MouseUp 1 1875 1050 0", "SelectedChange 1 0 while 1"}));
}

// A left button pressed away from every window and released there again never reaches
// the control: the moves over it meanwhile drag no element, grip or view, and leave the
// window out of inverting mode.
TEST_F(Clicks, AButtonPressedAwayFromTheControlDragsNothingOverIt) {
    struct Row {
        const char* what;
        POINT rest;              // where the pointer tracks before the press
        std::vector<POINT> path; // the moves with the button down
    };
    const Row rows[] = {
        {"an element", {30, 30}, {{35, 30}, {45, 40}}},
        {"a grip", {60, 50}, {{60, 50}, {70, 60}}},
        {"the background", {150, 100}, {{140, 90}, {120, 80}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TRGN& c = Map({400, 300});
        c.PutEditMode(true);
        bool repaint = false;
        c.SelectElement(1, repaint);
        const support::Snapshot start = support::TakeSnapshot();
        MoveTo(row.rest.x, row.rest.y);
        display::Headless()->MoveMouse(600, 500);
        Press();
        for (const POINT& at : row.path)
            MoveTo(at.x, at.y);
        EXPECT_NE(GetROP2(c.hDC()), R2_NOT);
        display::Headless()->MoveMouse(600, 500);
        Release();
        EXPECT_EQ(PointsText(c, 1), "10,10 60,50");
        int32_t horizontal = -1, vertical = -1;
        c.GetScrollValues(horizontal, vertical);
        EXPECT_EQ(horizontal, 0);
        EXPECT_EQ(vertical, 0);
        EXPECT_NE(GetROP2(c.hDC()), R2_NOT);
        EXPECT_EQ(support::Drift(start, support::TakeSnapshot()), std::vector<std::string>{});
    }
}

} // namespace
} // namespace edit_test
