/*
 * The do-nothing client of the hook, along with the test that decides whether some other object
 * can serve as one.
 */
#include "hook/tSubcls.h"

#include "hook/HookErrors.h"

namespace hook {

const ole::MemberTable& tSubcls::Members() const {
    static const ole::MemberTable table = ClientTable(ModuleName());
    return table;
}

EMsgResponse tSubcls::GetMsgResponse() const {
    return m_eMsgResponse;
}

void tSubcls::PutMsgResponse(EMsgResponse value) {
    m_eMsgResponse = value;
}

ole::Variant tSubcls::WindowProc(int32_t, int32_t, int32_t, int32_t) {
    return {};
}

// Looks members up by DISPID and call kind, so their names don't matter and a client without the
// MsgResponse let still passes.
bool tSubcls::IsClient(const ole::Dispatch& object) {
    const ole::MemberTable& members = object.Members();
    return members.Find(tSubclsIds::kMsgResponse.id, DISPATCH_PROPERTYGET) &&
           members.Find(tSubclsIds::kWindowProc.id, DISPATCH_METHOD);
}

} // namespace hook
