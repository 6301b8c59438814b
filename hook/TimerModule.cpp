#include "hook/TimerModule.h"

#include "hook/tTimer.h"
#include "platform/user/User.h"

namespace hook {

namespace {

void TimerProc(HWND, UINT, UINT_PTR timerId, DWORD);

class ThreadTable {
public:
    ThreadTable() = default;
    ThreadTable(const ThreadTable&) = delete;
    ThreadTable& operator=(const ThreadTable&) = delete;
    // Kills the timers still running and only then lets them go, so no tick can reach
    // a timer on its way out.
    ~ThreadTable() {
        auto running = table.TakeAll();
        for (const auto& [timerId, timer] : running)
            KillTimer(0, timerId);
    }

    TimerTable table;
};

ThreadTable& ThisThreadTable() {
    thread_local ThreadTable threadTable;
    return threadTable;
}

class WindowlessTimers final : public SystemTimers {
public:
    uint32_t Create(int32_t interval) override {
        return static_cast<uint32_t>(SetTimer(0, 0, static_cast<UINT>(interval), &TimerProc));
    }
    void Kill(uint32_t timerId) override { KillTimer(0, timerId); }
};

// The one callback of every timer of the module: only the id is used.
void TimerProc(HWND, UINT, UINT_PTR timerId, DWORD) {
    // A copy of the reference, since the handler may stop the timer and empty its slot.
    if (auto timer = ThreadTimers().Lookup(static_cast<uint32_t>(timerId))) (*timer)->PulseTimer();
}

} // namespace

TimerTable& ThreadTimers() {
    return ThisThreadTable().table;
}

SystemTimers& PlatformTimers() {
    static WindowlessTimers timers;
    return timers;
}

} // namespace hook
