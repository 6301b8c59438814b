// The Tools window on a real display (SDL under an X server of its own, input by
// xdotool): every field, box, arrow and command label does to the map what it does on the
// headless screen, with the same events and the same pixels, and each acts as it should.
#include "platform/gdi/Picture.h"
#include "tests/support/SessionCheck.h"
#include "tools/ToolRules.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// What the session printed after each step ("" for the start), events and state alike.
std::map<std::string, Lines> Steps(const std::string& output) {
    std::map<std::string, Lines> steps;
    std::istringstream in(output);
    std::string step;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("> "))
            step = line.substr(2);
        else
            steps[step].push_back(line);
    }
    return steps;
}

// The line of a step that starts with key, without the key.
std::string Line(const Lines& lines, const std::string& key) {
    for (const std::string& line : lines)
        if (line.starts_with(key + " ")) return line.substr(key.size() + 1);
    return "(no " + key + " line)";
}

std::vector<int> Numbers(const std::string& text) {
    std::istringstream in(text);
    std::vector<int> numbers;
    for (int n; in >> n;)
        numbers.push_back(n);
    return numbers;
}

using support::SamePixels;
using support::SessionPicture;

// Where two pictures of one size differ within area: the rows and the columns.
struct Difference {
    std::set<int32_t> rows, columns;
    RECT box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN}; // right and bottom included
};

Difference Differing(const gdi::Image& a, const gdi::Image& b, const RECT& area) {
    Difference d;
    if (a.width != b.width || a.height != b.height) return d;
    for (int32_t y = area.Top; y < area.Bottom; ++y)
        for (int32_t x = area.Left; x < area.Right; ++x)
            if (a.At(x, y) != b.At(x, y)) {
                d.rows.insert(y);
                d.columns.insert(x);
                d.box = {std::min(d.box.Left, x), std::min(d.box.Top, y), std::max(d.box.Right, x),
                         std::max(d.box.Bottom, y)};
            }
    return d;
}

// The picture's pixel for an automation colour (0x00BBGGRR).
uint32_t PixelOf(int32_t colour) {
    return uint32_t((colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF));
}

// The steps in the order played; the picture after the n-th is number n.
const Lines kSteps = {"Demo > Edit",
                      "the context menu with the Tools window open",
                      "click the tea house",
                      "type a caption and leave the box",
                      "drop the palette down from the Back box",
                      "pick a colour a third along the palette",
                      "Left up",
                      "Width up",
                      "Top down",
                      "Height up",
                      "Add Line X",
                      "Add Line Y",
                      "Draw Grid",
                      "Clear Grid",
                      "Dot Add",
                      "click the visitor centre",
                      "Dot Remove",
                      "press the visitor centre's top right point",
                      "Add Rectangle",
                      "Add Round Rect.",
                      "File Save",
                      "Add Oval",
                      "Add Free",
                      "File Open",
                      "close the Tools window with its close box",
                      "the context menu with the Tools window closed"};

int After(const std::string& step) {
    return int(std::find(kSteps.begin(), kSteps.end(), step) - kSteps.begin()) + 1;
}

// One run each way, read by every check below.
class ToolsEndToEnd : public testing::Test {
protected:
    void SetUp() override {
        if (std::system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") != 0)
            GTEST_SKIP() << "Xvfb or xdotool is missing";
        std::system(("rm -rf '" + Dir() + "' && mkdir -p '" + Dir() + "'").c_str());
        headless =
            support::RunCommand("'" TARN_TOOLS_SESSION "' --headless '" + Dir() + "/headless.png' 2>&1");
        ASSERT_EQ(headless.status, 0) << headless.output;
        real = support::RunCommand("'" TARN_OWN_XSERVER "' '" TARN_TOOLS_SESSION "' --xdotool '" + Dir() +
                                   "/x.png' 2>&1");
        steps = Steps(headless.output);
        for (const std::string& step : kSteps)
            ASSERT_TRUE(steps.count(step)) << "not played: " << step << "\n" << headless.output;
    }

    static std::string Dir() { return TARN_TOOLS_OUT; }
    // A picture of the headless run.
    static gdi::Image Shot(int n) {
        return SessionPicture(Dir() + "/headless-" + std::to_string(n) + ".png");
    }
    static gdi::Image Menu(const std::string& step) {
        return SessionPicture(Dir() + "/headless-menu-" + std::to_string(After(step)) + ".png");
    }
    // The map's client area left of the Tools window after a step, in the pictures' pixels.
    RECT Map(const std::string& step) const {
        const std::vector<int> r = Numbers(Line(steps.at(step), "MAP"));
        return r.size() == 4 ? RECT{r[0], r[1], r[0] + r[2], r[1] + r[3]} : RECT{};
    }
    // What a step changed on the map.
    Difference Changed(const std::string& step) const {
        return Differing(Shot(After(step) - 1), Shot(After(step)), Map(step));
    }
    std::string State(const std::string& step, const std::string& key) const {
        return Line(steps.at(step), key);
    }

    void ExpectTheWindowAtTheTopRightBesideTheMap() const;
    void ExpectFieldsTextAndColour() const;
    void ExpectSpinsMoveAndResize() const;
    void ExpectEachCommandActs() const;
    void ExpectTheCloseBoxUnticksTheMenuEntry() const;

    support::CommandOutput headless, real;
    std::map<std::string, Lines> steps;
};

void ToolsEndToEnd::ExpectTheWindowAtTheTopRightBesideTheMap() const {
    const std::vector<int> client = Numbers(State("", "CLIENT"));
    const std::vector<int> tools = Numbers(State("", "TOOLS"));
    ASSERT_EQ(client.size(), 2u);
    ASSERT_EQ(tools.size(), 4u) << State("", "TOOLS");
    EXPECT_EQ(tools[0] + tools[2], client[0]) << "its right edge on the form's";
    EXPECT_EQ(tools[1], 0) << "at the top of the form's client area";
    EXPECT_GT(Map("").Right - Map("").Left, client[0] / 2) << "the map keeps most of the form";
    // Nothing selected: no caption, zeros and no border box.
    EXPECT_TRUE(State("", "FIELDS").starts_with("'n.a.' '' '' 0 0 0 0 ")) << State("", "FIELDS");
    EXPECT_TRUE(State("", "FIELDS").ends_with(" -"));
    // Editing on closes it and opens it again where it was, taller by its commands and options.
    const std::vector<int> editing = Numbers(State("Demo > Edit", "TOOLS"));
    ASSERT_EQ(editing.size(), 4u);
    EXPECT_EQ((std::vector<int>{editing[0], editing[1], editing[2]}),
              (std::vector<int>{tools[0], tools[1], tools[2]}));
    EXPECT_GT(editing[3], tools[3]);
}

void ToolsEndToEnd::ExpectFieldsTextAndColour() const {
    EXPECT_EQ(State("click the tea house", "FIELDS"),
              "'Tea house' 'Tea house' '3' 285 40 22 28 1978990 10536172 5271210");

    const std::string typed = "type a caption and leave the box";
    EXPECT_TRUE(State(typed, "ELEMENT").starts_with("'pavilion' 3 ")) << State(typed, "ELEMENT");
    EXPECT_TRUE(State(typed, "FIELDS").starts_with("'Tea house' 'pavilion' '3' ")) << State(typed, "FIELDS");
    // On the map only the tea house, (570, 44)-(650, 100) of the map at zoom 2, changed.
    const RECT map = Map(typed);
    const Difference renamed = Changed(typed);
    ASSERT_FALSE(renamed.rows.empty()) << "the map shows the old caption";
    EXPECT_GE(renamed.box.Left, map.Left + 570);
    EXPECT_GE(renamed.box.Top, map.Top + 44);
    EXPECT_LT(renamed.box.Right, map.Left + 650);
    EXPECT_LT(renamed.box.Bottom, map.Top + 100);

    const std::string picked = "pick a colour a third along the palette";
    const std::vector<int> column = Numbers(State(picked, "PICKED"));
    ASSERT_EQ(column.size(), 1u);
    const int32_t colour = tools::PaletteColumns(360).at(size_t(column[0]));
    const std::string element = State(picked, "ELEMENT"), fields = State(picked, "FIELDS");
    const std::vector<int> colours = Numbers(element.substr(element.find(' ')));
    ASSERT_GE(colours.size(), 2u);
    EXPECT_EQ(colours[1], colour) << "its back colour";
    const std::vector<int> shown = Numbers(fields.substr(fields.rfind('\'') + 1));
    ASSERT_EQ(shown.size(), 7u);
    EXPECT_EQ(shown[5], colour) << "the Back box";
    // Inside the tea house, clear of its caption, outline and grips.
    EXPECT_EQ(Shot(After(picked)).At(map.Left + 580, map.Top + 50), PixelOf(colour));
}

void ToolsEndToEnd::ExpectSpinsMoveAndResize() const {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"Left up", "286,22 326,50"},
        {"Width up", "286,22 327,50"},
        {"Top down", "286,21 327,49"},
        {"Height up", "286,21 327,50"},
    };
    for (const auto& [step, points] : cases)
        EXPECT_TRUE(State(step, "ELEMENT").ends_with(points)) << step << ": " << State(step, "ELEMENT");
    EXPECT_TRUE(State("Height up", "FIELDS").starts_with("'Tea house' 'pavilion' '3' 286 41 21 29 "))
        << State("Height up", "FIELDS");
}

void ToolsEndToEnd::ExpectEachCommandActs() const {
    // The guide lines and the grid.
    const Difference lineX = Changed("Add Line X"), lineY = Changed("Add Line Y"),
                     grid = Changed("Draw Grid");
    EXPECT_EQ(lineX.rows.size(), 1u) << "one horizontal line";
    EXPECT_GT(lineX.columns.size(), 100u);
    EXPECT_EQ(lineY.columns.size(), 1u) << "one vertical line";
    EXPECT_GT(lineY.rows.size(), 100u);
    EXPECT_GT(grid.rows.size(), 10u);
    EXPECT_GT(grid.columns.size(), 10u);
    EXPECT_TRUE(
        Differing(Shot(After("Add Line X") - 1), Shot(After("Clear Grid")), Map("Clear Grid")).rows.empty())
        << "Clear Grid takes every line away";

    // ELEMENTS n 'last caption' FindDotForAdd FindDotForRemove SelectionBox ShowToolForm
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"Dot Add", "11 'Car park' 1 0 0 1"}, // "Selection Box" unticked first
        {"Dot Remove", "11 'Car park' 0 1 0 1"},        {"Add Rectangle", "12 'Element 12' 0 0 0 1"},
        {"Add Round Rect.", "13 'Element 13' 0 0 0 1"}, {"File Save", "13 'Element 13' 0 0 0 1"},
        {"Add Oval", "14 'Element 14' 0 0 0 1"},        {"Add Free", "15 'Element 15' 0 0 0 1"},
        {"File Open", "13 'Element 13' 0 0 0 1"}, // the map as saved
    };
    for (const auto& [step, state] : cases)
        EXPECT_EQ(State(step, "ELEMENTS"), state) << step;
    EXPECT_EQ(State("press the visitor centre's top right point", "SELECTED"),
              "10 240,205 305,234 286,234 286,248 240,248");
    EXPECT_EQ(State("File Save", "FILE"), "13 1") << "thirteen elements, the tea house renamed";
    EXPECT_TRUE(State("File Open", "ELEMENT").starts_with("'pavilion' ")) << "read back as saved";
}

void ToolsEndToEnd::ExpectTheCloseBoxUnticksTheMenuEntry() const {
    const std::string closed = "close the Tools window with its close box";
    EXPECT_EQ(State(closed, "TOOLS"), "closed");
    EXPECT_TRUE(State(closed, "ELEMENTS").ends_with(" 0")) << "ShowToolForm";
    const gdi::Image ticked = Menu("the context menu with the Tools window open");
    const gdi::Image unticked = Menu("the context menu with the Tools window closed");
    ASSERT_EQ(ticked.width, unticked.width);
    ASSERT_EQ(ticked.height, unticked.height);
    // Only the tick of the last entry, "Show Tool Form", went.
    const Difference d = Differing(ticked, unticked, {0, 0, ticked.width, ticked.height});
    ASSERT_FALSE(d.rows.empty()) << "the entry keeps its tick";
    EXPECT_GT(d.box.Top, ticked.height * 4 / 5);
    EXPECT_LT(d.box.Right, ticked.width / 5);
}

TEST_F(ToolsEndToEnd, EveryControlActsAndTheRealDisplayShowsAndLogsWhatTheHeadlessScreenDoes) {
    ASSERT_EQ(real.status, 0) << real.output;
    EXPECT_EQ(real.output, headless.output);
    for (int n = 0; n <= int(kSteps.size()); ++n) {
        const std::string picture = "-" + std::to_string(n) + ".png";
        EXPECT_TRUE(
            SamePixels(SessionPicture(Dir() + "/x" + picture), SessionPicture(Dir() + "/headless" + picture)))
            << "picture " << n << ", see " << Dir();
    }
    for (const char* step :
         {"the context menu with the Tools window open", "the context menu with the Tools window closed"}) {
        const std::string picture = "-menu-" + std::to_string(After(step)) + ".png";
        EXPECT_TRUE(
            SamePixels(SessionPicture(Dir() + "/x" + picture), SessionPicture(Dir() + "/headless" + picture)))
            << step << ", see " << Dir();
    }
    ExpectTheWindowAtTheTopRightBesideTheMap();
    ExpectFieldsTextAndColour();
    ExpectSpinsMoveAndResize();
    ExpectEachCommandActs();
    ExpectTheCloseBoxUnticksTheMenuEntry();
}

} // namespace
