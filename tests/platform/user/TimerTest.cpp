// Timers on the virtual clock: schedules, coalescing, ids, killing from the callback.
#include "UserFixture.h"

namespace usertest {
namespace {

// SetTimer takes a plain function pointer with no room for a fixture pointer, so the ticks and the
// hook are static. They outlive a test, and TearDown has to empty them for the next one.
class TimerTest : public UserTest {
protected:
    void TearDown() override {
        s_ticks.clear();
        // Dropped before the base class pumps: a timer still running there would otherwise call a
        // lambda from the finished test.
        s_onTick = nullptr;
        UserTest::TearDown();
    }
    static void Tick(HWND hwnd, UINT msg, UINT_PTR id, DWORD time) {
        EXPECT_EQ(msg, WM_TIMER);
        // Recorded before the hook runs, so a hook that looks at s_ticks.size() already counts the
        // current tick.
        s_ticks.push_back({id, time});
        if (s_onTick) s_onTick(hwnd, id);
    }
    struct TickAt {
        UINT_PTR id;
        DWORD time;
        bool operator==(const TickAt&) const = default;
    };
    static inline std::vector<TickAt> s_ticks;
    static inline std::function<void(HWND, UINT_PTR)> s_onTick;
};

TEST_F(TimerTest, WindowlessTimersTickOnScheduleAndGetFreshIds) {
    UINT_PTR a = SetTimer(0, 0, 100, &Tick);
    UINT_PTR b = SetTimer(0, 12345, 30, &Tick); // an id that names no timer: a new one is made
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    EXPECT_NE(a, b);
    EXPECT_NE(b, 12345u);
    EXPECT_EQ(SetTimer(0, a, 100, &Tick), a); // the id of a live timer replaces it
    EXPECT_EQ(user::LiveTimerCount(), 2u);
    // The steps are shorter than both intervals, so no two ticks of a timer merge. Over 210 ms b
    // ticks 210 / 30 = 7 times and a twice, nine entries in all.
    for (int t = 10; t <= 210; t += 10) {
        clock.Advance(10);
        Pump();
    }
    std::vector<TickAt> expected{{b, 30},  {b, 60},  {b, 90},  {a, 100}, {b, 120},
                                 {b, 150}, {b, 180}, {a, 200}, {b, 210}};
    EXPECT_EQ(s_ticks, expected);
    EXPECT_TRUE(KillTimer(0, a));
    EXPECT_FALSE(KillTimer(0, a));
    EXPECT_TRUE(KillTimer(0, b));
    UINT_PTR c = SetTimer(0, 0, 10, &Tick);
    EXPECT_NE(c, a); // a new id each time
    KillTimer(0, c);
}

TEST_F(TimerTest, ASlowHandlerFindsOneTickWaitingNotABacklog) {
    UINT_PTR id = SetTimer(0, 0, 100, &Tick);
    s_onTick = [this](HWND, UINT_PTR) {
        if (s_ticks.size() == 1) clock.Advance(500); // blocks for five intervals
    };
    // The tick due at 100 moves the clock to 600 inside its callback. The deadlines 200 to 600
    // leave a single tick, which the second Pump delivers and the third finds gone.
    clock.Advance(100);
    Pump();
    EXPECT_EQ(s_ticks.size(), 1u);
    Pump();
    EXPECT_EQ(s_ticks.size(), 2u);
    Pump();
    EXPECT_EQ(s_ticks.size(), 2u);
    // The schedule stays on its grid: next due at 700.
    clock.Advance(99);
    Pump();
    EXPECT_EQ(s_ticks.size(), 2u);
    clock.Advance(1);
    Pump();
    EXPECT_EQ(s_ticks.size(), 3u);
    KillTimer(0, id);
}

TEST_F(TimerTest, IntervalsBelowTheMinimumBecomeTenMilliseconds) {
    UINT_PTR id = SetTimer(0, 0, 1, &Tick);
    // At interval 1 a tick would be waiting after 9 ms; with 10 the first is due one millisecond
    // later.
    clock.Advance(9);
    Pump();
    EXPECT_TRUE(s_ticks.empty());
    clock.Advance(1);
    Pump();
    EXPECT_EQ(s_ticks.size(), 1u);
    KillTimer(0, id);
}

TEST_F(TimerTest, KillInsideTheCallbackStopsFurtherTicks) {
    UINT_PTR id = SetTimer(0, 0, 50, &Tick);
    s_onTick = [](HWND, UINT_PTR tick) { KillTimer(0, tick); };
    for (int i = 0; i < 4; ++i) {
        clock.Advance(50);
        Pump();
    }
    EXPECT_EQ(s_ticks.size(), 1u);
    EXPECT_EQ(s_ticks[0].id, id);
    EXPECT_EQ(user::LiveTimerCount(), 0u);
}

TEST_F(TimerTest, WindowTimersPostWmTimerAndDieWithTheWindow) {
    HWND h = Make(WS_POPUP, 0, 0, 10, 10);
    EXPECT_EQ(SetTimer(h, 7, 20, nullptr), 7u);
    SetTimer(h, 7, 40, nullptr); // replacing restarts the interval
    // The first timer would be due now. Window and id are the same, so the second call has
    // replaced it and 40 counts from time 0.
    clock.Advance(20);
    Pump();
    EXPECT_TRUE(Got(h, WM_TIMER).empty());
    clock.Advance(20);
    Pump();
    auto ticks = Got(h, WM_TIMER);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks[0].wParam, 7u);
    DestroyWindow(h);
    EXPECT_EQ(user::LiveTimerCount(), 0u);
    EXPECT_EQ(SetTimer(h, 1, 10, nullptr), 0u);
}

TEST_F(TimerTest, TimersComeAfterPostedMessages) {
    HWND h = Make(WS_POPUP, 0, 0, 10, 10);
    SetTimer(h, 1, 10, nullptr);
    clock.Advance(10);
    // The timer is already due when this message is posted, yet the message is taken first.
    PostMessageA(h, WM_USER, 0, 0);
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_USER);
    ASSERT_TRUE(PeekMessageA(&msg, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_TIMER);
    EXPECT_EQ(GetTickCount(), 10u);
    KillTimer(h, 1);
}

TEST_F(TimerTest, PostedTimerMessagesCannotCallAnArbitraryAddress) {
    HWND h = Make(WS_POPUP, 0, 0, 10, 10);
    PostMessageA(h, WM_TIMER, 3, LPARAM(0x1234));
    Pump(); // would crash if the lParam were called
    SUCCEED();
}

TEST_F(TimerTest, GetMessageWaitsOnTheVirtualClockAndQuits) {
    UINT_PTR id = SetTimer(0, 0, 250, &Tick);
    s_onTick = [](HWND, UINT_PTR) { PostQuitMessage(3); };
    MSG msg;
    // Nothing here advances the clock: GetMessageA itself moves it to the deadline at 250. The
    // callback's PostQuitMessage then makes it return 0, which ends the loop with the exit code in
    // wParam.
    while (GetMessageA(&msg, 0, 0, 0) > 0)
        DispatchMessageA(&msg);
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 3u);
    EXPECT_EQ(clock.NowMs(), 250);
    KillTimer(0, id);
    // Nothing can ever arrive now: GetMessage says so instead of hanging.
    EXPECT_EQ(GetMessageA(&msg, 0, 0, 0), -1);
}

} // namespace
} // namespace usertest
