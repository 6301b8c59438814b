// The Tools window as the screen shows it: every section open with an element selected,
// some sections closed, and the palette dropped down under a colour box.
#include "tests/support/Golden.h"
#include "tests/tools/ToolWindowFixture.h"

#include <gtest/gtest.h>

namespace {

using tools_test::ToolWindowTest;

gdi::Image WindowShot(const tools::fData& w) {
    user::PumpMessages();
    return display::Headless()->WindowShot(w.Hwnd());
}

gdi::Image ScreenPart(const RECT& area) {
    user::PumpMessages();
    const gdi::Image screen = display::Headless()->Screenshot();
    gdi::Image part{area.Right - area.Left, area.Bottom - area.Top, {}};
    for (int32_t y = area.Top; y < area.Bottom; ++y)
        for (int32_t x = area.Left; x < area.Right; ++x)
            part.pixels.push_back(screen.At(x, y));
    return part;
}

TEST_F(ToolWindowTest, GoldenEverySectionOpen) {
    TRGN& control = Open(2);
    SelectInMap(control, 2);
    support::ExpectMatchesGolden(WindowShot(Window()), "tools_open");
}

TEST_F(ToolWindowTest, GoldenColorsAndPositionClosed) {
    Open();
    tools::fData& w = Window();
    Click(*w.lbl4.at(1000));
    Click(*w.imgS1[2]);
    // The pointer leaves the titles, so their highlight ends.
    MoveTo(OnScreen(*w.fr1[3], {-20, 0}));
    Run(100);
    support::ExpectMatchesGolden(WindowShot(w), "tools_closed");
}

TEST_F(ToolWindowTest, GoldenPaletteDroppedDown) {
    TRGN& control = Open();
    SelectInMap(control, 1);
    tools::fData& w = Window();
    Click(*w.pic1[1]);
    // The palette reaches past the window's right edge.
    RECT area{};
    GetWindowRect(w.Hwnd(), &area);
    support::ExpectMatchesGolden(ScreenPart({area.Left, area.Top, area.Right + 240, area.Top + 160}),
                                 "tools_palette");
}

} // namespace
