/*
 * Tests the rules for changing a timer's interval and the slot table that maps system timer ids to
 * running timers, without a real clock. SetInterval works on a timer's state, a slot table and a
 * source of system timers, which is replaced here by an in-memory one that can be told to fail. A
 * running timer needs both a system timer and a slot, and the tests check that neither is left
 * over when the other cannot be had.
 */
#include "hook/HookErrors.h"
#include "hook/IntervalRule.h"
#include "hook/TimerSlots.h"
#include "platform/core/RuntimeError.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// System timers in memory: ids count up, as the platform's do.
class FakeSystemTimers : public hook::SystemTimers {
public:
    uint32_t Create(int32_t interval) override {
        // Zero reports failure, which is why real ids begin at 1.
        if (fail) return 0;
        uint32_t id = nextId++;
        live[id] = interval;
        return id;
    }
    void Kill(uint32_t timerId) override { live.erase(timerId); }

    bool fail = false;
    uint32_t nextId = 1;
    std::map<uint32_t, int32_t> live;
};

struct FakeTimer {
    hook::TimerState state;
};
using TimerRef = std::shared_ptr<FakeTimer>;

class TimerRules : public testing::Test {
protected:
    void Set(const TimerRef& timer, int32_t value) {
        // The timer is passed twice: its state is what gets changed, and the shared pointer is
        // what the slot table holds while it runs.
        hook::SetInterval(timer->state, timer, value, slots, system);
    }
    int32_t ErrorOf(const TimerRef& timer, int32_t value) {
        try {
            Set(timer, value);
        } catch (const core::RuntimeError& e) {
            return e.number;
        }
        // Zero stands for no error, as raised numbers are negative.
        return 0;
    }
    hook::TimerSlots<TimerRef> slots;
    FakeSystemTimers system;
};

TEST_F(TimerRules, IntervalChangesStartStopAndRestart) {
    auto timer = std::make_shared<FakeTimer>();
    Set(timer, 100);
    EXPECT_EQ(timer->state.interval, 100);
    EXPECT_EQ(timer->state.timerId, 1u);
    EXPECT_EQ(slots.SlotOf(1), 1);

    Set(timer, 100); // same value: not restarted
    EXPECT_EQ(timer->state.timerId, 1u);
    EXPECT_EQ(system.live.size(), 1u);

    Set(timer, 200); // new value: old system timer killed, a new one made
    EXPECT_EQ(timer->state.timerId, 2u);
    // Holding exactly one entry shows that timer 1 was killed, and the new id takes over slot 1,
    // which the old one gave up.
    EXPECT_EQ(system.live, (std::map<uint32_t, int32_t>{{2, 200}}));
    EXPECT_EQ(slots.SlotOf(2), 1);

    Set(timer, -5); // negative: stopped at 0, the id kept
    EXPECT_EQ(timer->state.interval, 0);
    EXPECT_EQ(timer->state.timerId, 2u);
    EXPECT_TRUE(system.live.empty());
    EXPECT_EQ(slots.FilledCount(), 0);
    EXPECT_EQ(timer.use_count(), 1); // the table let go

    Set(timer, 0); // stopping a stopped timer does nothing
    // Ids 1 and 2 were the only ones handed out, so neither the repeated value nor the two stops
    // created a system timer.
    EXPECT_EQ(system.nextId, 3u);
}

TEST_F(TimerRules, NoSystemTimerLeavesTheTimerStopped) {
    auto timer = std::make_shared<FakeTimer>();
    system.fail = true;
    EXPECT_EQ(ErrorOf(timer, 50), hook::RaisedNumber(hook::kErrCantCreateTimer));
    EXPECT_EQ(timer->state.interval, 0);
    EXPECT_EQ(timer->state.timerId, 0u);
    EXPECT_EQ(slots.FilledCount(), 0);
    system.fail = false;
    // The failed attempt left the interval at 0, so asking for 50 again counts as a change and
    // starts the timer.
    Set(timer, 50);
    EXPECT_EQ(timer->state.interval, 50);
}

TEST_F(TimerRules, TheHundredAndFirstTimerFailsAndAFreedSlotIsReused) {
    std::vector<TimerRef> timers;
    for (int i = 0; i < 100; ++i) {
        timers.push_back(std::make_shared<FakeTimer>());
        Set(timers.back(), 10 + i);
    }
    EXPECT_EQ(slots.HighWater(), 100);
    auto extra = std::make_shared<FakeTimer>();
    EXPECT_EQ(ErrorOf(extra, 10), hook::RaisedNumber(hook::kErrTooManyTimers));
    // Nothing ticks that no slot knows.
    EXPECT_EQ(extra->state.interval, 0);
    // A system timer made for the refused one would show up here as number 101.
    EXPECT_EQ(system.live.size(), 100u);
    EXPECT_EQ(extra.use_count(), 1);

    Set(timers[41], 0);
    Set(extra, 10);
    // Index 41 counts from 0 and slots count from 1, so the freed slot is 42.
    EXPECT_EQ(slots.SlotOf(extra->state.timerId), 42);
    for (auto& timer : timers)
        Set(timer, 0);
    Set(extra, 0);
    EXPECT_EQ(slots.FilledCount(), 0);
    EXPECT_TRUE(system.live.empty());
}

TEST(TimerSlots, LowestFreeSlotAndAHighWaterMarkThatNeverDrops) {
    hook::TimerSlots<int> slots;
    EXPECT_EQ(slots.Put(11, 1), 1);
    EXPECT_EQ(slots.Put(12, 2), 2);
    EXPECT_EQ(slots.Put(13, 3), 3);
    EXPECT_EQ(slots.Take(12), std::optional<int>(2));
    EXPECT_EQ(slots.Take(12), std::nullopt);
    EXPECT_EQ(slots.HighWater(), 3);
    // Taking id 12 freed slot 2, which is preferred to the unused slot 4, so the high-water mark
    // can stay at 3.
    EXPECT_EQ(slots.Put(14, 4), 2);
    EXPECT_EQ(slots.Lookup(14), std::optional<int>(4));
    EXPECT_EQ(slots.Lookup(99), std::nullopt);
    EXPECT_EQ(slots.TakeAll().size(), 3u);
    EXPECT_EQ(slots.HighWater(), 3);
    // Emptying the table makes slot 1 the lowest free one again.
    EXPECT_EQ(slots.Put(15, 5), 1);
    // Slots 2 to 100 are filled with ids 102 to 200, which do not clash with id 15 in slot 1.
    for (int i = 2; i <= 100; ++i)
        EXPECT_EQ(slots.Put(100 + i, i), i);
    // A full table answers 0, which is no valid slot number.
    EXPECT_EQ(slots.Put(999, 0), 0);
    EXPECT_EQ(slots.HighWater(), 100);
}

} // namespace
