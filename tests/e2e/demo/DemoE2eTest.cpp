// RegionDemo with real windows on a virtual X server. Each test plays one scenario of
// menu steps through drive.sh and reads what the run left: the --log-events output cut
// into steps, the X screen and the window's properties after each step, stderr and the
// exit status. Every scenario ends with "Exit" or the close box, which must end the
// program with status 0 and report no leak.
#include "platform/core/CodePage.h"
#include "platform/gdi/Picture.h"
#include "platform/user/User.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const std::string kBin = TARN_DEMO_BIN;

struct LogLine {
    long ms = 0;
    std::string kind; // call, event, caption, form
    std::string text;
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

RECT ParseRect(const std::string& text) {
    RECT r{};
    std::sscanf(text.c_str(), "%d,%d,%d,%d", &r.Left, &r.Top, &r.Right, &r.Bottom);
    return r;
}

// An OLE colour as the screen shows it, 0xRRGGBB.
uint32_t Rgb(uint32_t colorref) {
    return ((colorref & 0xFF) << 16) | (colorref & 0xFF00) | ((colorref >> 16) & 0xFF);
}

// What one run of the demo left.
class Scenario {
public:
    explicit Scenario(const std::vector<std::string>& steps, const std::string& screen = "1024x768") {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        m_out = std::string(TARN_DEMO_OUT) + "/" + test->name();
        // Parallel tests that all look for a free display from the same number can pick the
        // same one; each starts from its own.
        const std::string firstDisplay = std::to_string(100 + getpid() % 800);
        std::string command = "xvfb-run -a -n " + firstDisplay + " -s '-screen 0 " + screen +
                              "x24' bash " TARN_DEMO_DRIVER " " TARN_DEMO_APP " " TARN_DEMO_XSHOT " " + m_out;
        for (const std::string& step : steps)
            command += " " + step;
        m_driverStatus = std::system(command.c_str());
        m_steps.resize(steps.size() + 2);
        std::istringstream log(ReadFile(m_out + "/events.log"));
        std::string line;
        size_t step = 0;
        while (std::getline(log, line)) {
            if (line.rfind("- step ", 0) == 0) {
                step = std::min(m_steps.size() - 1, size_t(std::atoi(line.c_str() + 7)));
                continue;
            }
            LogLine entry;
            std::istringstream fields(line);
            fields >> entry.ms >> entry.kind;
            std::getline(fields >> std::ws, entry.text);
            if (entry.kind == "form") ReadPlacement(entry.text);
            m_steps[step].push_back(entry);
        }
    }

    [[nodiscard]] const std::string& Out() const { return m_out; }
    // The driver ran to its end and the demo ended as Exit should end it.
    void ExpectCleanRun() const {
        ASSERT_EQ(m_driverStatus, 0) << ReadFile(m_out + "/events.log");
        EXPECT_EQ(ReadFile(m_out + "/status"), "0\n");
        const std::string errors = ReadFile(m_out + "/stderr.txt");
        EXPECT_EQ(errors.find("Still alive at exit"), std::string::npos) << errors;
    }
    [[nodiscard]] std::string Errors() const { return ReadFile(m_out + "/stderr.txt"); }
    // Milliseconds from the last key or click (Exit, the close box) to the program's end.
    [[nodiscard]] long EndMs() const { return std::atol(ReadFile(m_out + "/end-ms").c_str()); }
    // The form window's X properties after step n, one line each ("WM_NAME(STRING) = ...").
    [[nodiscard]] std::string Props(size_t n) const {
        return ReadFile(m_out + "/" + std::to_string(n) + ".props");
    }

    // The texts of one kind of line in step n (0: the start), in order.
    [[nodiscard]] std::vector<std::string> Texts(size_t n, const std::string& kind) const {
        std::vector<std::string> texts;
        for (const LogLine& line : m_steps.at(n))
            if (line.kind == kind) texts.push_back(line.text);
        return texts;
    }
    [[nodiscard]] const std::vector<LogLine>& Lines(size_t n) const { return m_steps.at(n); }

    // The X screen after step n.
    [[nodiscard]] gdi::Image Shot(size_t n) const {
        gdi::ImageResult loaded = gdi::LoadPictureFile(m_out + "/" + std::to_string(n) + ".png");
        EXPECT_TRUE(loaded.image) << "screen " << n << ": " << loaded.error;
        return loaded.image ? *loaded.image : gdi::Image{};
    }
    // The form's window, TRGN1's window and its client area on the screen, as shown.
    [[nodiscard]] const RECT& Window() const { return m_window; }
    [[nodiscard]] const RECT& Control() const { return m_control; }
    [[nodiscard]] const RECT& Client() const { return m_client; }
    // The pixel at a point of TRGN1's client area.
    [[nodiscard]] uint32_t ClientPixel(const gdi::Image& shot, int x, int y) const {
        return shot.At(m_client.Left + x, m_client.Top + y);
    }

private:
    void ReadPlacement(const std::string& text) {
        const size_t control = text.find(" TRGN1="), client = text.find(" client=");
        const size_t window = text.find(" window=");
        if (window != std::string::npos) m_window = ParseRect(text.substr(window + 8));
        if (control != std::string::npos) m_control = ParseRect(text.substr(control + 7));
        if (client != std::string::npos) m_client = ParseRect(text.substr(client + 8));
    }

    std::string m_out;
    int m_driverStatus = -1;
    std::vector<std::vector<LogLine>> m_steps;
    RECT m_window{};
    RECT m_control{};
    RECT m_client{};
};

// How many pixels of the area (the whole screen when empty) differ; -1 for other sizes.
int Differing(const gdi::Image& a, const gdi::Image& b, RECT area = {}) {
    if (a.width != b.width || a.height != b.height || a.width == 0) return -1;
    if (area.Right == 0) area = {0, 0, a.width, a.height};
    int differing = 0;
    for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x)
            differing += a.At(x, y) != b.At(x, y);
    return differing;
}

// How many pixels of `part` differ from the screen's top-left corner; -1 when it does not fit.
int DifferingAtTopLeft(const gdi::Image& screen, const gdi::Image& part) {
    if (part.width == 0 || part.width > screen.width || part.height > screen.height) return -1;
    int differing = 0;
    for (int y = 0; y < part.height; ++y)
        for (int x = 0; x < part.width; ++x)
            differing += screen.At(x, y) != part.At(x, y);
    return differing;
}

// The demo as --screenshot renders it on a headless screen of that size ("WxH").
gdi::Image HeadlessShot(const Scenario& run, const std::string& screen) {
    const std::string path = run.Out() + "/headless-" + screen + ".png";
    EXPECT_EQ(
        std::system((std::string(TARN_DEMO_APP) + " --screenshot " + path + " --screen " + screen).c_str()),
        0);
    gdi::ImageResult shot = gdi::LoadPictureFile(path);
    EXPECT_TRUE(shot.image) << shot.error;
    return shot.image ? *shot.image : gdi::Image{};
}

std::string Map(const std::string& name) {
    return '"' + kBin + "/" + name + '"';
}

class DemoEndToEnd : public testing::Test {
protected:
    void SetUp() override {
        if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "xvfb-run is not installed";
    }
};

using Texts = std::vector<std::string>;

TEST_F(DemoEndToEnd, StartsWithTheSecondMapAsTheHeadlessScreenshotShowsIt) {
    const Scenario run({});
    run.ExpectCleanRun();
    EXPECT_EQ(run.Texts(0, "call"),
              (Texts{"FileName = " + Map("Test2.rgn"), "FileRead() -> True", "ZoomFactor = 2",
                     "BackgroundPicture = (object)", "Left -> 0", "Top -> 30",
                     "Move(0, 30, 15210, 10770) -> Empty"}));
    EXPECT_EQ(Differing(run.Shot(0), HeadlessShot(run, "1024x768")), 0) << "see " << run.Out();
    // The real window carries the form's caption, the program's name as its class and an icon.
    const std::string props = run.Props(0);
    EXPECT_NE(props.find("WM_NAME(STRING) = \"Demo\""), std::string::npos) << props;
    EXPECT_NE(props.find("_NET_WM_NAME(UTF8_STRING) = \"Demo\""), std::string::npos) << props;
    EXPECT_NE(props.find("WM_CLASS(STRING) = \"RegionDemo\", \"RegionDemo\""), std::string::npos) << props;
    EXPECT_NE(props.find("_NET_WM_ICON(CARDINAL) = \tIcon (16 x 16)"), std::string::npos) << props;
    // Exit ends the process promptly, not only its window.
    EXPECT_LT(run.EndMs(), 200);
}

TEST_F(DemoEndToEnd, TheCloseBoxEndsTheProgram) {
    const Scenario run({"close"});
    run.ExpectCleanRun();
    EXPECT_LT(run.EndMs(), 1000);
}

TEST_F(DemoEndToEnd, ResizedByTheDesktopTheFormLaysItselfOutAgain) {
    // Maximised, the form fills the real screen's work area, larger than the headless one.
    const Scenario run({"resize-800x600"}, "1280x800");
    run.ExpectCleanRun();
    EXPECT_EQ(run.Window(), (RECT{0, 0, 1280, 800}));
    EXPECT_EQ(run.Texts(1, "call"), (Texts{"Left -> 0", "Top -> 30", "Move(0, 30, 11850, 8250) -> Empty"}));
    const gdi::Image headless = HeadlessShot(run, "800x600");
    EXPECT_EQ(DifferingAtTopLeft(run.Shot(1), headless), 0) << "see " << run.Out();
}

TEST(DemoLosingItsDisplay, EndsWithAnErrorLine) {
    if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "Xvfb is not installed";
    const std::string out = std::string(TARN_DEMO_OUT) + "/lose-display";
    ASSERT_EQ(std::system(("bash " TARN_DEMO_LOSE_DISPLAY " " TARN_DEMO_APP " " + out).c_str()), 0);
    EXPECT_EQ(ReadFile(out + "/status"), "1\n");
    EXPECT_LT(std::atol(ReadFile(out + "/end-ms").c_str()), 1000);
    const std::string errors = ReadFile(out + "/stderr.txt");
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    EXPECT_NE(errors.find("the connection to the X display"), std::string::npos) << errors;
}

TEST_F(DemoEndToEnd, OpenFileSwapsTheTwoMaps) {
    const Scenario run({"open", "open"});
    run.ExpectCleanRun();
    EXPECT_EQ(run.Texts(1, "call"),
              (Texts{"FileName -> " + Map("Test2.rgn"), "FileName = " + Map("Test1.rgn"),
                     "FileRead() -> True", "ZoomFactor = 2", "BackgroundPicture = (object)"}));
    EXPECT_EQ(run.Texts(2, "call"),
              (Texts{"FileName -> " + Map("Test1.rgn"), "FileName = " + Map("Test2.rgn"),
                     "FileRead() -> True", "ZoomFactor = 2", "BackgroundPicture = (object)"}));
    EXPECT_EQ(Differing(run.Shot(2), run.Shot(0)), 0) << "the second map again, as at the start";
}

TEST_F(DemoEndToEnd, AddEntriesWaitForEditThenAddAndSelect) {
    const Scenario run({"add-disabled", "edit", "add-rectangle"});
    run.ExpectCleanRun();
    EXPECT_TRUE(run.Texts(1, "call").empty()) << "a disabled entry ran";
    EXPECT_EQ(Differing(run.Shot(1), run.Shot(0)), 0) << "the menu did not close cleanly";
    EXPECT_EQ(run.Texts(2, "call"), (Texts{"EnableEdit = True", "EditMode = True"}));
    EXPECT_EQ(run.Texts(3, "call"), (Texts{"AddElement(3, \"Rectangle\", 1, 8454143, 255, 50) -> True",
                                           "ElementsCount -> 12", "SelectElement(12) -> False"}));
    EXPECT_EQ(run.Texts(3, "event"), Texts{"SelectedChange(OldIndex=0, NewIndex=12)"});
}

TEST_F(DemoEndToEnd, EachAddEntryAddsItsShapeAndSelectsIt) {
    const Scenario run({"edit", "add-oval", "add-round-rectangle", "add-free"});
    run.ExpectCleanRun();
    EXPECT_EQ(run.Texts(2, "call"), (Texts{"AddElement(2, \"Oval\", 1, 8454016, 255, 100) -> True",
                                           "ElementsCount -> 12", "SelectElement(12) -> False"}));
    EXPECT_EQ(run.Texts(3, "call"),
              (Texts{"AddElement(4, \"Round Rectangle\", 1, 16711680, 16777215, 8454143) -> True",
                     "ElementsCount -> 13", "SelectElement(13) -> False"}));
    EXPECT_EQ(run.Texts(4, "call"), (Texts{"AddElement(1, \"Free\", 1, 16711680, 16777215, 8454143) -> True",
                                           "ElementsCount -> 14", "SelectElement(14) -> False"}));
    EXPECT_EQ(run.Texts(4, "event"), Texts{"SelectedChange(OldIndex=13, NewIndex=14)"});
}

TEST_F(DemoEndToEnd, MapAtZoomTwoOverThePictureWithScrollBars) {
    const Scenario run({});
    run.ExpectCleanRun();
    const gdi::Image start = run.Shot(0);
    gdi::ImageResult park = gdi::LoadPictureFile(kBin + "/park.png");
    ASSERT_TRUE(park.image) << park.error;
    // The picture keeps its natural size at the top-left corner; no element covers these points at zoom 2.
    for (POINT p : {POINT{20, 20}, POINT{30, 300}, POINT{420, 30}, POINT{150, 540}})
        EXPECT_EQ(run.ClientPixel(start, p.x, p.y), park.image->At(p.x, p.y)) << p.x << "," << p.y;
    // The pond, (55, 75)-(175, 155) in the map, covers (110, 150)-(350, 310) at zoom 2; this
    // point lies away from its caption and its island.
    EXPECT_EQ(run.ClientPixel(start, 160, 230), Rgb(13803624));
    // The map of 1520 x 1120 pixels is larger than the control on both axes: both bars
    // take their room from the client area, inside the 3-pixel border.
    EXPECT_EQ(run.Control().Right - 3 - run.Client().Right, GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_EQ(run.Control().Bottom - 3 - run.Client().Bottom, GetSystemMetrics(SM_CYHSCROLL));
}

TEST_F(DemoEndToEnd, OpenFileShowsTheFirstMap) {
    const Scenario run({"open"});
    run.ExpectCleanRun();
    EXPECT_GT(Differing(run.Shot(1), run.Shot(0), run.Client()), 0);
}

TEST_F(DemoEndToEnd, AddRectangleShowsTheNewElementAtZoomTwo) {
    const Scenario run({"edit", "add-rectangle"});
    run.ExpectCleanRun();
    const gdi::Image start = run.Shot(0), added = run.Shot(2);
    // The rectangle (0, 0)-(50, 50) covers (0, 0)-(100, 100) at zoom 2, filled in its back colour.
    for (POINT p : {POINT{25, 75}, POINT{75, 25}, POINT{90, 60}})
        EXPECT_EQ(run.ClientPixel(added, p.x, p.y), Rgb(0x80FFFF)) << p.x << "," << p.y;
    // Beyond it the map is as it was.
    for (POINT p : {POINT{130, 25}, POINT{25, 130}})
        EXPECT_EQ(run.ClientPixel(added, p.x, p.y), run.ClientPixel(start, p.x, p.y)) << p.x << "," << p.y;
}

TEST_F(DemoEndToEnd, AddRectangleShowsTheNewElementSelected) {
    const Scenario run({"edit", "add-rectangle"});
    run.ExpectCleanRun();
    const gdi::Image start = run.Shot(0), added = run.Shot(2);
    // In edit mode the box grip at the middle of the right edge, (100, 50), is an inverted
    // 4 x 4 square; its right half lies beyond the element, over the map as it was.
    for (POINT p : {POINT{100, 48}, POINT{101, 51}})
        EXPECT_EQ(run.ClientPixel(added, p.x, p.y), run.ClientPixel(start, p.x, p.y) ^ 0xFFFFFFu)
            << p.x << "," << p.y;
}

TEST_F(DemoEndToEnd, ShowElementsStepsThroughTheCaptionsInIndexOrder) {
    const Scenario run({"edit", "add-rectangle", "show"});
    run.ExpectCleanRun();
    EXPECT_EQ(run.Errors(), "");
    // The captions of the second map in file order, then the added rectangle.
    Texts captions;
    std::istringstream map(ReadFile(kBin + "/Test2.rgn"));
    std::string line, field;
    while (std::getline(map, line)) {
        std::istringstream fields(line);
        for (int i = 0; i < 3; ++i)
            std::getline(fields, field, '|');
        captions.push_back('"' + core::WideToUtf8(core::AnsiToWide(field)) + '"');
    }
    captions.push_back("\"Rectangle\"");
    EXPECT_EQ(run.Texts(3, "caption"), captions);
    // The window's title follows the caption: the last one shown stays.
    EXPECT_NE(run.Props(3).find("WM_NAME(STRING) = \"Rectangle\""), std::string::npos) << run.Props(3);

    Texts expected, seen;
    for (size_t k = 1; k <= captions.size(); ++k) {
        expected.push_back("EnsureVisible(" + std::to_string(k) + ", True) -> True");
        expected.push_back("SelectElement(" + std::to_string(k) + ") -> False");
    }
    for (const std::string& call : run.Texts(3, "call"))
        if (call.rfind("EnsureVisible", 0) == 0 || call.rfind("SelectElement", 0) == 0) seen.push_back(call);
    EXPECT_EQ(seen, expected);

    // About 100 ms apart: the pause, plus the scrolling and the events in between.
    long previous = -1;
    for (const LogLine& entry : run.Lines(3)) {
        if (entry.kind != "caption") continue;
        if (previous >= 0) {
            EXPECT_GE(entry.ms - previous, 100) << entry.text;
            EXPECT_LT(entry.ms - previous, 1500) << entry.text;
        }
        previous = entry.ms;
    }
    // The last element sits at the top-left corner, so the view ends where Add left it.
    EXPECT_EQ(Differing(run.Shot(3), run.Shot(2), run.Client()), 0);
}

} // namespace
