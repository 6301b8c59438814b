// The event form's session on a real display (SDL under Xvfb, input by xdotool) gives
// the events it gives on the headless screen, and leaves nothing alive at exit.
#include "tests/support/Session.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

using support::CommandOutput;
using support::RunCommand;

TEST(HostSession, RealDisplayGivesTheHeadlessEvents) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const std::string program = TARN_SESSION_PROGRAM;
    CommandOutput headless = RunCommand("'" + program + "' --headless");
    ASSERT_EQ(headless.status, 0);
    ASSERT_NE(headless.output.find("Form_Unload"), std::string::npos) << headless.output;
    // Nothing is left alive at exit, so the program's leak report stays silent.
    EXPECT_EQ(RunCommand("'" + program + "' --headless 2>&1 >/dev/null").output, "");
    CommandOutput real = RunCommand("xvfb-run -a -s '-screen 0 1024x768x24' '" + program + "' --xdotool");
    ASSERT_EQ(real.status, 0) << real.output;
    EXPECT_EQ(real.output, headless.output);
}

} // namespace
