#pragma once
// When what windows drew while a program runs reaches the screen: at most once a frame;
// not before an operation (a message dispatched from the outermost loop) has had a frame
// to draw, so a clear and its refill never reach the screen apart; and a finished frame
// (a block copy onto a window, as double-buffered drawing ends a frame) is shown before
// the next one is copied over it, a frame after the one before. Pure rules on the
// caller's clock.
#include <cstdint>
#include <optional>

namespace user {

class FramePacer {
public:
    // The display's refresh rate gives the frame: 60 Hz, 17 ms (rounded up).
    [[nodiscard]] static int64_t FrameMs(int refreshHz);

    void SetFrameMs(int64_t ms) { m_frameMs = ms; }
    // An operation begins: what it draws in its first frame is shown together.
    void OperationStarted(int64_t now) { m_frameStart = now; }
    // Something was drawn; finishedFrame when it was a block copy onto a window.
    void Drew(bool finishedFrame);
    // There is something to show and its frame is over.
    [[nodiscard]] bool Due(int64_t now) const;
    // Before a block copy onto a window: when a finished frame waits, the time to show it.
    [[nodiscard]] std::optional<int64_t> ShowFinishedFrameAt() const;
    void Presented(int64_t now);

private:
    int64_t m_frameMs = 17;
    int64_t m_frameStart = INT64_MIN / 2;
    bool m_pending = false;
    bool m_finished = false;
};

} // namespace user
