/*
 * Binds Gadget's C++ members to names and DISPIDs and defines the members too long for the header.
 * Calls by DISPID find their slot in the table, and the event source of each Gadget is built from
 * the same table.
 */
#include "tests/platform/ole/Gadget.h"

#include "platform/ole/Binding.h"

#include <stdexcept>

namespace oletest {

using namespace ole;

// Created on the first call and shared by all gadgets. A property takes one entry per accessor,
// both under the same name and DISPID.
const MemberTable& Gadget::Table() {
    static const MemberTable table(
        u"TarnOleTest",
        {
            PropertyGet<&Gadget::GetValue>(u"Value", kValue),
            PropertyLet<&Gadget::PutValue>(u"Value", kValue),
            PropertyGet<&Gadget::GetName>(u"Name", kName),
            PropertyLet<&Gadget::PutName>(u"Name", kName),
            PropertyGet<&Gadget::GetChild>(u"Child", kChild),
            PropertySet<&Gadget::PutRefChild>(u"Child", kChild),
            Method<&Gadget::Add>(u"Add", kAdd, Param(u"amount"), Opt(u"times", 1)),
            Method<&Gadget::Swap>(u"Swap", kSwap, Param(u"a"), Param(u"b")),
            Method<&Gadget::Bump>(u"Bump", kBump, Param(u"counter")),
            Method<&Gadget::Scale>(u"Scale", kScale, Param(u"x"), Opt(u"factor", 2.0)),
            Method<&Gadget::Fail>(u"Fail", kFail, Param(u"number")),
            Method<&Gadget::Throw>(u"Throw", kThrow),
            Method<&Gadget::Echo>(u"Echo", kEcho, Opt(u"value")),
            Method<&Gadget::ValueOf>(u"ValueOf", kValueOf, Param(u"other")),
            Method<&Gadget::Close>(u"Close", kClose),
            PropertyGet<&Gadget::NewEnum>(u"NewEnum", DISPID_NEWENUM),
        },
        {
            Event<&__Gadget::Changed>(u"Changed", kChanged, Param(u"Value"), Param(u"Why")),
            Event<&__Gadget::Closed>(u"Closed", kClosed),
        });
    return table;
}

int32_t Gadget::Add(int32_t amount, int32_t times) {
    // A local carries the new value through the event; m_value changes only after the sinks have
    // had their say.
    int32_t value = m_value + amount * times;
    m_events.Raise<&__Gadget::Changed>(value, std::u16string(u"Add"));
    m_value = value;
    return m_value;
}

void Gadget::Fail(int32_t number) const {
    core::Raise(number, u"Gadget", u"Failed on purpose");
}

void Gadget::Throw() const {
    // Deliberately not a core::RuntimeError, to test how a call handles foreign exceptions.
    throw std::runtime_error("not a run-time error");
}

Ref<Enumerator> Gadget::NewEnum() const {
    // A snapshot: later changes of the value do not affect it, and a value of 0 or less gives an
    // empty list.
    std::vector<Variant> items;
    for (int32_t i = 1; i <= m_value; ++i)
        items.emplace_back(i);
    return MakeRef<Enumerator>(std::move(items));
}

} // namespace oletest
