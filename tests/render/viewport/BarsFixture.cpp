/*
 * Runs a real window procedure and a scroll bar wrapper side by side and records what each of them
 * receives. SetUp publishes the fixture in s_current, through which the static ControlProc stores
 * the wParam of each WM_VSCROLL for VerticalRequests and TrackPositions to unpack. The clock, the
 * error hook and s_current outlive a single test unless TearDown resets them, which it does after
 * the windows are gone and the queue is drained.
 */
#include "BarsFixture.h"

#include "platform/ole/Errors.h"

namespace rendertest {

BarsTest* BarsTest::s_current = nullptr;

LRESULT BarsTest::ControlProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_VSCROLL && s_current) s_current->m_vscroll.push_back(wParam);
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

void BarsTest::SetUp() {
    screen = display::UseHeadless();
    ASSERT_NE(screen, nullptr);
    user::SetClock(&clock);
    s_current = this;
    ole::SetErrorHook([this](const core::RuntimeError& e) { errors.push_back(e.what()); });
    // The static runs the registration once per process; registering the same class name again for
    // the next test would fail.
    static const ATOM registered = [] {
        WNDCLASSA wc;
        wc.lpfnWndProc = &BarsTest::ControlProc;
        wc.lpszClassName = "BarsTestControl";
        return RegisterClassA(&wc);
    }();
    ASSERT_NE(registered, 0);
    LiveCountTest::SetUp();
    m_form = CreateWindowExA(0, "BarsTestControl", "Form", WS_POPUP | WS_VISIBLE, 0, 0, 700, 500, 0, 0, 0,
                             nullptr);
    ASSERT_NE(m_form, 0u);
}

void BarsTest::TearDown() {
    if (IsWindow(m_form)) DestroyWindow(m_form);
    Pump();
    while (screen->PendingInput())
        Pump();
    LiveCountTest::TearDown();
    EXPECT_EQ(errors, std::vector<std::string>{});
    ReleaseCapture();
    ole::SetErrorHook(nullptr);
    // A test may have switched the flat bars off, and the setting is shared with the tests after
    // it.
    user::SetFlatScrollBarsPresent(true);
    s_current = nullptr;
    user::SetClock(nullptr);
}

HWND BarsTest::MakeControl(int width, int height) {
    return CreateWindowExA(0, "BarsTestControl", "Control", WS_CHILD | WS_VISIBLE, 0, 0, width, height,
                           m_form, 0, 0, nullptr);
}

ole::Ref<rgn::cScrollBars> BarsTest::MakeBars(HWND hwnd) {
    auto bars = ole::MakeRef<rgn::cScrollBars>();
    bars->SetEventSink(&sink);
    // A raw pointer that holds no reference: a test that releases the wrapper while events may
    // still arrive has to clear it, as the sink reads values through it.
    sink.bars = bars.Get();
    bars->Create(hwnd);
    return bars;
}

std::vector<int> BarsTest::VerticalRequests() const {
    std::vector<int> codes;
    for (WPARAM w : m_vscroll)
        codes.push_back(LOWORD(w));
    return codes;
}

std::vector<int> BarsTest::TrackPositions() const {
    std::vector<int> positions;
    // Only tracking requests are taken. The position travels in the high word, so it is limited to
    // 16 bits.
    for (WPARAM w : m_vscroll)
        if (LOWORD(w) == SB_THUMBTRACK) positions.push_back(HIWORD(w));
    return positions;
}

void BarsTest::Click(int x, int y) {
    screen->Click(x, y);
    Pump();
}

} // namespace rendertest
