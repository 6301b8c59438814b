// Hovering, selecting and panning on a real display (SDL under Xvfb, input by xdotool):
// the same moves, clicks and drag as on the headless screen reach a late-bound host as
// the same events in the same order, select the same element, scroll the view as far,
// and leave the same picture on the screen.
#include "tests/support/SessionCheck.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Lake is element 1, Field element 2, on top of Lake where they overlap. Over empty
// space the pointer raises nothing; it enters an element with Leave of the one before
// (0 for none), ActiveChange and MouseMove; moves on within it with MouseMove only;
// leaves it for empty space with Leave only. A release raises MouseUp with the hover
// element, then selects it; a drag of the background pans and raises no MouseMove.
constexpr const char* kHeadlessLog = R"(> over empty space
> onto Lake
Leave(0)
ActiveChange(0, 1)
MouseMove(0, 0, 900, 750, 1)
> within Lake
MouseMove(0, 0, 1350, 1125, 1)
> onto Field where it covers Lake
Leave(1)
ActiveChange(1, 2)
MouseMove(0, 0, 1950, 1350, 2)
> off Field
Leave(2)
> click Lake
Leave(0)
ActiveChange(0, 1)
MouseMove(0, 0, 1350, 1125, 1)
MouseUp(1, 0, 1350, 1125, 1)
SelectedChange(0, 1)
SELECTED 1
> drag the background
Leave(1)
MouseUp(1, 0, 2400, 1800, 0)
SelectedChange(1, 0)
SCROLL 40 30
SELECTED 0
> click Lake where the view moved it
Leave(0)
ActiveChange(0, 1)
MouseMove(0, 0, 750, 675, 1)
MouseUp(1, 0, 750, 675, 1)
SelectedChange(0, 1)
SELECTED 1
> off Lake
Leave(1)
)";

TEST(SelectEndToEnd, HoverClicksAndAPanGiveTheHeadlessEventsAndPicture) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    support::ExpectBothScreensAgree(TARN_SELECT_SESSION, TARN_SELECT_OUT, kHeadlessLog);
}

} // namespace
