#include "hook/tSubcls.h"

#include "hook/HookErrors.h"
#include "platform/ole/Binding.h"

namespace hook {

const ole::MemberTable& tSubcls::Members() const {
    static const ole::MemberTable table(
        ModuleName(),
        {
            ole::PropertyGet<&tSubcls::MsgResponse>(u"MsgResponse", kDispMsgResponse),
            ole::PropertyLet<&tSubcls::SetMsgResponse>(u"MsgResponse", kDispMsgResponse, ole::Param(u"RHS")),
            ole::Method<&tSubcls::WindowProc>(u"WindowProc", kDispWindowProc, ole::Param(u"hwnd"),
                                              ole::Param(u"imsg"), ole::Param(u"wParam"),
                                              ole::Param(u"lParam")),
        });
    return table;
}

ole::Variant tSubcls::WindowProc(int32_t, int32_t, int32_t, int32_t) {
    return {};
}

bool tSubcls::IsClient(const ole::Dispatch& object) {
    const ole::MemberTable& members = object.Members();
    return members.Find(kDispMsgResponse, DISPATCH_PROPERTYGET) &&
           members.Find(kDispWindowProc, DISPATCH_METHOD);
}

} // namespace hook
