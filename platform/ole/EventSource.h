#pragma once
// The connection point of a class's events. Sinks connect and get a cookie back:
// typed sinks (a C++ interface Sink with one virtual member per event) or late-bound
// ones (a Dispatch that receives the event's DISPID and its arguments). Raise<&Sink::E>
// calls every sink connected when the raise began and still connected when its turn
// comes, so a sink may disconnect itself or others from inside a handler. By-reference
// arguments a late-bound sink changes are read back into the raiser's variables. A
// failing sink is reported to the error hook and the remaining sinks still run; a
// late-bound sink without a member for the event is left out quietly.
#include "platform/ole/Binding.h"
#include "platform/ole/Dispatch.h"
#include "platform/ole/Errors.h"
#include "platform/ole/MemberTable.h"

#include <cassert>
#include <cstdint>
#include <memory>
#include <vector>

namespace ole {

class EventSourceBase {
public:
    // table is the source class's member table, which declares the events.
    explicit EventSourceBase(const MemberTable& table) : m_table(&table) {}
    virtual ~EventSourceBase();
    EventSourceBase(const EventSourceBase&) = delete;
    EventSourceBase& operator=(const EventSourceBase&) = delete;

    // 0 (no connection) for a null sink.
    [[nodiscard]] uint32_t Connect(Ref<Dispatch> sink);
    // False for a cookie that is not connected.
    bool Disconnect(uint32_t cookie);
    [[nodiscard]] size_t ConnectionCount() const noexcept { return m_connections->size(); }
    [[nodiscard]] const MemberTable& Table() const noexcept { return *m_table; }

protected:
    struct Connection {
        uint32_t cookie = 0;
        Ref<Object> typed;
        Ref<Dispatch> late;
    };
    using Connections = std::vector<Connection>;

    uint32_t Add(Connection connection);
    // The list outlives the source while a raise walks it: a sink may release the source's last reference.
    [[nodiscard]] std::shared_ptr<const Connections> Live() const noexcept { return m_connections; }
    [[nodiscard]] static bool IsConnected(const Connections& connections, uint32_t cookie) noexcept;
    // Calls one late-bound sink; failures go to the error hook.
    static void InvokeLate(Dispatch& sink, const EventInfo& event, std::span<Variant> args) noexcept;

private:
    const MemberTable* m_table;
    std::shared_ptr<Connections> m_connections = std::make_shared<Connections>();
    uint32_t m_nextCookie = 1;
};

template <class Sink> class EventSource : public EventSourceBase {
public:
    using EventSourceBase::Connect;
    using EventSourceBase::EventSourceBase;

    [[nodiscard]] uint32_t Connect(Ref<Sink> sink) {
        if (!sink) return 0;
        return Add(Connection{0, Ref<Object>(std::move(sink)), {}});
    }

    template <auto Fn, class... A> void Raise(A&&... args) {
        static_assert(std::is_same_v<typename MemberTraits<decltype(Fn)>::Class, Sink>,
                      "an event of this sink");
        const EventInfo* event = Table().FindEvent(EventKey<Fn>());
        assert(event && "the event is declared in the source's member table");
        std::shared_ptr<const Connections> live = Live();
        for (const Connection& c : Connections(*live)) {
            if (!IsConnected(*live, c.cookie)) continue;
            try {
                if (c.typed)
                    (static_cast<Sink&>(*c.typed).*Fn)(args...);
                else if (event)
                    RaiseLate<Fn>(*c.late, *event, std::make_index_sequence<sizeof...(A)>{}, args...);
            } catch (...) {
                ReportCurrentException();
            }
        }
    }

private:
    template <auto Fn, size_t... I, class... A>
    static void RaiseLate(Dispatch& sink, const EventInfo& event, std::index_sequence<I...>, A&... args) {
        using Params = typename MemberTraits<decltype(Fn)>::Args;
        std::array<Variant, sizeof...(A)> values{
            ArgTraits<Stored<std::tuple_element_t<I, Params>>>::To(args)...};
        std::array<Variant, sizeof...(A)> passed{
            (event.params[I].byRef ? Variant::ByRef(values[I]) : values[I])...};
        InvokeLate(sink, event, passed);
        (ReadBack<std::tuple_element_t<I, Params>>(args, values[I]), ...);
    }

    // A value the handler left that does not fit the parameter is reported; the raiser keeps its own.
    template <class P, class A> static void ReadBack(A& target, const Variant& value) {
        if constexpr (kIsByRef<P> && !std::is_const_v<A>) {
            try {
                target = ArgTraits<Stored<P>>::From(value);
            } catch (...) {
                ReportCurrentException();
            }
        }
    }
};

} // namespace ole
