/*
 * Connects one test at a time to a headless screen, a virtual clock and a recording window
 * procedure. SetUp publishes the running fixture in s_current, where the static Proc finds it,
 * logs the message and lets the test's handler answer before DefWindowProcA. Make remembers its
 * windows for TearDown, and Got filters the log.
 */
#include "UserFixture.h"

namespace usertest {

UserTest* UserTest::s_current = nullptr;

LRESULT UserTest::Proc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    UserTest* t = s_current;
    if (t) {
        t->received.push_back({hwnd, msg, wParam, lParam});
        if (t->handler)
            if (auto answer = t->handler(hwnd, msg, wParam, lParam)) return *answer;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

void UserTest::SetUp() {
    screen = display::UseHeadless();
    ASSERT_NE(screen, nullptr);
    user::SetClock(&clock);
    s_current = this;
    WNDCLASSA wc;
    wc.lpfnWndProc = &UserTest::Proc;
    wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
    wc.hCursor = LoadCursorA(0, IDC_ARROW);
    wc.lpszClassName = kClass;
    RegisterClassA(&wc); // fails harmlessly when an earlier test registered it
    LiveCountTest::SetUp();
}

void UserTest::TearDown() {
    // Cleared first because destroying windows still sends messages, and the handler may refer to
    // locals of the test body that are gone.
    handler = nullptr;
    for (HWND h : m_made)
        if (IsWindow(h)) DestroyWindow(h);
    Pump();
    while (screen->PendingInput())
        Pump();
    LiveCountTest::TearDown();
    ReleaseCapture();
    s_current = nullptr;
    user::SetClock(nullptr);
}

HWND UserTest::Make(DWORD style, int x, int y, int cx, int cy, HWND parent, DWORD exStyle, HMENU menu) {
    HWND h = CreateWindowExA(exStyle, kClass, "Test", style, x, y, cx, cy, parent, menu, 0, nullptr);
    if (h) m_made.push_back(h);
    return h;
}

std::vector<Received> UserTest::Got(HWND hwnd, UINT msg) const {
    std::vector<Received> out;
    for (const Received& r : received)
        if (r.hwnd == hwnd && r.msg == msg) out.push_back(r);
    return out;
}

} // namespace usertest
