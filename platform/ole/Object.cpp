/*
 * Counts references and live objects atomically; an object starts at zero references and deletes
 * itself when the last is released.
 */
#include "platform/ole/Object.h"

namespace ole {

namespace {
std::atomic<int64_t> g_live{0};
}

Object::Object() noexcept {
    g_live.fetch_add(1, std::memory_order_relaxed);
}

Object::~Object() {
    g_live.fetch_sub(1, std::memory_order_relaxed);
}

void Object::Release() const noexcept {
    // Acquire-release ordering lets the deleting thread see writes made before other threads'
    // releases.
    if (m_refs.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

int64_t Object::LiveCount() noexcept {
    return g_live.load(std::memory_order_relaxed);
}

} // namespace ole
