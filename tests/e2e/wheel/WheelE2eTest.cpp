// The wheel on a real display (SDL under Xvfb, input by xdotool): the same turns as on the
// headless screen scroll the bars as far, zoom about the pointer and leave the same picture.
#include "tests/support/MapPattern.h"
#include "tests/support/SessionCheck.h"

#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// A notch scrolls three steps of 20 pixels. The click raises MouseUp over empty ground;
// the turns raise nothing. Each zoom keeps the map point under the pointer within a
// pixel of it.

constexpr const char* kHeadlessLog = R"(> click the map
MouseUp(1, 0, 450, 450, 0)
> two notches towards the user
BARS 0 120
> a notch towards the user with Shift
BARS 60 120
> a notch away from the user
BARS 60 60
> onto the corner of Spot
Leave(0)
ActiveChange(0, 1)
MouseMove(0, 0, 2250, 1350, 1)
POINTER 150 90
> Ctrl and a notch away from the user
BARS 112 98
ZOOM 1.25 POINT 150.5 89.5
> Ctrl and two notches more
BARS 259 204
ZOOM 1.95312 POINT 150.375 89.75
> Ctrl and a notch towards the user
BARS 177 145
ZOOM 1.5625 POINT 150.2 90.2
)";

TEST(WheelEndToEnd, NotchesScrollAndCtrlWheelZoomsAboutThePointerAsOnTheHeadlessScreen) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    support::ExpectBothScreensAgree(TARN_WHEEL_SESSION, TARN_WHEEL_OUT, kHeadlessLog);

    std::istringstream lines(kHeadlessLog);
    std::string word;
    double pointerX = 0, pointerY = 0, x = 0, y = 0, zoom = 0;
    int32_t barH = 0, barV = 0, zooms = 0;
    while (lines >> word)
        if (word == "POINTER") {
            lines >> pointerX >> pointerY;
        } else if (word == "BARS") {
            lines >> barH >> barV;
        } else if (word == "ZOOM") {
            lines >> zoom >> word >> x >> y;
            EXPECT_LE(std::abs(x - pointerX), 1) << "at zoom " << zoom;
            EXPECT_LE(std::abs(y - pointerY), 1) << "at zoom " << zoom;
            ++zooms;
        }
    EXPECT_EQ(zooms, 3);

    // On the screen the element's corner is at the pointer, over the picture at its
    // natural size where the bars say.
    const gdi::ImageResult shot = gdi::LoadPictureFile(std::string(TARN_WHEEL_OUT) + "/x.png");
    ASSERT_TRUE(shot.image) << shot.error;
    const int32_t px = int32_t(pointerX), py = int32_t(pointerY);
    EXPECT_EQ(shot.image->At(px + 3, py + 3), 0xE02020u);
    EXPECT_EQ(shot.image->At(px - 3, py - 3), support::MapPixel(px - 3 + barH, py - 3 + barV));
}

} // namespace
