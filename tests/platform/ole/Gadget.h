#pragma once
// A small automation class with one member of each shape, used by the tests of the
// runtime both in-process and from the test library through the class registry.
#include "platform/ole/Dispatch.h"
#include "platform/ole/Enumerator.h"
#include "platform/ole/EventSource.h"

#include <string>

namespace oletest {

// The typed sink of Gadget's events.
class __Gadget : public ole::Object {
public:
    virtual void Changed(int32_t& Value, const std::u16string& Why) = 0;
    virtual void Closed() = 0;
};

class Gadget : public ole::Dispatch {
public:
    [[nodiscard]] int32_t GetValue() const { return m_value; }
    void PutValue(int32_t value) { m_value = value; }
    [[nodiscard]] std::u16string GetName() const { return m_name; }
    void PutName(const std::u16string& name) { m_name = name; }
    [[nodiscard]] ole::Ref<ole::Dispatch> GetChild() const { return m_child; }
    void PutRefChild(ole::Ref<ole::Dispatch> child) { m_child = std::move(child); }
    // Value += amount * times, announced by Changed, whose handlers may change the new value.
    int32_t Add(int32_t amount, int32_t times);
    void Swap(ole::Variant& a, ole::Variant& b) { std::swap(a, b); }
    void Bump(int16_t& counter) { ++counter; }
    [[nodiscard]] double Scale(double x, float factor) const { return x * factor; }
    void Fail(int32_t number) const;
    void Throw() const;
    [[nodiscard]] ole::Variant Echo(const ole::Variant& value) const { return value; }
    [[nodiscard]] int32_t ValueOf(ole::Ref<Gadget> other) const { return other ? other->m_value : -1; }
    [[nodiscard]] ole::Ref<ole::Enumerator> NewEnum() const; // 1 .. Value
    void Close() { m_events.Raise<&__Gadget::Closed>(); }

    [[nodiscard]] static const ole::MemberTable& Table();
    [[nodiscard]] const ole::MemberTable& Members() const override { return Table(); }
    [[nodiscard]] ole::EventSourceBase* Events() override { return &m_events; }
    [[nodiscard]] ole::EventSource<__Gadget>& Sinks() { return m_events; }

private:
    int32_t m_value = 0;
    std::u16string m_name;
    ole::Ref<ole::Dispatch> m_child;
    ole::EventSource<__Gadget> m_events{Table()};
};

enum GadgetDispid : DISPID {
    kValue = 1,
    kName,
    kChild,
    kAdd,
    kSwap,
    kBump,
    kScale,
    kFail,
    kThrow,
    kEcho,
    kValueOf,
    kClose,
};
enum GadgetEvent : DISPID { kChanged = 1, kClosed = 2 };

} // namespace oletest
