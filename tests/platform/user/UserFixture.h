#pragma once
// A headless screen, a virtual clock and a window class that records what reaches it;
// every test ends with the live counts where they started.
#include "platform/display/Display.h"
#include "platform/user/Clock.h"
#include "platform/user/User.h"
#include "tests/support/LiveCountTest.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace usertest {

struct Received {
    HWND hwnd;
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
};

// Answers a message itself when it returns a value; otherwise DefWindowProcA does.
using Handler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

class UserTest : public support::LiveCountTest {
protected:
    static constexpr const char* kClass = "TarnTestWindow";

    void SetUp() override;
    void TearDown() override;

    // A window of the recording class; destroyed at the end of the test if still there.
    HWND Make(DWORD style, int x, int y, int cx, int cy, HWND parent = 0, DWORD exStyle = 0, HMENU menu = 0);
    // Messages of one kind the window got, in order.
    [[nodiscard]] std::vector<Received> Got(HWND hwnd, UINT msg) const;
    void Forget() { received.clear(); }
    // Lets the loop process all injected input and everything it causes.
    void Pump() { user::PumpMessages(); }

    display::HeadlessBackend* screen = nullptr;
    user::VirtualClock clock;
    std::vector<Received> received;
    Handler handler;

private:
    static LRESULT Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    static UserTest* s_current;

    std::vector<HWND> m_made;
};

} // namespace usertest
