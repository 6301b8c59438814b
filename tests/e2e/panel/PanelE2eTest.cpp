// The panel on a real display (SDL under Xvfb, input by xdotool): shown, dragged by its
// caption bar, resized by a corner and hidden by a click elsewhere, it raises the same
// events as on the headless screen, ends at the same places, and the screen shows the
// same pixels.
#include "tests/support/Session.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(PanelEndToEnd, ShowDragResizeAndHideAsOnTheHeadlessScreen) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const std::string session = TARN_PANEL_SESSION, dir = TARN_PANEL_OUT;
    std::system(("mkdir -p '" + dir + "'").c_str());

    const support::CommandOutput headless =
        support::RunCommand("'" + session + "' --headless '" + dir + "/headless.png'");
    ASSERT_EQ(headless.status, 0) << headless.output;
    // The drag moves the panel by the pointer's way after the gesture started; the
    // corner follows the pointer; the click elsewhere gives the client back where it was.
    EXPECT_NE(headless.output.find("BeforeMove()\nAfterMove()\n"), std::string::npos) << headless.output;
    EXPECT_NE(headless.output.find("BeforeResize()\nAfterResize("), std::string::npos) << headless.output;
    EXPECT_NE(headless.output.find("BeforeHide(60, 40, 158, 108, False)\nAfterHide()\nPANEL none\nCLIENT 220 160 158 108 visible\n"),
              std::string::npos)
        << headless.output;

    const support::CommandOutput real = support::RunCommand(
        "xvfb-run -a -s '-screen 0 1024x768x24' '" + session + "' --xdotool '" + dir + "/x.png'");
    ASSERT_EQ(real.status, 0) << real.output;
    EXPECT_EQ(real.output, headless.output);

    EXPECT_EQ(support::PictureDifference(dir + "/headless.png", dir + "/x.png"), "") << "see " << dir;
}

} // namespace
