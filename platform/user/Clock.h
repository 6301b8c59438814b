#pragma once
// Where the window services read the time: a monotonic clock for programs, and a
// virtual clock for tests that moves only when a test advances it or the loop waits on
// it, so timer schedules on it are exact.
#include <cstdint>

namespace user {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since the clock started.
    [[nodiscard]] virtual int64_t NowMs() const = 0;
    // Called when the loop has nothing to do until deadlineMs.
    virtual void WaitUntil(int64_t deadlineMs) = 0;
    [[nodiscard]] virtual bool IsVirtual() const = 0;
};

class MonotonicClock final : public Clock {
public:
    MonotonicClock();
    [[nodiscard]] int64_t NowMs() const override;
    void WaitUntil(int64_t deadlineMs) override;
    [[nodiscard]] bool IsVirtual() const override { return false; }

private:
    int64_t m_startNs;
};

class VirtualClock final : public Clock {
public:
    [[nodiscard]] int64_t NowMs() const override { return m_nowMs; }
    // A waiting loop jumps straight to its deadline.
    void WaitUntil(int64_t deadlineMs) override;
    [[nodiscard]] bool IsVirtual() const override { return true; }
    // Moves time on; nothing runs until the loop is pumped.
    void Advance(int64_t ms) { m_nowMs += ms; }

private:
    int64_t m_nowMs = 0;
};

// The clock in use (a MonotonicClock unless a test installed another).
[[nodiscard]] Clock& CurrentClock();
// Installs a clock the caller keeps alive; nullptr goes back to the monotonic clock.
void SetClock(Clock* clock);

} // namespace user
