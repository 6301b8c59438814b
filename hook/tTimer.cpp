#include "hook/tTimer.h"

#include "hook/HookErrors.h"
#include "hook/HookTypes.h"
#include "hook/TimerModule.h"
#include "platform/ole/Binding.h"

namespace hook {

tTimer::tTimer() : m_events(Members()) {}

tTimer::~tTimer() {
    // A running timer is in a slot and so cannot be destroyed, except when the thread's
    // table lets go at the thread's end; either way there is nothing left to remove.
    m_state.interval = 0;
}

const ole::MemberTable& tTimer::Members() const {
    static const ole::MemberTable table(
        ModuleName(),
        {
            ole::PropertyGet<&tTimer::Item>(u"Item", kDispItem),
            ole::PropertyLet<&tTimer::SetItem>(u"Item", kDispItem, ole::Param(u"vData")),
            ole::PropertySet<&tTimer::SetItemRef>(u"Item", kDispItem, ole::Param(u"vData")),
            ole::PropertyGet<&tTimer::Interval>(u"Interval", kDispInterval),
            ole::PropertyLet<&tTimer::SetInterval>(u"Interval", kDispInterval, ole::Param(u"iIntervalA")),
            ole::Method<&tTimer::PulseTimer>(u"PulseTimer", kDispPulseTimer),
            ole::PropertyGet<&tTimer::Tag>(u"Tag", kDispTag),
            ole::PropertyLet<&tTimer::SetTag>(u"Tag", kDispTag, ole::Param(u"NewTag")),
        },
        {
            ole::Event<&tTimerEvents::ThatTime>(u"ThatTime", kDispThatTime),
        });
    return table;
}

void tTimer::SetInterval(int32_t iIntervalA) {
    hook::SetInterval(m_state, ole::Ref<tTimer>(this), iIntervalA, ThreadTimers(), PlatformTimers());
}

void tTimer::PulseTimer() {
    // A handler may drop the owner's last reference.
    ole::Ref<tTimer> keepAlive(this);
    m_events.Raise<&tTimerEvents::ThatTime>();
}

} // namespace hook
