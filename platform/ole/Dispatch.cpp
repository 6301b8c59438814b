/*
 * Turns a call by DISPID or name into a thunk call through the class's member table, and turns
 * whatever is thrown into an HRESULT with an ErrorInfo. CallByName resolves the name and passes on
 * to CallMember, which converts a failed Invoke back into an exception.
 */
#include "platform/ole/Dispatch.h"

#include "platform/ole/Binding.h"

namespace ole {

const MemberTable& Dispatch::Members() const {
    static const MemberTable none;
    return none;
}

HRESULT Dispatch::GetIDsOfNames(std::u16string_view name, DISPID& id) const {
    id = Members().IdOfName(name);
    return id == DISPID_UNKNOWN ? DISP_E_UNKNOWNNAME : S_OK;
}

HRESULT Dispatch::Invoke(DISPID id, uint16_t flags, std::span<Variant> args, Variant* result,
                         ErrorInfo* error) noexcept {
    // Stands in when the caller passes no ErrorInfo, so the paths below can write to info
    // regardless.
    ErrorInfo local;
    ErrorInfo& info = error ? *error : local;
    try {
        info = ErrorInfo();
        const MemberTable& table = Members();
        const MemberInfo* member = table.Find(id, flags);
        if (!member) {
            info = ErrorInfo::Boundary(DISP_E_MEMBERNOTFOUND, core::kErrNotSupported);
        } else if (args.size() > member->params.size()) {
            info = ErrorInfo::Boundary(DISP_E_BADPARAMCOUNT, kErrWrongArgumentCount,
                                       u"Wrong number of arguments or invalid property assignment");
        } else {
            CallFrame frame(*member, args);
            Variant value = member->thunk(*this, frame);
            if (result) *result = std::move(value);
            return S_OK;
        }
    } catch (const ArgumentError& e) {
        // The empty description makes Boundary use the standard message for the number, and the
        // index tells the caller which argument failed.
        info = ErrorInfo::Boundary(e.hr, e.number, {}, e.index);
    } catch (...) {
        info = CurrentExceptionInfo();
    }
    try {
        // Boundary errors arrive with no source and get the table's; a source set by the member is
        // kept.
        if (info.source.empty()) info.source = Members().Source();
    } catch (...) {
        // Without the source the error is still reported.
    }
    return info.hr;
}

Variant CallMember(Dispatch* object, DISPID id, uint16_t flags, std::vector<Variant> args) {
    if (!object) core::Raise(core::kErrObjectNotSet);
    Variant result;
    ErrorInfo error;
    if (FAILED(object->Invoke(id, flags, args, &result, &error))) throw error.ToRuntimeError();
    return result;
}

Variant CallByName(Dispatch* object, std::u16string_view name, uint16_t flags, std::vector<Variant> args) {
    if (!object) core::Raise(core::kErrObjectNotSet);
    DISPID id = DISPID_UNKNOWN;
    // The lookup ignores flags, so a name of the wrong kind passes here and fails later in Invoke.
    if (FAILED(object->GetIDsOfNames(name, id)))
        core::Raise(core::kErrNotSupported, object->Members().Source());
    return CallMember(object, id, flags, std::move(args));
}

} // namespace ole
