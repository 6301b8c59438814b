#pragma once
// The late-bound face of an object: GetIDsOfNames and Invoke, both driven by the class's
// member table. No input through Invoke can take the process down: every failure comes
// back as an HRESULT with an ErrorInfo (errors 438, 449, 450, 13, 6 at the boundary, or
// the number, source and description a member raised).
#include "platform/ole/Errors.h"
#include "platform/ole/MemberTable.h"
#include "platform/ole/Object.h"
#include "platform/ole/Variant.h"

#include <span>
#include <string_view>
#include <vector>

namespace ole {

class EventSourceBase;

class Dispatch : public Object {
public:
    // The class's member table; a plain Dispatch has no members.
    [[nodiscard]] virtual const MemberTable& Members() const;
    // Where sinks connect to the class's events; null for a class without events.
    [[nodiscard]] virtual EventSourceBase* Events() { return nullptr; }

    // Names are compared without regard to case; an unknown one gives DISPID_UNKNOWN.
    [[nodiscard]] virtual HRESULT GetIDsOfNames(std::u16string_view name, DISPID& id) const;
    // args in declaration order, the first parameter first; for a property put the value
    // comes last. A ByRef argument lets the member write back into the caller's Variant.
    virtual HRESULT Invoke(DISPID id, uint16_t flags, std::span<Variant> args, Variant* result,
                           ErrorInfo* error) noexcept;
};

// Invoke for C++ callers: a failure is thrown as core::RuntimeError; a null object is error 91.
Variant CallMember(Dispatch* object, DISPID id, uint16_t flags, std::vector<Variant> args = {});
Variant CallByName(Dispatch* object, std::u16string_view name, uint16_t flags,
                   std::vector<Variant> args = {});

} // namespace ole
