// RegionDemo's form edited with the mouse on a real display (SDL under an X server of its
// own, input by xdotool): each gesture gives the calls and events the headless run gives,
// in the same order, and leaves the same pixels on both screens.
#include "platform/gdi/Picture.h"
#include "tests/support/Session.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

struct Gesture {
    const char* name;
    Lines log; // the calls and events it gives
};

// An element drag selects the element before StartDrag; neither it nor a grip drag ends
// with MouseUp. A grip the pointer comes onto raises ChangeSmth with the pointer's map
// position. The guide line takes the moves over it from hover tracking, so its release
// names the element hovered before.
const Gesture kGestures[] = {
    {"Edit on", {"call EnableEdit = True", "call EditMode = True"}},
    {"drag the tea house in box mode",
     {"event Leave(ElmIndex=0)", "event ActiveChange(OldIndex=0, NewIndex=5)",
      "event MouseMove(Button=0, Shift=0, X=9150, Y=1080, lActiveElement=5)",
      "event SelectedChange(OldIndex=0, NewIndex=5)", "event StartDrag(ElmIndex=5)",
      "event EndDrag(ElmIndex=5)", "POINTS 5 295,32 335,60"}},
    {"drag box grip 1 of the tea house past its opposite corner",
     {"event ChangeSmth(Value=\"295 32\", Index=1)", "POINTS 5 335,60 340,68"}},
    {"drag the boathouse in point mode",
     {"call SelectionBox = False", "event Leave(ElmIndex=5)", "event ActiveChange(OldIndex=5, NewIndex=4)",
      "event MouseMove(Button=0, Shift=0, X=5250, Y=2985, lActiveElement=4)",
      "event SelectedChange(OldIndex=5, NewIndex=4)", "event StartDrag(ElmIndex=4)",
      "event EndDrag(ElmIndex=4)", "POINTS 4 178,102 200,117"}},
    {"drag a point of the visitor centre",
     {"event Leave(ElmIndex=4)", "event ActiveChange(OldIndex=4, NewIndex=10)",
      "event MouseMove(Button=0, Shift=0, X=7500, Y=6750, lActiveElement=10)",
      "event MouseUp(Button=1, Shift=0, X=7500, Y=6750, lActiveElement=10)",
      "event SelectedChange(OldIndex=4, NewIndex=10)", "event ChangeSmth(Value=\"305 205\", Index=1)",
      "POINTS 10 240,205 315,200 305,234 286,234 286,248 240,248"}},
    {"drag a guide line",
     {"call AddLine(250, True) -> 1", "event MouseUp(Button=1, Shift=0, X=6900, Y=5250, lActiveElement=10)"}},
    {"drag the fountain in box mode until it snaps to the line",
     {"call SelectionBox = True", "event Leave(ElmIndex=10)", "event ActiveChange(OldIndex=10, NewIndex=7)",
      "event MouseMove(Button=0, Shift=0, X=7500, Y=4290, lActiveElement=7)",
      "event SelectedChange(OldIndex=10, NewIndex=7)", "event StartDrag(ElmIndex=7)",
      "event EndDrag(ElmIndex=7)", "POINTS 7 230,132 252,154"}},
    {"add a point on the visitor centre's bottom edge",
     {"call SelectionBox = False", "event Leave(ElmIndex=7)", "event ActiveChange(OldIndex=7, NewIndex=10)",
      "event MouseMove(Button=0, Shift=0, X=7500, Y=6750, lActiveElement=10)",
      "event MouseUp(Button=1, Shift=0, X=7500, Y=6750, lActiveElement=10)",
      "event SelectedChange(OldIndex=7, NewIndex=10)", "call FindDotForAdd = True",
      "event OnContour(ElmIndex=10, X=520, Y=497)", "event OnContour(ElmIndex=10, X=530, Y=497)",
      "event MouseUp(Button=1, Shift=0, X=7950, Y=7455, lActiveElement=10)",
      "POINTS 10 240,205 315,200 305,234 286,234 286,248 265,248 240,248"}},
    {"remove the new point",
     {"call FindDotForRemove = True", "event ChangeSmth(Value=\"265 248\", Index=1)",
      "event MouseUp(Button=1, Shift=0, X=7950, Y=7440, lActiveElement=10)", "event Leave(ElmIndex=10)",
      "POINTS 10 240,205 315,200 305,234 286,234 286,248 240,248"}},
};

// The log without the milliseconds that lead each of the demo's lines.
std::string WithoutTimes(const std::string& log) {
    std::istringstream in(log);
    std::string line, out;
    while (std::getline(in, line)) {
        if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0])))
            line.erase(0, line.find(' ') + 1);
        out += line + "\n";
    }
    return out;
}

// The lines between "> name" and the next gesture.
Lines Section(const std::string& log, const std::string& name) {
    std::istringstream in(log);
    std::string line;
    Lines section;
    bool inside = false;
    while (std::getline(in, line)) {
        if (line.rfind("> ", 0) == 0)
            inside = line == "> " + name;
        else if (inside)
            section.push_back(line);
    }
    return section;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(DemoMouseEndToEnd, EveryGestureGivesTheHeadlessEventsAndPixels) {
    if (std::system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") != 0)
        GTEST_SKIP() << "Xvfb or xdotool is missing";
    const std::string session = TARN_MOUSE_SESSION, dir = TARN_MOUSE_OUT;
    std::system(("rm -rf '" + dir + "' && mkdir -p '" + dir + "'").c_str());
    const support::CommandOutput headless = support::RunCommand(
        "'" + session + "' --headless '" + dir + "/headless.png' 2>'" + dir + "/headless.err'");
    ASSERT_EQ(headless.status, 0) << headless.output << ReadFile(dir + "/headless.err");
    const support::CommandOutput real = support::RunCommand(
        "'" TARN_OWN_XSERVER "' '" + session + "' --xdotool '" + dir + "/x.png' 2>'" + dir + "/x.err'");
    ASSERT_EQ(real.status, 0) << real.output << ReadFile(dir + "/x.err");

    const std::string log = WithoutTimes(headless.output);
    for (const Gesture& gesture : kGestures)
        EXPECT_EQ(Section(log, gesture.name), gesture.log) << gesture.name;
    EXPECT_EQ(WithoutTimes(real.output), log);
    for (const char* errors : {"/headless.err", "/x.err"})
        EXPECT_EQ(ReadFile(dir + errors), "") << errors;

    for (size_t n = 1; n <= std::size(kGestures); ++n) {
        const std::string picture = "-" + std::to_string(n) + ".png";
        const gdi::ImageResult expected = gdi::LoadPictureFile(dir + "/headless" + picture);
        const gdi::ImageResult actual = gdi::LoadPictureFile(dir + "/x" + picture);
        ASSERT_TRUE(expected.image) << expected.error;
        ASSERT_TRUE(actual.image) << actual.error;
        EXPECT_TRUE(actual.image->width == expected.image->width &&
                    actual.image->pixels == expected.image->pixels)
            << "after " << kGestures[n - 1].name << ", see " << dir;
    }
}

} // namespace
