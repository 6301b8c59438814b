#include "hook/tTimer.h"

#include "hook/HookErrors.h"
#include "hook/TimerModule.h"
#include "platform/ole/Binding.h"

namespace hook {

const ole::MemberTable& _tTimer::Table() {
    using Self = _tTimer;
    using Sink = tTimerEvents;
    static const ole::MemberTable table(ModuleName(),
#define TARN_DECL "hook/tTimerDecl.h"
#include "platform/ole/decl/Table.h"
    );
    return table;
}

tTimer::tTimer() = default;

tTimer::~tTimer() {
    // A running timer is in a slot and so cannot be destroyed, except when the thread's
    // table lets go at the thread's end; either way there is nothing left to remove.
    m_state.interval = 0;
}

ole::Variant tTimer::GetItem() const {
    return m_vItem;
}

void tTimer::PutItem(ole::Variant value) {
    m_vItem = std::move(value);
}

void tTimer::PutRefItem(ole::Variant value) {
    m_vItem = std::move(value);
}

int32_t tTimer::GetInterval() const {
    return m_state.interval;
}

void tTimer::PutInterval(int32_t value) {
    SetInterval(m_state, ole::Ref<tTimer>(this), value, ThreadTimers(), PlatformTimers());
}

void tTimer::PulseTimer() {
    // A handler may drop the owner's last reference.
    ole::Ref<tTimer> keepAlive(this);
    m_events.Raise<&tTimerEvents::ThatTime>();
}

std::u16string tTimer::GetTag() const {
    return m_sTag;
}

void tTimer::PutTag(std::u16string value) {
    m_sTag = std::move(value);
}

} // namespace hook
