/*
 * Decides from the caller's clock when drawn content is due: Drew marks it, and Presented clears
 * the marks and starts the next frame.
 */
#include "platform/user/FramePacer.h"

namespace user {

int64_t FramePacer::FrameMs(int refreshHz) {
    if (refreshHz <= 0) refreshHz = 60;
    // Rounds up: 75 Hz gives 1074 / 75 = 14 ms.
    return (1000 + refreshHz - 1) / refreshHz;
}

void FramePacer::Drew(bool finishedFrame) {
    m_pending = true;
    m_finished = m_finished || finishedFrame;
}

bool FramePacer::Due(int64_t now) const {
    return m_pending && now >= m_frameStart + m_frameMs;
}

std::optional<int64_t> FramePacer::ShowFinishedFrameAt() const {
    if (!m_finished) return std::nullopt;
    return m_frameStart + m_frameMs;
}

void FramePacer::Presented(int64_t now) {
    m_pending = m_finished = false;
    m_frameStart = now;
}

} // namespace user
