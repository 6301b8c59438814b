#pragma once
// An interface as a late-bound caller sees it, with none of its C++ types: each slot's
// name, DISPID and kind, and each event's name and DISPID. The ids structs that
// platform/ole/decl/Ids.h expands from an interface's declaration are made of these, so
// a host that links nothing but the platform calls by the same identifiers.
#include "platform/ole/Types.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace ole {

enum class MemberKind : uint16_t {
    Method = DISPATCH_METHOD,
    Get = DISPATCH_PROPERTYGET,
    Let = DISPATCH_PROPERTYPUT,
    Set = DISPATCH_PROPERTYPUTREF,
};

// A member or an event by the name and DISPID a caller uses.
struct MemberId {
    std::u16string_view name;
    DISPID id = DISPID_UNKNOWN;
};

// One slot of an interface: a method, or one of a property's get, let and set.
struct SlotId {
    std::u16string_view name;
    DISPID id = DISPID_UNKNOWN;
    MemberKind kind = MemberKind::Method;
};

namespace detail {

// Declared names are identifiers, so folding ASCII is the runtime's comparison for them.
constexpr bool SameName(std::u16string_view a, std::u16string_view b) {
    auto fold = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c; };
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (fold(a[i]) != fold(b[i])) return false;
    return true;
}

} // namespace detail

// One name is one member: its slots share a DISPID and differ in kind, a method has no
// other slot, and no other name has that DISPID. Names compare as GetIDsOfNames compares them.
consteval bool Coherent(std::span<const SlotId> slots) {
    for (size_t i = 0; i < slots.size(); ++i)
        for (size_t j = i + 1; j < slots.size(); ++j) {
            const SlotId &a = slots[i], &b = slots[j];
            const bool sameName = detail::SameName(a.name, b.name);
            if (sameName != (a.id == b.id)) return false;
            if (sameName &&
                (a.kind == b.kind || a.kind == MemberKind::Method || b.kind == MemberKind::Method))
                return false;
        }
    return true;
}

// Each event has a name and a DISPID of its own.
consteval bool Coherent(std::span<const MemberId> events) {
    for (size_t i = 0; i < events.size(); ++i)
        for (size_t j = i + 1; j < events.size(); ++j)
            if (detail::SameName(events[i].name, events[j].name) || events[i].id == events[j].id)
                return false;
    return true;
}

} // namespace ole
