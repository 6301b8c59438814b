#pragma once
// Setting a timer's interval: the same value does not restart it, zero or a negative
// value stops it, a new value restarts it with a new system timer in the lowest free slot.
#include "hook/HookErrors.h"
#include "hook/TimerSlots.h"

#include <cstdint>
#include <optional>

namespace hook {

// The windowless system timers the rule creates and kills.
class SystemTimers {
public:
    virtual ~SystemTimers() = default;
    // A new timer calling back every interval, its nonzero id, or 0 on failure.
    [[nodiscard]] virtual uint32_t Create(int32_t interval) = 0;
    virtual void Kill(uint32_t timerId) = 0;
};

struct TimerState {
    int32_t interval = 0; // 0 when stopped, never negative
    uint32_t timerId = 0; // the running system timer; the last one after a stop
};

// Kills the system timer and empties the timer's slot; a timer in no slot is left alone.
template <class TimerRef>
void RemoveTimer(const TimerState& state, TimerSlots<TimerRef>& slots, SystemTimers& system) {
    if (!slots.SlotOf(state.timerId)) return;
    system.Kill(state.timerId);
    (void)slots.Take(state.timerId);
}

// self is a counted reference to the timer whose state this is; the table keeps it
// while the timer runs. Raises 13652 when no system timer can be made and 13651 when
// every slot is filled; either way the timer is left stopped.
template <class TimerRef>
void SetInterval(TimerState& state, const TimerRef& self, int32_t value, TimerSlots<TimerRef>& slots,
                 SystemTimers& system) {
    if (value <= 0) {
        if (state.interval > 0) {
            state.interval = 0;
            RemoveTimer(state, slots, system);
        }
        return;
    }
    if (value == state.interval) return;
    if (state.interval != 0) RemoveTimer(state, slots, system);
    state.interval = value;
    state.timerId = system.Create(value);
    if (state.timerId == 0) {
        state.interval = 0;
        RaiseHookError(kErrCantCreateTimer);
    }
    if (slots.Put(state.timerId, self) == 0) {
        // Nothing may tick that no slot knows.
        system.Kill(state.timerId);
        state.timerId = 0;
        state.interval = 0;
        RaiseHookError(kErrTooManyTimers);
    }
}

} // namespace hook
