// Scrolling on a real display (SDL under Xvfb, input by xdotool): the screen shows the map
// scrolled by what the control reports, and the same gestures on the headless screen end
// at the same place.
#include "platform/gdi/Picture.h"
#include "tests/support/MapPattern.h"
#include "tests/support/Session.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

struct Session {
    std::string output;
    int status = -1;
    int32_t h = -1, v = -1;       // GetScrollValues
    int32_t barH = -1, barV = -1; // the bars' positions
};

Session RunSession(const std::string& command) {
    Session s;
    support::CommandOutput run = support::RunCommand(command);
    s.output = std::move(run.output);
    s.status = run.status;
    std::istringstream lines(s.output);
    std::string word;
    while (lines >> word)
        if (word == "SCROLL")
            lines >> s.h >> s.v;
        else if (word == "BARS")
            lines >> s.barH >> s.barV;
    return s;
}

// Empty when every pixel of the view shows the map from origin; else the first that does not.
std::string Mismatch(const std::string& png, int32_t originX, int32_t originY) {
    const gdi::ImageResult shot = gdi::LoadPictureFile(png);
    if (!shot.image) return shot.error;
    const gdi::Image& view = *shot.image;
    if (view.width <= 0 || view.height <= 0) return "an empty picture";
    for (int32_t y = 0; y < view.height; ++y)
        for (int32_t x = 0; x < view.width; ++x)
            if (view.At(x, y) != support::MapPixel(x + originX, y + originY)) {
                char what[128];
                std::snprintf(what, sizeof what, "view %d,%d shows 0x%06X, the map 0x%06X", x, y,
                              view.At(x, y), support::MapPixel(x + originX, y + originY));
                return what;
            }
    return {};
}

TEST(ScrollEndToEnd, TheScreenShowsTheMapWhereTheBarsSayItIs) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const std::string session = TARN_SCROLL_SESSION, dir = TARN_SCROLL_OUT;
    std::system(("mkdir -p '" + dir + "'").c_str());

    const Session headless = RunSession("'" + session + "' --headless '" + dir + "/headless.png'");
    ASSERT_EQ(headless.status, 0) << headless.output;
    const Session real =
        RunSession("xvfb-run -a -s '-screen 0 1024x768x24' '" + session + "' --xdotool '" + dir + "/x.png'");
    ASSERT_EQ(real.status, 0) << real.output;

    // The drag moved the horizontal thumb; the arrow moved the vertical bar one line.
    EXPECT_GT(real.h, 0) << real.output;
    EXPECT_EQ(real.v, 20) << real.output;
    EXPECT_EQ(real.h, real.barH);
    EXPECT_EQ(real.v, real.barV);
    EXPECT_EQ(Mismatch(dir + "/x.png", real.h, real.v), "") << "see " << dir;
    EXPECT_EQ(real.output, headless.output);
    EXPECT_EQ(Mismatch(dir + "/headless.png", headless.h, headless.v), "");
}

} // namespace
