#include "platform/ole/EventSource.h"

#include <algorithm>

namespace ole {

uint32_t EventSourceBase::Connect(Ref<Dispatch> sink) {
    if (!sink) return 0;
    return Add(Connection{0, {}, std::move(sink)});
}

EventSourceBase::~EventSourceBase() {
    // A raise still walking the list sees it empty; the sinks are released after that.
    Connections gone = std::move(*m_connections);
    m_connections->clear();
}

uint32_t EventSourceBase::Add(Connection connection) {
    connection.cookie = m_nextCookie++;
    if (m_nextCookie == 0) m_nextCookie = 1; // 0 never names a connection
    m_connections->push_back(std::move(connection));
    return m_connections->back().cookie;
}

bool EventSourceBase::Disconnect(uint32_t cookie) {
    Connections& list = *m_connections;
    auto it = std::find_if(list.begin(), list.end(), [&](const Connection& c) { return c.cookie == cookie; });
    if (it == list.end()) return false;
    Connection gone = std::move(*it); // released after the list is consistent again
    list.erase(it);
    return true;
}

bool EventSourceBase::IsConnected(const Connections& connections, uint32_t cookie) noexcept {
    return std::any_of(connections.begin(), connections.end(),
                       [&](const Connection& c) { return c.cookie == cookie; });
}

void EventSourceBase::InvokeLate(Dispatch& sink, const EventInfo& event, std::span<Variant> args) noexcept {
    ErrorInfo error;
    HRESULT hr = sink.Invoke(event.dispid, DISPATCH_METHOD, args, nullptr, &error);
    // A sink that has no handler for this event is simply not interested in it.
    if (FAILED(hr) && hr != DISP_E_MEMBERNOTFOUND) {
        try {
            ReportError(error.ToRuntimeError());
        } catch (...) {
            ReportCurrentException();
        }
    }
}

} // namespace ole
