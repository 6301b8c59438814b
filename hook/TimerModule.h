#pragma once
// MTimer: the calling thread's timer table and the windowless system timers whose one
// callback turns a tick into the ThatTime event of the timer filed under its id.
#include "hook/IntervalRule.h"
#include "hook/TimerSlots.h"
#include "platform/ole/Object.h"

namespace hook {

class tTimer;
using TimerTable = TimerSlots<ole::Ref<tTimer>>;

// The calling thread's table; at the thread's end its running timers are killed and let go.
[[nodiscard]] TimerTable& ThreadTimers();
// SetTimer / KillTimer without a window, calling back into this module.
[[nodiscard]] SystemTimers& PlatformTimers();

} // namespace hook
