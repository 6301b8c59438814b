#pragma once
// Timers as due times on the clock. A tick is made on demand when the loop has nothing
// else to do, and taking it moves the timer to its next due time past now, so a slow
// handler finds at most one tick waiting however many intervals went by.
#include "platform/user/UserDefs.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace user {

struct Timer {
    HWND hwnd = 0;
    UINT_PTR id = 0;
    UINT interval = 0;
    TIMERPROC proc = nullptr;
    int64_t due = 0;
};

class TimerTable {
public:
    // SetTimer's rules: window-less timers get a new id unless `id` names one of them;
    // the interval is clamped to USER_TIMER_MINIMUM..USER_TIMER_MAXIMUM; setting an
    // existing timer replaces it and restarts its interval. Returns the id, 0 on failure.
    UINT_PTR Set(HWND hwnd, UINT_PTR id, UINT intervalMs, TIMERPROC proc, int64_t nowMs);
    bool Kill(HWND hwnd, UINT_PTR id);
    void KillAllOf(HWND hwnd);

    // The earliest timer due at nowMs among those `accept` lets through.
    template <class Accept> [[nodiscard]] const Timer* FirstDue(int64_t nowMs, Accept&& accept) const {
        const Timer* best = nullptr;
        for (const Timer& t : m_timers)
            if (t.due <= nowMs && accept(t) && (!best || t.due < best->due)) best = &t;
        return best;
    }
    // Moves a timer to its first due time after nowMs.
    void Reschedule(HWND hwnd, UINT_PTR id, int64_t nowMs);
    [[nodiscard]] std::optional<int64_t> NextDue() const;
    [[nodiscard]] const Timer* Find(HWND hwnd, UINT_PTR id) const;
    [[nodiscard]] size_t Count() const { return m_timers.size(); }

private:
    std::vector<Timer> m_timers;
    UINT_PTR m_nextId = 1;
};

} // namespace user
