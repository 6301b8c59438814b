#pragma once
// A headless screen and a virtual clock for tests of forms and controls, the user's
// input through the headless driver, and the check that every window, timer, menu and
// drawing object a test made is gone at its end.
#include "HeadlessDriver.h"
#include "platform/display/Display.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/Clock.h"
#include "platform/user/User.h"

#include <gtest/gtest.h>
#include <memory>

namespace hosttest {

class HostTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Moves the virtual clock on and lets the due timers run.
    void Advance(int64_t ms);

    display::HeadlessBackend* screen = nullptr;
    user::VirtualClock clock;
    std::unique_ptr<HeadlessDriver> input;

private:
    size_t m_windows = 0, m_timers = 0, m_menus = 0;
    gdi::LiveCounts m_objects;
};

} // namespace hosttest
