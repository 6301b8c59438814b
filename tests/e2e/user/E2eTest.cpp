// Drives the end-to-end program on a virtual X server and checks that the window
// procedures saw the same as under the headless backend, and that the X server shows
// the same pixels as the headless rendering; and that popups and submenus coming and
// going thousands of times under a moving pointer meet no X error.
#include "platform/gdi/Picture.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

// Puts a newline after each line it keeps, so two logs that differ only in a missing final line
// end compare equal. A file that cannot be opened reads as an empty string.
std::string ReadLines(const std::string& path, bool skipReady) {
    std::ifstream in(path);
    std::string line, out;
    while (std::getline(in, line))
        if (!skipReady || line.rfind("READY", 0) != 0) out += line + "\n";
    return out;
}

// Gives back the raw status from std::system, which on POSIX is a wait status and not the plain
// exit code, so callers only compare it with zero.
int Shell(const std::string& command) {
    return std::system(command.c_str());
}

TEST(UserEndToEnd, SdlWindowsBehaveAndLookLikeHeadlessOnes) {
    if (Shell("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const std::string app = TARN_E2E_APP, dir = TARN_E2E_OUT;
    // The directory has to exist first, because the shell opens the redirected log before it
    // starts the program.
    Shell("mkdir -p " + dir);
    const std::string headlessPng = dir + "/headless.png", headlessLog = dir + "/headless.log";
    const std::string xPng = dir + "/x.png", xLog = dir + "/x.log";
    ASSERT_EQ(Shell(app + " --headless " + headlessPng + " > " + headlessLog), 0);
    ASSERT_EQ(Shell("xvfb-run -a -s '-screen 0 1024x768x24' bash " TARN_E2E_DRIVER " " + app + " " + xPng +
                    " " + xLog),
              0)
        << ReadLines(xLog, false);

    // READY lines are dropped from the X run's log only; the headless log is compared whole.
    std::string seen = ReadLines(xLog, true);
    EXPECT_EQ(seen, ReadLines(headlessLog, false));
    // Two equally empty logs would pass the comparison above, so these finds demand that a button
    // release, a thumb scroll and a typed character really arrived.
    EXPECT_NE(seen.find("button up 29 14"), std::string::npos) << seen;
    EXPECT_NE(seen.find("vscroll 4 "), std::string::npos) << seen; // SB_THUMBPOSITION
    EXPECT_NE(seen.find("char a"), std::string::npos) << seen;

    gdi::ImageResult x = gdi::LoadPictureFile(xPng), headless = gdi::LoadPictureFile(headlessPng);
    ASSERT_TRUE(x.image) << x.error;
    ASSERT_TRUE(headless.image) << headless.error;
    ASSERT_EQ(x.image->width, headless.image->width);
    ASSERT_EQ(x.image->height, headless.image->height);
    int differing = 0, firstX = -1, firstY = -1;
    // The counter is bumped only on a mismatch, so the first differing pixel in row order is kept
    // while counting goes on. The size checks above keep At within both images.
    for (int32_t py = 0; py < x.image->height; ++py)
        for (int32_t px = 0; px < x.image->width; ++px)
            if (x.image->At(px, py) != headless.image->At(px, py) && differing++ == 0)
                firstX = px, firstY = py;
    EXPECT_EQ(differing, 0) << "first at " << firstX << "," << firstY << "; see " << dir;
}

TEST(UserEndToEnd, PopupsAndSubmenusComeAndGoWithoutAnXError) {
    if (Shell("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const std::string dir = std::string(TARN_E2E_OUT) + "/stress";
    ASSERT_EQ(Shell("xvfb-run -a -s '-screen 0 1024x768x24' bash " TARN_E2E_STRESS_DRIVER " " TARN_E2E_STRESS
                    " " +
                    dir),
              0)
        << ReadLines(dir + "/stderr.txt", false);
    EXPECT_EQ(ReadLines(dir + "/stderr.txt", false), "");
    int popups = 0, submenus = 0;
    std::istringstream out(ReadLines(dir + "/stdout.txt", true));
    std::string word;
    // The labels land in word and are thrown away. If the program ended before printing its
    // totals, both counts stay 0 and the checks below fail.
    out >> word >> popups >> word >> submenus;
    EXPECT_EQ(popups, 3000);
    // Each showing of the menu has eight steps, four of them over the submenu's entry, so 40
    // showings can open it about 160 times; the bound leaves room for missed ones.
    EXPECT_GE(submenus, 100);
}

} // namespace
