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

// _tTimer, expanded from tTimerDecl.h.
class _tTimer : public ole::Dispatch {
public:
    [[nodiscard]] static const ole::MemberTable& Table();
    [[nodiscard]] const ole::MemberTable& Members() const override { return Table(); }

#define TARN_DECL "hook/tTimerDecl.h"
#include "platform/ole/decl/Virtuals.h"
};

class tTimer final : public _tTimer {
public:
    tTimer();
    ~tTimer() override;

    [[nodiscard]] ole::EventSourceBase* Events() override { return &m_events; }
    [[nodiscard]] ole::EventSource<tTimerEvents>& TimerEvents() { return m_events; }

    // The system timer of the last start, for the module's table.
    [[nodiscard]] uint32_t TimerId() const { return m_state.timerId; }

#define TARN_DECL "hook/tTimerDecl.h"
#include "platform/ole/decl/Overrides.h"

private:
    TimerState m_state;
    std::u16string m_sTag;
    ole::Variant m_vItem;
    ole::EventSource<tTimerEvents> m_events{Table()};
};

} // namespace hook
