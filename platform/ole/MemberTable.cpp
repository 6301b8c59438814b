/*
 * Answers lookups by linear search over the members and events given at construction. The pointers
 * returned point into the table's own vectors, so they must not outlive it.
 */
#include "platform/ole/MemberTable.h"

#include "platform/ole/TextCompare.h"

#include <cassert>

namespace ole {

namespace {

// Optional parameters come last, as the runtime fills in missing arguments from the end.
[[maybe_unused]] bool OptionalsLast(const std::vector<ParamInfo>& params) {
    bool seenOptional = false;
    for (const ParamInfo& p : params) {
        // Required, optional, required fails at the third parameter.
        if (seenOptional && !p.optional) return false;
        seenOptional |= p.optional;
    }
    return true;
}

} // namespace

MemberTable::MemberTable(std::u16string source, std::vector<MemberInfo> members,
                         std::vector<EventInfo> events)
    : m_source(std::move(source)), m_members(std::move(members)), m_events(std::move(events)) {
    // A debug-build check: with NDEBUG the assert vanishes and the loop does nothing.
    for ([[maybe_unused]] const MemberInfo& m : m_members)
        assert(m.thunk && OptionalsLast(m.params));
}

const MemberInfo* MemberTable::Find(DISPID id, uint16_t flags) const noexcept {
    for (const MemberInfo& m : m_members)
        if (m.dispid == id && (uint16_t(m.kind) & flags)) return &m;
    return nullptr;
}

DISPID MemberTable::IdOfName(std::u16string_view name) const noexcept {
    for (const MemberInfo& m : m_members)
        if (EqualsNoCase(m.name, name)) return m.dispid;
    return DISPID_UNKNOWN;
}

const EventInfo* MemberTable::FindEvent(const void* key) const noexcept {
    for (const EventInfo& e : m_events)
        if (e.key == key) return &e;
    return nullptr;
}

const EventInfo* MemberTable::FindEvent(DISPID id) const noexcept {
    for (const EventInfo& e : m_events)
        if (e.dispid == id) return &e;
    return nullptr;
}

} // namespace ole
