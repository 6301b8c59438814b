// The event form's session on a real display (SDL under Xvfb, input by xdotool) gives
// the events it gives on the headless screen, and leaves nothing alive at exit.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

struct Output {
    std::string text;
    int status = -1;
};

Output RunCommand(const std::string& command) {
    Output out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        out.text.append(buffer.data(), n);
    out.status = pclose(pipe);
    return out;
}

TEST(HostSession, RealDisplayGivesTheHeadlessEvents) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    const std::string program = TARN_SESSION_PROGRAM;
    Output headless = RunCommand("'" + program + "' --headless");
    ASSERT_EQ(headless.status, 0);
    ASSERT_NE(headless.text.find("Form_Unload"), std::string::npos) << headless.text;
    // Nothing is left alive at exit, so the program's leak report stays silent.
    EXPECT_EQ(RunCommand("'" + program + "' --headless 2>&1 >/dev/null").text, "");
    Output real = RunCommand("xvfb-run -a -s '-screen 0 1024x768x24' '" + program + "' --xdotool");
    ASSERT_EQ(real.status, 0) << real.text;
    EXPECT_EQ(real.text, headless.text);
}

} // namespace
