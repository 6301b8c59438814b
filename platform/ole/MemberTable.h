#pragma once
// The run-time description of a class's automation surface: its members (name, DISPID,
// kind, parameters, the C++ code that runs them) and its events. Invoke, GetIDsOfNames,
// the event raisers and the C entry point all read this table. platform/ole/decl/Table.h
// expands its entries from the interface's declaration, the one the typed C++ interface
// comes from, and Binding.h reads the types from that interface's signatures.
#include "platform/ole/MemberIds.h"
#include "platform/ole/Types.h"
#include "platform/ole/Variant.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ole {

class CallFrame;
class Dispatch;

struct ParamInfo {
    std::u16string name;
    VarType type = VarType::Variant;
    bool byRef = false;
    bool optional = false;
    Variant defaultValue = Variant::Missing(); // Missing: no declared default
};

using MemberThunk = Variant (*)(Dispatch& self, CallFrame& frame);

struct MemberInfo {
    std::u16string name;
    DISPID dispid = DISPID_UNKNOWN;
    MemberKind kind = MemberKind::Method;
    std::vector<ParamInfo> params; // for Let and Set the value is the last one
    VarType result = VarType::Empty;
    MemberThunk thunk = nullptr;
};

struct EventInfo {
    std::u16string name;
    DISPID dispid = DISPID_UNKNOWN;
    std::vector<ParamInfo> params;
    const void* key = nullptr; // identifies the typed sink member that receives the event
};

class MemberTable {
public:
    MemberTable() = default;
    // source names the library in errors a member raises without a source of its own.
    MemberTable(std::u16string source, std::vector<MemberInfo> members, std::vector<EventInfo> events = {});

    [[nodiscard]] const std::u16string& Source() const noexcept { return m_source; }
    [[nodiscard]] const std::vector<MemberInfo>& Members() const noexcept { return m_members; }
    [[nodiscard]] const std::vector<EventInfo>& Events() const noexcept { return m_events; }

    // The member with this DISPID whose kind is one of the flags, or null.
    [[nodiscard]] const MemberInfo* Find(DISPID id, uint16_t flags) const noexcept;
    [[nodiscard]] DISPID IdOfName(std::u16string_view name) const noexcept; // DISPID_UNKNOWN if none
    [[nodiscard]] const EventInfo* FindEvent(const void* key) const noexcept;
    [[nodiscard]] const EventInfo* FindEvent(DISPID id) const noexcept;

private:
    std::u16string m_source;
    std::vector<MemberInfo> m_members;
    std::vector<EventInfo> m_events;
};

} // namespace ole
