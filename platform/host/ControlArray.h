#pragma once
// A control array: members of one name told apart by their Index. Handlers set on the
// array receive the member's index first and reach every member, present and later.
//   lbl4.On(&Label::Click, [&](int16_t index) { ... });
#include "platform/core/RuntimeError.h"
#include "platform/host/Control.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace host {

class Container;
struct TwipsRect;

class ControlArrayBase {
public:
    virtual ~ControlArrayBase() = default;
    [[nodiscard]] const std::u16string& Name() const { return m_name; }

protected:
    explicit ControlArrayBase(std::u16string name) : m_name(std::move(name)) {}
    std::u16string m_name;
};

// Error 340 for an index the array does not hold, 360 for loading one twice.
[[noreturn]] void RaiseNoSuchMember(const std::u16string& name, int16_t index);
[[noreturn]] void RaiseAlreadyLoaded(const std::u16string& name, int16_t index);

template <class T> class ControlArray : public ControlArrayBase {
public:
    ControlArray(Container& container, std::u16string name)
        : ControlArrayBase(std::move(name)), m_container(container) {}

    template <class... A> T& Load(int16_t index, const TwipsRect& rect, A&&... args);
    void Unload(int16_t index);

    [[nodiscard]] T& operator()(int16_t index) const {
        auto found = m_members.find(index);
        if (found == m_members.end()) RaiseNoSuchMember(m_name, index);
        return *found->second;
    }
    [[nodiscard]] bool Contains(int16_t index) const { return m_members.count(index) != 0; }
    [[nodiscard]] size_t Count() const { return m_members.size(); }
    [[nodiscard]] int16_t LBound() const { return m_members.empty() ? 0 : m_members.begin()->first; }
    [[nodiscard]] int16_t UBound() const { return m_members.empty() ? -1 : m_members.rbegin()->first; }
    template <class F> void ForEach(F&& visit) const {
        for (auto& [index, member] : m_members)
            visit(index, *member);
    }

    // Sets one event slot of every member to handler(index, the event's arguments...).
    template <class C, class... A, class F> void On(std::function<void(A...)> C::*slot, F handler) {
        static_assert(std::is_base_of_v<C, T>, "the slot belongs to the members' class");
        auto bind = [slot, handler](int16_t index, T& member) {
            member.*slot = [handler, index](A... args) { handler(index, std::forward<A>(args)...); };
        };
        for (auto& [index, member] : m_members)
            bind(index, *member);
        m_binders.push_back(bind);
    }

private:
    Container& m_container;
    std::map<int16_t, T*> m_members;
    std::vector<std::function<void(int16_t, T&)>> m_binders;
};

} // namespace host
