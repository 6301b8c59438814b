// Undo and redo on a real display (SDL under an X server of its own, input by xdotool):
// Ctrl+Z puts a dragged element back and Ctrl+Y moves it again, with the same events and
// pixels as on the headless screen; the screen after Ctrl+Z is the one before the drag.
#include "platform/gdi/Picture.h"
#include "tests/support/SessionCheck.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The steps and what the session prints of the map after each, events left out.
const Lines kStates = {
    "> drag the tea house", "POINTS 5 295,32 335,60", "HISTORY 1 0",
    "> Ctrl+Z",             "POINTS 5 285,22 325,50", "HISTORY 0 1",
    "> Ctrl+Y",             "POINTS 5 295,32 335,60", "HISTORY 1 0",
};

Lines StatesOf(const std::string& output) {
    std::istringstream in(output);
    Lines states;
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("> ") || line.starts_with("POINTS ") || line.starts_with("HISTORY "))
            states.push_back(line);
    return states;
}

// The events between "> name" and the next step.
Lines EventsOf(const std::string& output, const std::string& name) {
    std::istringstream in(output);
    Lines events;
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("> "))
            inside = line == "> " + name;
        else if (inside && !line.starts_with("POINTS ") && !line.starts_with("HISTORY "))
            events.push_back(line);
    }
    return events;
}

using support::SamePixels;
using support::SessionPicture;

// The columns left of x.
gdi::Image LeftOf(const gdi::Image& image, int32_t x) {
    gdi::Image part{std::min(x, image.width), image.height, {}};
    for (int32_t y = 0; y < part.height; ++y)
        for (int32_t column = 0; column < part.width; ++column)
            part.pixels.push_back(image.At(column, y));
    return part;
}

// Where "TOOLS x" says the Tools window begins.
int32_t ToolsLeft(const std::string& output) {
    const size_t at = output.find("TOOLS ");
    return at == std::string::npos ? 0 : std::atoi(output.c_str() + at + 6);
}

TEST(UndoEndToEnd, CtrlZPutsTheDraggedElementBackAndCtrlYMovesItAgain) {
    if (std::system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") != 0)
        GTEST_SKIP() << "Xvfb or xdotool is missing";
    const std::string session = TARN_UNDO_SESSION, dir = TARN_UNDO_OUT;
    std::system(("rm -rf '" + dir + "' && mkdir -p '" + dir + "'").c_str());
    const support::CommandOutput headless =
        support::RunCommand("'" + session + "' --headless '" + dir + "/headless.png' 2>&1");
    ASSERT_EQ(headless.status, 0) << headless.output;
    const support::CommandOutput real = support::RunCommand("'" TARN_OWN_XSERVER "' '" + session +
                                                            "' --xdotool '" + dir + "/x.png' 2>&1");
    ASSERT_EQ(real.status, 0) << real.output;

    EXPECT_EQ(StatesOf(headless.output), kStates);
    // The selection goes back to none, as it was before the drag, and comes again.
    EXPECT_EQ(EventsOf(headless.output, "Ctrl+Z"), Lines{"SelectedChange(5, 0)"});
    EXPECT_EQ(EventsOf(headless.output, "Ctrl+Y"), Lines{"SelectedChange(0, 5)"});
    EXPECT_EQ(real.output, headless.output);

    for (int n = 0; n <= 3; ++n) {
        const std::string picture = "-" + std::to_string(n) + ".png";
        EXPECT_TRUE(
            SamePixels(SessionPicture(dir + "/x" + picture), SessionPicture(dir + "/headless" + picture)))
            << "picture " << n << ", see " << dir;
    }
    // The map, left of the Tools window, whose status lines follow the pointer.
    const int32_t map = ToolsLeft(headless.output);
    ASSERT_GT(map, 0) << headless.output;
    const auto mapIn = [&](const std::string& picture) { return LeftOf(SessionPicture(dir + picture), map); };
    for (const char* run : {"/headless", "/x"}) {
        EXPECT_TRUE(SamePixels(mapIn(run + std::string("-2.png")), mapIn(run + std::string("-0.png"))))
            << run << ": after Ctrl+Z the map is the one before the drag";
        EXPECT_TRUE(SamePixels(mapIn(run + std::string("-3.png")), mapIn(run + std::string("-1.png"))))
            << run << ": after Ctrl+Y the map is the one after the drag";
    }
}

} // namespace
