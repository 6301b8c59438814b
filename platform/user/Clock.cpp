/*
 * Measures time in milliseconds from a clock's construction and waits for deadlines on that same
 * scale. CurrentClock hands out the installed clock or its own monotonic fallback, whose zero is
 * the first call to CurrentClock.
 */
#include "platform/user/Clock.h"

#include <chrono>
#include <thread>

namespace user {

namespace {

int64_t SteadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

Clock* g_installed = nullptr;

} // namespace

MonotonicClock::MonotonicClock() : m_startNs(SteadyNs()) {}

int64_t MonotonicClock::NowMs() const {
    return (SteadyNs() - m_startNs) / 1000000;
}

void MonotonicClock::WaitUntil(int64_t deadlineMs) {
    int64_t left = deadlineMs - NowMs();
    if (left > 0) std::this_thread::sleep_for(std::chrono::milliseconds(left));
}

void VirtualClock::WaitUntil(int64_t deadlineMs) {
    // Time moves forward only: at 100, a wait until 250 sets 250, while a wait until 80 leaves
    // 100.
    if (deadlineMs > m_nowMs) m_nowMs = deadlineMs;
}

Clock& CurrentClock() {
    static MonotonicClock monotonic;
    return g_installed ? *g_installed : monotonic;
}

void SetClock(Clock* clock) {
    g_installed = clock;
}

} // namespace user
