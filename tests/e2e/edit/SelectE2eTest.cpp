// Selecting and panning on a real display (SDL under Xvfb, input by xdotool): the same
// clicks and drag as on the headless screen select the same element, scroll the view as
// far, and leave the same picture on the screen.
#include "platform/gdi/Picture.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

struct Session {
    std::string output;
    int status = -1;
};

Session RunSession(const std::string& command) {
    Session s;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return s;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        s.output.append(buffer.data(), n);
    s.status = pclose(pipe);
    return s;
}

TEST(SelectEndToEnd, AClickSelectsADragPansAndTheScreenShowsTheMarks) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const std::string session = TARN_SELECT_SESSION, dir = TARN_SELECT_OUT;
    std::system(("mkdir -p '" + dir + "'").c_str());

    const Session headless = RunSession("'" + session + "' --headless '" + dir + "/headless.png'");
    ASSERT_EQ(headless.status, 0) << headless.output;
    EXPECT_EQ(headless.output, "SELECTED 1\nSCROLL 40 30\nSELECTED 0\nSELECTED 1\n");
    const Session real =
        RunSession("xvfb-run -a -s '-screen 0 1024x768x24' '" + session + "' --xdotool '" + dir + "/x.png'");
    ASSERT_EQ(real.status, 0) << real.output;
    EXPECT_EQ(real.output, headless.output);

    const gdi::ImageResult expected = gdi::LoadPictureFile(dir + "/headless.png");
    const gdi::ImageResult actual = gdi::LoadPictureFile(dir + "/x.png");
    ASSERT_TRUE(expected.image) << expected.error;
    ASSERT_TRUE(actual.image) << actual.error;
    ASSERT_EQ(actual.image->width, expected.image->width);
    ASSERT_EQ(actual.image->height, expected.image->height);
    EXPECT_TRUE(actual.image->pixels == expected.image->pixels) << "see " << dir;
}

} // namespace
