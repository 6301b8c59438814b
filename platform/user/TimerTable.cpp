/*
 * Keeps timers in a flat list keyed by window and id, with absolute due times. All times come from
 * the caller, so nothing here reads a clock. Pointers from Find and FirstDue point into the list
 * and must not be kept across Set or a kill.
 */
#include "platform/user/TimerTable.h"

#include "platform/user/User.h"

#include <algorithm>

namespace user {

UINT_PTR TimerTable::Set(HWND hwnd, UINT_PTR id, UINT intervalMs, TIMERPROC proc, int64_t nowMs) {
    UINT interval = std::clamp(intervalMs, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
    if (hwnd == 0 && !Find(0, id)) {
        // Ids count up and skip any still in use, so a fresh timer never takes a live id.
        do {
            id = m_nextId++;
            // Skips 0, which would read as failure.
            if (m_nextId == 0 || m_nextId > 0x7FFFFFFF) m_nextId = 1;
        } while (Find(0, id));
    }
    for (Timer& t : m_timers)
        if (t.hwnd == hwnd && t.id == id) {
            t = {hwnd, id, interval, proc, nowMs + interval};
            // A window timer with id 0 reports 1, since 0 means failure, but stays stored under 0.
            return hwnd ? (id ? id : 1) : id;
        }
    m_timers.push_back({hwnd, id, interval, proc, nowMs + interval});
    return hwnd ? (id ? id : 1) : id;
}

bool TimerTable::Kill(HWND hwnd, UINT_PTR id) {
    auto it = std::find_if(m_timers.begin(), m_timers.end(),
                           [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
    if (it == m_timers.end()) return false;
    m_timers.erase(it);
    return true;
}

void TimerTable::KillAllOf(HWND hwnd) {
    std::erase_if(m_timers, [hwnd](const Timer& t) { return t.hwnd == hwnd; });
}

void TimerTable::Reschedule(HWND hwnd, UINT_PTR id, int64_t nowMs) {
    // Adds whole intervals to keep the rhythm: due 100, interval 50 and now 230 give 250.
    for (Timer& t : m_timers)
        if (t.hwnd == hwnd && t.id == id && t.due <= nowMs)
            t.due += int64_t(t.interval) * ((nowMs - t.due) / t.interval + 1);
}

std::optional<int64_t> TimerTable::NextDue() const {
    std::optional<int64_t> next;
    for (const Timer& t : m_timers)
        if (!next || t.due < *next) next = t.due;
    return next;
}

const Timer* TimerTable::Find(HWND hwnd, UINT_PTR id) const {
    for (const Timer& t : m_timers)
        if (t.hwnd == hwnd && t.id == id) return &t;
    return nullptr;
}

} // namespace user
