#include "HostFixture.h"

namespace hosttest {

void HostTest::SetUp() {
    screen = display::UseHeadless();
    ASSERT_NE(screen, nullptr);
    user::SetClock(&clock);
    input = std::make_unique<HeadlessDriver>(*screen);
    m_windows = user::LiveWindowCount();
    m_timers = user::LiveTimerCount();
    m_menus = user::LiveMenuCount();
    m_objects = gdi::CountLiveObjects();
}

void HostTest::TearDown() {
    input->Settle();
    screen->MoveMouse(1023, 767); // off every test window, for the next test
    input->Settle();
    EXPECT_EQ(user::LiveWindowCount(), m_windows);
    EXPECT_EQ(user::LiveTimerCount(), m_timers);
    EXPECT_EQ(user::LiveMenuCount(), m_menus);
    EXPECT_EQ(gdi::CountLiveObjects(), m_objects);
    user::SetClock(nullptr);
}

void HostTest::Advance(int64_t ms) {
    clock.Advance(ms);
    input->Settle();
}

} // namespace hosttest
