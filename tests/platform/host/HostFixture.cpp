/*
 * Installs the headless screen, virtual clock and input driver before the base class's SetUp, and
 * takes the clock away after its TearDown, with pending input settled in between.
 */
#include "HostFixture.h"

namespace hosttest {

void HostTest::SetUp() {
    screen = display::UseHeadless();
    ASSERT_NE(screen, nullptr);
    user::SetClock(&clock);
    input = std::make_unique<support::HeadlessDriver>(*screen);
    LiveCountTest::SetUp();
}

void HostTest::TearDown() {
    input->Settle();
    screen->MoveMouse(1023, 767); // off every test window, for the next test
    input->Settle();
    LiveCountTest::TearDown();
    user::SetClock(nullptr);
}

void HostTest::Advance(int64_t ms) {
    clock.Advance(ms);
    input->Settle();
}

} // namespace hosttest
