// RegionDemo with real windows on a virtual X server. Most tests play one scenario of
// menu, map, key and context-menu steps through drive.sh and read what the run left: the
// --log-events output cut into steps, the X screen and the window's properties after each
// step, stderr and the exit status. Every scenario ends with "Exit" or the close box,
// which must end the program with status 0 and report no leak. One test runs the demo's
// form in demo_e2e_session, once on the headless screen and once on the X server, and
// compares their logs and pictures.
#include "platform/core/CodePage.h"
#include "platform/gdi/Picture.h"
#include "platform/user/User.h"
#include "tests/support/Session.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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
    explicit Scenario(const std::vector<std::string>& steps, const std::string& screen = "1024x768",
                      const std::string& app = TARN_DEMO_APP) {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        m_out = std::string(TARN_DEMO_OUT) + "/" + test->name();
        // Parallel tests that all look for a free display from the same number can pick the
        // same one; each starts from its own.
        const std::string firstDisplay = std::to_string(100 + getpid() % 800);
        std::string command = "xvfb-run -a -n " + firstDisplay + " -s '-screen 0 " + screen + "x24' bash " +
                              TARN_DEMO_DRIVER " '" + app + "' " TARN_DEMO_XSHOT " " + m_out;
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
    // The distinct pictures the middle of TRGN1's client area showed during a watched step n.
    struct Frame {
        long ms = 0;           // since the watch began
        int whitePermille = 0; // share of white pixels
    };
    [[nodiscard]] std::vector<Frame> Frames(size_t n) const {
        std::vector<Frame> frames;
        std::istringstream lines(ReadFile(m_out + "/" + std::to_string(n) + ".frames"));
        Frame f;
        while (lines >> f.ms >> f.whitePermille)
            frames.push_back(f);
        return frames;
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

// How many pixels of `part` differ from the screen's top-left corner, in its first `width`
// columns (all when 0); -1 when it does not fit.
int DifferingAtTopLeft(const gdi::Image& screen, const gdi::Image& part, int width = 0) {
    if (part.width == 0 || part.width > screen.width || part.height > screen.height) return -1;
    int differing = 0;
    for (int y = 0; y < part.height; ++y)
        for (int x = 0; x < (width ? width : part.width); ++x)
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
                     "BackgroundPicture = (object)", "ShowToolForm = True", "Left -> 0", "Top -> 30",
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
    // The Tools window stays where it opened beside the maximised form; on the smaller
    // headless screen it opens within these 800 pixels, right of the first 600.
    EXPECT_EQ(DifferingAtTopLeft(run.Shot(1), headless, 600), 0) << "see " << run.Out();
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

TEST_F(DemoEndToEnd, TheKeyboardReachesTheMenuBar) {
    const Scenario run({"keys-open"});
    run.ExpectCleanRun();
    EXPECT_EQ(run.Texts(1, "call"),
              (Texts{"FileName -> " + Map("Test2.rgn"), "FileName = " + Map("Test1.rgn"),
                     "FileRead() -> True", "ZoomFactor = 2", "BackgroundPicture = (object)"}));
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

TEST_F(DemoEndToEnd, OpenFileShowsNoHalfDrawnMap) {
    const Scenario run({"watch-open"});
    run.ExpectCleanRun();
    const std::vector<Scenario::Frame> frames = run.Frames(1);
    ASSERT_FALSE(frames.empty()) << "the watch saw nothing; see " << run.Out();
    // The control is cleared to white before the new map is drawn: no picture of it may show.
    for (const Scenario::Frame& f : frames)
        EXPECT_LT(f.whitePermille, 300) << "a mostly white frame at " << f.ms << " ms";
    EXPECT_EQ(Differing(run.Shot(1), run.Shot(0), run.Client()) > 0, true);
}

TEST_F(DemoEndToEnd, ShowElementsWithAnimationScrollsInVisibleSteps) {
    // From the far corner the first element lies out of view: the map scrolls back to it.
    const Scenario run({"scroll-far", "watch-show"});
    run.ExpectCleanRun();
    EXPECT_GT(Differing(run.Shot(1), run.Shot(0), run.Client()), 0) << "the map did not scroll";
    // The frames of one scrolling come a display frame or two apart; the elements come
    // 100 ms apart.
    const std::vector<Scenario::Frame> frames = run.Frames(2);
    size_t longest = 0, burst = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
        burst = i > 0 && frames[i].ms - frames[i - 1].ms < 60 ? burst + 1 : 1;
        longest = std::max(longest, burst);
    }
    EXPECT_GE(longest, 10u) << frames.size() << " frames in all; see " << run.Out();
}

// The demo and its maps in a folder of their own, so that saving leaves the built ones alone.
class DemoCopy {
public:
    DemoCopy() : m_dir(std::string(TARN_DEMO_OUT) + "/copy-" + std::to_string(getpid())) {
        std::filesystem::create_directories(m_dir);
        for (const char* name : {"Test1.rgn", "Test2.rgn", "park.png"})
            std::filesystem::copy_file(kBin + "/" + name, m_dir + "/" + name,
                                       std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(TARN_DEMO_APP, App(), std::filesystem::copy_options::overwrite_existing);
    }
    ~DemoCopy() {
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    [[nodiscard]] std::string App() const { return m_dir + "/RegionDemo"; }
    [[nodiscard]] std::string File(const std::string& name) const { return ReadFile(m_dir + "/" + name); }

private:
    std::string m_dir;
};

size_t LineCount(const std::string& text) {
    return size_t(std::count(text.begin(), text.end(), '\n'));
}

std::string MenuClick(int index) {
    return "InsideMenuClick(Index=" + std::to_string(index) + ")";
}

// The pond, element 2, lies under (160, 230) at zoom 2.
TEST_F(DemoEndToEnd, KeysStepMoveResizeCopyPasteAndDeleteOnTheMap) {
    const DemoCopy demo;
    const Scenario run({"edit", "key-ctrl+s", "click-160-230", "key-ctrl+Right", "key-shift+Left", "key-ctrl+c",
                        "key-ctrl+v", "key-Delete", "key-Down", "key-Up"},
                       "1024x768", demo.App());
    run.ExpectCleanRun();
    EXPECT_EQ(run.Texts(2, "event"), Texts{MenuClick(9)});
    EXPECT_EQ(demo.File("Test2.rgn").size(), ReadFile(kBin + "/Test2.rgn").size()) << "saved as it was read";
    EXPECT_EQ(demo.File("Test2.rgn"), ReadFile(kBin + "/Test2.rgn"));
    EXPECT_EQ(run.Texts(3, "event"),
              (Texts{"Leave(ElmIndex=0)", "ActiveChange(OldIndex=0, NewIndex=2)",
                     "MouseMove(Button=0, Shift=0, X=2400, Y=3450, lActiveElement=2)",
                     "MouseUp(Button=1, Shift=0, X=2400, Y=3450, lActiveElement=2)",
                     "SelectedChange(OldIndex=0, NewIndex=2)"}));
    EXPECT_TRUE(run.Texts(4, "event").empty());
    EXPECT_GT(Differing(run.Shot(4), run.Shot(3), run.Client()), 0) << "the pond moved";
    EXPECT_EQ(run.Texts(5, "event"), Texts{"ChangeSmth(Value=(array), Index=37)"});
    EXPECT_EQ(run.Texts(6, "event"), Texts{MenuClick(6)});
    EXPECT_EQ(run.Texts(7, "event"), (Texts{"SelectedChange(OldIndex=2, NewIndex=12)", MenuClick(7)}));
    EXPECT_EQ(run.Texts(8, "event"), Texts{"SelectedChange(OldIndex=12, NewIndex=0)"});
    EXPECT_GT(Differing(run.Shot(7), run.Shot(6), run.Client()), 0) << "the copy shows";
    EXPECT_EQ(run.Texts(9, "event"), Texts{"SelectedChange(OldIndex=0, NewIndex=1)"});
    EXPECT_EQ(run.Texts(10, "event"), Texts{"SelectedChange(OldIndex=1, NewIndex=0)"});
    EXPECT_EQ(Differing(run.Shot(10), run.Shot(8), run.Client()), 0) << "the same view without a selection";
}

TEST_F(DemoEndToEnd, TheContextMenuAddsCopiesPastesSavesAndSwitchesEditing) {
    const DemoCopy demo;
    const Scenario run({"edit", "ctx-add-0", "ctx-add-1", "ctx-add-2", "ctx-add-3", "click-160-230", "ctx-2",
                        "ctx-3", "ctx-1", "ctx-5", "ctx-4"},
                       "1024x768", demo.App());
    run.ExpectCleanRun();
    for (size_t k = 0; k < 4; ++k)
        EXPECT_EQ(run.Texts(2 + k, "event"), Texts{MenuClick(int(k) + 1)}) << "Add entry " << k;
    // The pointer leaves the pond for the menu's place.
    EXPECT_EQ(run.Texts(7, "event"), (Texts{"Leave(ElmIndex=2)", MenuClick(6)}));
    EXPECT_EQ(run.Texts(8, "event"), (Texts{"SelectedChange(OldIndex=2, NewIndex=16)", MenuClick(7)}));
    EXPECT_EQ(run.Texts(9, "event"), Texts{MenuClick(5)});
    EXPECT_EQ(run.Texts(10, "event"), Texts{MenuClick(9)});
    // Eleven elements, four added, one pasted: the copy of the pond, 2 map pixels on.
    const std::string saved = demo.File("Test2.rgn");
    EXPECT_EQ(LineCount(saved), 16u);
    EXPECT_NE(saved.find("|57,177/77,157|Pond|"), std::string::npos) << saved;
    EXPECT_NE(saved.find("|Element 15|"), std::string::npos) << saved;
    EXPECT_EQ(run.Texts(11, "event"), Texts{MenuClick(8)});
}

// The session's output without the log lines' times, which differ from run to run.
std::string Untimed(const std::string& output) {
    std::istringstream lines(output);
    std::string line, text;
    while (std::getline(lines, line)) {
        const size_t space = line.find(' ');
        const bool timed = space != std::string::npos && space > 0 &&
                           line.find_first_not_of("0123456789") == space;
        text += (timed ? line.substr(space + 1) : line) + "\n";
    }
    return text;
}

TEST_F(DemoEndToEnd, KeysAndContextMenuOnARealDisplayLogAndShowWhatTheHeadlessRunDoes) {
    const std::string session = TARN_DEMO_SESSION, dir = std::string(TARN_DEMO_OUT) + "/session";
    std::filesystem::create_directories(dir);
    const support::CommandOutput headless =
        support::RunCommand("'" + session + "' --headless '" + dir + "/headless.png'");
    ASSERT_EQ(headless.status, 0) << headless.output;
    const std::string expected = Untimed(headless.output);
    // What the keys and entries did, in the headless run's own words.
    for (const char* line : {"event SelectedChange(OldIndex=0, NewIndex=2)\n",
                             "event ChangeSmth(Value=(array), Index=37)\n",
                             "event ChangeSmth(Value=(array), Index=38)\n",
                             "event SelectedChange(OldIndex=2, NewIndex=12)\n", "event InsideMenuClick(Index=6)\n",
                             "event InsideMenuClick(Index=7)\n", "event SelectedChange(OldIndex=12, NewIndex=0)\n",
                             "event InsideMenuClick(Index=1)\n", "event InsideMenuClick(Index=4)\n",
                             "event InsideMenuClick(Index=5)\n", "event InsideMenuClick(Index=8)\n"})
        EXPECT_NE(expected.find(line), std::string::npos) << line << expected;

    const support::CommandOutput real = support::RunCommand("xvfb-run -a -s '-screen 0 1024x768x24' '" + session +
                                                            "' --xdotool '" + dir + "/x.png'");
    ASSERT_EQ(real.status, 0) << real.output;
    EXPECT_EQ(Untimed(real.output), expected);
    const gdi::ImageResult want = gdi::LoadPictureFile(dir + "/headless.png");
    const gdi::ImageResult got = gdi::LoadPictureFile(dir + "/x.png");
    ASSERT_TRUE(want.image) << want.error;
    ASSERT_TRUE(got.image) << got.error;
    EXPECT_EQ(Differing(*got.image, *want.image), 0) << "see " << dir;
}

} // namespace
