#pragma once
// A headless screen and a virtual clock for tests of forms and controls, and the user's
// input through the headless driver; every test ends with the live counts where they
// started.
#include "platform/display/Display.h"
#include "platform/user/Clock.h"
#include "platform/user/User.h"
#include "tests/support/HeadlessDriver.h"
#include "tests/support/LiveCountTest.h"

#include <gtest/gtest.h>
#include <memory>

namespace hosttest {

class HostTest : public support::LiveCountTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Moves the virtual clock on and lets the due timers run.
    void Advance(int64_t ms);

    display::HeadlessBackend* screen = nullptr;
    user::VirtualClock clock;
    std::unique_ptr<support::HeadlessDriver> input;
};

} // namespace hosttest
