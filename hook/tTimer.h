#pragma once
// A windowless callback timer: raises ThatTime every Interval milliseconds while its
// thread pumps messages. A running timer is held by its thread's timer table, so it
// keeps firing after its owner lets go, until its Interval is set to 0.
#include "hook/IntervalRule.h"
#include "hook/TimerEvents.h"
#include "platform/ole/Dispatch.h"
#include "platform/ole/EventSource.h"
#include "platform/ole/Variant.h"

#include <cstdint>
#include <string>

namespace hook {

class tTimer : public ole::Dispatch {
public:
    tTimer();
    ~tTimer() override;

    [[nodiscard]] const ole::MemberTable& Members() const override;
    [[nodiscard]] ole::EventSourceBase* Events() override { return &m_events; }
    [[nodiscard]] ole::EventSource<tTimerEvents>& TimerEvents() { return m_events; }

    // _tTimer, in slot order.
    [[nodiscard]] virtual ole::Variant Item() const { return m_vItem; }
    virtual void SetItem(ole::Variant vData) { m_vItem = std::move(vData); }
    virtual void SetItemRef(ole::Variant vData) { m_vItem = std::move(vData); }
    [[nodiscard]] virtual int32_t Interval() const { return m_state.interval; }
    // Raises 13652 when no system timer can be made and 13651 when the thread already
    // runs 100 timers; the timer is then stopped.
    virtual void SetInterval(int32_t iIntervalA);
    // Raises ThatTime at once, running or not.
    virtual void PulseTimer();
    [[nodiscard]] virtual std::u16string Tag() const { return m_sTag; }
    virtual void SetTag(std::u16string NewTag) { m_sTag = std::move(NewTag); }

    // The system timer of the last start, for the module's table.
    [[nodiscard]] uint32_t TimerId() const { return m_state.timerId; }

private:
    TimerState m_state;
    std::u16string m_sTag;
    ole::Variant m_vItem;
    ole::EventSource<tTimerEvents> m_events;
};

} // namespace hook
