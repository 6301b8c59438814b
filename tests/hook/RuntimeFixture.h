#pragma once
// A host of the TarnHook library that does not link it: the objects come from the class
// registry by ProgID and are called by dispatch identifier. Each test runs on the
// virtual clock and ends with the live counts where they started.
#include "hook/HookTypes.h"
#include "platform/core/RuntimeError.h"
#include "platform/ole/Binding.h"
#include "platform/ole/ClassRegistry.h"
#include "platform/ole/Dispatch.h"
#include "platform/user/Clock.h"
#include "platform/user/User.h"
#include "tests/support/LiveCountTest.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace hooktest {

using ole::Ref;
using ole::Variant;

// The outcome of a late-bound call: the raised number, 0 for none.
struct CallOutcome {
    int32_t number = 0;
    std::u16string source;
    std::u16string description;
};

inline CallOutcome Outcome(const std::function<void()>& call) {
    try {
        call();
    } catch (const core::RuntimeError& e) {
        return {e.number, e.source, e.description};
    }
    return {};
}

class RuntimeTest : public support::LiveCountTest {
protected:
    void SetUp() override {
        user::SetClock(&clock);
        LiveCountTest::SetUp();
        timers = user::LiveTimerCount();
    }
    void TearDown() override {
        for (HWND hwnd : created)
            DestroyWindow(hwnd);
        LiveCountTest::TearDown();
        user::SetClock(nullptr);
    }

    // Runs the loop through the next ms milliseconds of virtual time, a millisecond at a
    // time, as a loop that is never late would (a late loop gets one tick for many).
    void Run(int64_t ms) {
        for (int64_t i = 0; i < ms; ++i) {
            clock.Advance(1);
            user::PumpMessages();
        }
    }

    user::VirtualClock clock;
    std::vector<HWND> created;
    size_t timers = 0; // live at the start, for the tests' own counts
};

} // namespace hooktest
