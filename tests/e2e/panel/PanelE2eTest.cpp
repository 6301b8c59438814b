// The panel on a real display (SDL under Xvfb, input by xdotool): shown, dragged by its
// caption bar, resized by a corner and hidden by a click elsewhere, it raises the same
// events as on the headless screen, ends at the same places, and the screen shows the
// same pixels.
#include "tests/support/SessionCheck.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Shown below the anchor (124, 153 on the screen); the drag moves the panel by the
// pointer's way after the gesture started (60, 40); the corner follows the pointer (38,
// 28); the click elsewhere hands the stored distance and client size to BeforeHide and
// gives the client back where it was, at the size it had in the panel.
constexpr const char* kHeadlessLog = R"(> show
BeforeShow()
AfterShow()
PANEL 124 153 126 101
> drag the caption bar
BeforeMove()
AfterMove()
PANEL 184 193 126 101
> resize by the corner
BeforeResize()
AfterResize(184, 193, 164, 129)
PANEL 184 193 164 129
> click elsewhere on the form
BeforeHide(60, 40, 158, 108, False)
AfterHide()
PANEL none
CLIENT 220 160 158 108 visible
)";

TEST(PanelEndToEnd, ShowDragResizeAndHideAsOnTheHeadlessScreen) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    support::ExpectBothScreensAgree(TARN_PANEL_SESSION, TARN_PANEL_OUT, kHeadlessLog);
}

} // namespace
