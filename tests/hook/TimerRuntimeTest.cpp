/*
 * Drives the timer class from outside, through the class registry and dispatch ids, and counts the
 * events its sinks receive. Time is virtual: Run advances the clock a millisecond at a time and
 * pumps messages, so the tick counts are exact. Setting a positive interval starts a system timer,
 * each tick raises ThatTime in the connected sinks, and an interval of 0 stops it. A running timer
 * is kept alive by the slot table, so the tests stop their timers before they end, or the live
 * counts would not balance.
 */
#include "RuntimeFixture.h"
#include "hook/TimerEvents.h"
#include "platform/ole/EventSource.h"

#include <gtest/gtest.h>

namespace {

using hooktest::Outcome;
using hooktest::Ref;
using hooktest::Variant;

// A late-bound sink of __tTimer: ThatTime arrives as DISPID 1.
class LateSink : public ole::Dispatch {
public:
    const ole::MemberTable& Members() const override {
        // The table is static, so it is built once and shared by the sinks of this class. The
        // dispatch id comes from the library's own ids, because the event is matched by number.
        static const ole::MemberTable table(
            u"TimerHost", {ole::Method<&LateSink::ThatTime>(u"ThatTime", hook::tTimerIds::kEvThatTime.id)});
        return table;
    }
    void ThatTime() {
        // The tick is counted before the handler runs, so a handler that stops the timer still has
        // its own tick counted.
        ++ticks;
        if (onTick) onTick();
    }
    int ticks = 0;
    std::function<void()> onTick;
};

// The typed sink, declared by the library's header alone.
class TypedSink : public hook::tTimerEvents {
public:
    void ThatTime() override { ++ticks; }
    int ticks = 0;
};

class Timer : public hooktest::RuntimeTest {
protected:
    Ref<ole::Dispatch> NewTimer(const Ref<LateSink>& sink) {
        Ref<ole::Dispatch> timer = ole::CreateObject(hook::kProgIdTimer);
        // Connect answers with a cookie, and a nonzero one shows that the sink was accepted.
        EXPECT_NE(timer->Events()->Connect(Ref<ole::Dispatch>(sink)), 0u);
        return timer;
    }
    static void SetInterval(const Ref<ole::Dispatch>& timer, int32_t ms) {
        ole::CallMember(timer.Get(), hook::tTimerIds::kInterval.id, DISPATCH_PROPERTYPUT, {Variant(ms)});
    }
    static int32_t Interval(const Ref<ole::Dispatch>& timer) {
        return ole::CallMember(timer.Get(), hook::tTimerIds::kInterval.id, DISPATCH_PROPERTYGET).ToInt32();
    }
};

TEST_F(Timer, SameIntervalKeepsTheScheduleANewOneRestartsIt) {
    auto sink = ole::MakeRef<LateSink>();
    auto timer = NewTimer(sink);
    SetInterval(timer, 100);
    // The comparison is with the number of timers live when the test began, so timers from
    // elsewhere do not disturb it.
    EXPECT_EQ(user::LiveTimerCount(), timers + 1);
    Run(100);
    EXPECT_EQ(sink->ticks, 1);
    Run(60);
    SetInterval(timer, 100); // not restarted: the next tick is still due at 200
    Run(40);
    EXPECT_EQ(sink->ticks, 2);

    Run(50);
    SetInterval(timer, 200); // at 250: a new system timer, due at 450
    EXPECT_EQ(user::LiveTimerCount(), timers + 1);
    // This brings the clock to 400. A timer still on the old 100 ms schedule would have ticked at
    // 300 and 400, so the unchanged count shows that it is gone.
    Run(150);
    EXPECT_EQ(sink->ticks, 2);
    Run(50);
    EXPECT_EQ(sink->ticks, 3);

    SetInterval(timer, -1);
    EXPECT_EQ(Interval(timer), 0);
    EXPECT_EQ(user::LiveTimerCount(), timers);
    Run(1000);
    EXPECT_EQ(sink->ticks, 3);
}

TEST_F(Timer, TypedAndLateBoundSinksBothHearThatTime) {
    auto late = ole::MakeRef<LateSink>();
    auto typed = ole::MakeRef<TypedSink>();
    auto timer = NewTimer(late);
    // The cast reaches the Connect that takes the typed interface; NewTimer connects its sink
    // through the general one.
    auto& events = static_cast<ole::EventSource<hook::tTimerEvents>&>(*timer->Events());
    const uint32_t cookie = events.Connect(Ref<hook::tTimerEvents>(typed));
    ole::CallMember(timer.Get(), hook::tTimerIds::kPulseTimer.id,
                    DISPATCH_METHOD); // stopped: fires all the same
    EXPECT_EQ(late->ticks, 1);
    EXPECT_EQ(typed->ticks, 1);
    SetInterval(timer, 30);
    Run(90);
    // One tick came from the pulse and three from the interval, at 30, 60 and 90 ms.
    EXPECT_EQ(late->ticks, 4);
    EXPECT_EQ(typed->ticks, 4);
    events.Disconnect(cookie);
    SetInterval(timer, 0);
}

TEST_F(Timer, AHandlerThatStopsItsOwnTimerHearsNoMore) {
    auto sink = ole::MakeRef<LateSink>();
    auto timer = NewTimer(sink);
    sink->onTick = [&] { SetInterval(timer, 0); };
    SetInterval(timer, 10);
    // Without the stop, ten ticks would fall due in this time.
    Run(100);
    EXPECT_EQ(sink->ticks, 1);
    EXPECT_EQ(user::LiveTimerCount(), timers);
}

TEST_F(Timer, ARunningTimerOutlivesItsOwnerUntilItsIntervalIsZero) {
    auto sink = ole::MakeRef<LateSink>();
    // A plain pointer holds no reference. It stays valid after the block only because the running
    // timer is still held by the table, and it must not be used once the interval is 0.
    ole::Dispatch* loose = nullptr;
    {
        auto timer = NewTimer(sink);
        SetInterval(timer, 50);
        loose = timer.Get();
    }
    Run(100);
    EXPECT_EQ(sink->ticks, 2);
    // The timer is stopped from inside its own event, so the last reference is given up while the
    // tick is still being delivered.
    sink->onTick = [&] {
        ole::CallMember(loose, hook::tTimerIds::kInterval.id, DISPATCH_PROPERTYPUT, {Variant(0)});
    };
    // Taken while the timer still runs, so the count can fall by one only if the timer itself is
    // destroyed.
    const int64_t before = ole::Object::LiveCount();
    Run(50);
    EXPECT_EQ(sink->ticks, 3);
    EXPECT_EQ(ole::Object::LiveCount(), before - 1); // the table let it go
}

TEST_F(Timer, TheHundredAndFirstTimerIsRefusedUntilASlotIsFree) {
    auto sink = ole::MakeRef<LateSink>();
    std::vector<Ref<ole::Dispatch>> running;
    for (int i = 0; i < 100; ++i) {
        running.push_back(NewTimer(sink));
        SetInterval(running.back(), 1000 + i);
    }
    auto extra = NewTimer(sink);
    auto refused = Outcome([&] { SetInterval(extra, 10); });
    // The number is 0x80040000 plus 0x3553, the code for too many timers, and it must reach a
    // late-bound caller together with its source and description.
    EXPECT_EQ(refused.number, int32_t(0x80043553));
    EXPECT_EQ(refused.source, u"TarnTm.WindowProc");
    EXPECT_EQ(refused.description, u"No more than 10 timers allowed per class");
    EXPECT_EQ(Interval(extra), 0);
    EXPECT_EQ(user::LiveTimerCount(), timers + 100); // nothing ticks that no slot knows
    // Twenty milliseconds would be enough for two ticks of the refused 10 ms timer, but not for
    // the running ones, whose intervals start at 1000.
    Run(20);
    EXPECT_EQ(sink->ticks, 0);

    // Which timer stops does not matter; one free slot is enough for the refused timer to start on
    // a second try.
    SetInterval(running[57], 0);
    SetInterval(extra, 10);
    Run(10);
    EXPECT_EQ(sink->ticks, 1);
    // Letting go of the references would not end these timers, because the table holds each one
    // until its interval is 0.
    for (auto& timer : running)
        SetInterval(timer, 0);
    SetInterval(extra, 0);
}

TEST_F(Timer, TagAndItemAreKeptAsGiven) {
    auto sink = ole::MakeRef<LateSink>();
    auto timer = NewTimer(sink);
    EXPECT_EQ(ole::CallMember(timer.Get(), hook::tTimerIds::kTag.id, DISPATCH_PROPERTYGET).ToString(), u"");
    EXPECT_TRUE(ole::CallMember(timer.Get(), hook::tTimerIds::kItem.id, DISPATCH_PROPERTYGET).IsEmpty());
    ole::CallMember(timer.Get(), hook::tTimerIds::kTag.id, DISPATCH_PROPERTYPUT, {Variant(u"color")});
    EXPECT_EQ(ole::CallMember(timer.Get(), hook::tTimerIds::kTag.id, DISPATCH_PROPERTYGET).ToString(),
              u"color");
    ole::CallMember(timer.Get(), hook::tTimerIds::kItem.id, DISPATCH_PROPERTYPUT, {Variant(int32_t(5))});
    EXPECT_EQ(ole::CallMember(timer.Get(), hook::tTimerIds::kItem.id, DISPATCH_PROPERTYGET).ToInt32(), 5);
    // An object is assigned by reference here, and reading it back must give the same object, not
    // a value taken from it.
    ole::CallMember(timer.Get(), hook::tTimerIds::kItem.id, DISPATCH_PROPERTYPUTREF,
                    {Variant(Ref<ole::Dispatch>(sink))});
    EXPECT_EQ(ole::CallMember(timer.Get(), hook::tTimerIds::kItem.id, DISPATCH_PROPERTYGET).ToObject(),
              Ref<ole::Dispatch>(sink));
    // A host that knows only names must arrive at the same id that the calls above use directly.
    DISPID id = 0;
    EXPECT_EQ(timer->GetIDsOfNames(u"Interval", id), S_OK);
    EXPECT_EQ(id, hook::tTimerIds::kInterval.id);
}

} // namespace
