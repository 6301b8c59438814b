#pragma once
// A fixture that ends every test with the live GDI objects, windows and timers back
// where they started, on the headless display.
#include "platform/display/Display.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/User.h"

#include <gtest/gtest.h>

namespace trgn_test {

class LiveCounts : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(display::UseHeadless(), nullptr);
        m_objects = gdi::CountLiveObjects();
        m_windows = user::LiveWindowCount();
        m_timers = user::LiveTimerCount();
    }

    void TearDown() override {
        user::PumpMessages();
        EXPECT_EQ(gdi::CountLiveObjects(), m_objects);
        EXPECT_EQ(user::LiveWindowCount(), m_windows);
        EXPECT_EQ(user::LiveTimerCount(), m_timers);
    }

private:
    gdi::LiveCounts m_objects;
    size_t m_windows = 0;
    size_t m_timers = 0;
};

} // namespace trgn_test
