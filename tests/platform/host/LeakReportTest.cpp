// What is still alive when the program ends is listed on standard error: drawing
// objects, windows (with their class and text) and timers; a clean run lists nothing.
#include "platform/host/LeakReport.h"

#include "HostFixture.h"
#include "platform/gdi/Gdi.h"
#include "platform/host/Form.h"

#include <algorithm>
#include <cstdlib>

namespace hosttest {
namespace {

class LeakReportTest : public HostTest {};

// Passes when at least one line contains the part, so the test does not depend on the rest of the
// wording or on the order of the lines.
bool Lists(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != l.npos; });
}

TEST_F(LeakReportTest, ListsEveryObjectWindowAndTimerStillAlive) {
    // The list has to start empty, or a later match could come from something an earlier test left
    // behind.
    EXPECT_EQ(host::DescribeLiveObjects(), std::vector<std::string>{});
    HPEN pen = CreatePen(PS_SOLID, 1, 0x0000FF);
    host::Form form(u"fLeak");
    form.SetCaption(u"Left open");
    form.Load();
    UINT_PTR timer = SetTimer(form.Hwnd(), 7, 100, nullptr);
    std::vector<std::string> lines = host::DescribeLiveObjects();
    EXPECT_TRUE(Lists(lines, "pen")) << testing::PrintToString(lines);
    EXPECT_TRUE(Lists(lines, "\"Left open\"")) << testing::PrintToString(lines);
    EXPECT_TRUE(Lists(lines, "1 timer")) << testing::PrintToString(lines);
    // Timer, pen and window are each released by hand, because the last check wants the list empty
    // again.
    KillTimer(form.Hwnd(), timer);
    DeleteObject(pen);
    form.Unload();
    EXPECT_EQ(host::DescribeLiveObjects(), std::vector<std::string>{});
}

TEST(LeakReportAtExit, ProgramThatLeaksSaysSoOnItsWayOut) {
    // In this style the child process runs the test program afresh, so objects of the parent's run
    // do not appear in its report.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            host::ReportLiveObjectsAtExit();
            (void)CreateSolidBrush(0x00FF00);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "Still alive at exit:\n  brush");
    // The pattern is anchored at both ends, so one extra line of report after "clean" fails it.
    EXPECT_EXIT(
        {
            host::ReportLiveObjectsAtExit();
            std::fprintf(stderr, "clean");
            std::exit(0);
        },
        testing::ExitedWithCode(0), "^clean$");
}

} // namespace
} // namespace hosttest
