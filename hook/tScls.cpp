#include "hook/tScls.h"

#include "hook/DispatchWalk.h"
#include "hook/HookErrors.h"
#include "hook/HookTypes.h"
#include "hook/Registration.h"
#include "hook/SubclassModule.h"
#include "hook/tSubcls.h"
#include "platform/core/RuntimeError.h"
#include "platform/ole/Binding.h"

namespace hook {

namespace {

intptr_t ClientAddress(const ole::Ref<ole::Dispatch>& iwp) {
    if (iwp && !tSubcls::IsClient(*iwp)) core::Raise(core::kErrTypeMismatch, ModuleName());
    return reinterpret_cast<intptr_t>(iwp.Get());
}

} // namespace

const ole::MemberTable& tScls::Members() const {
    static const ole::MemberTable table(
        ModuleName(),
        {
            ole::PropertyGet<&tScls::CurrentMessage>(u"CurrentMessage", kDispCurrentMessage),
            ole::Method<&tScls::StartListen>(u"StartListen", kDispStartListen, ole::Param(u"iwp"),
                                             ole::Param(u"hwnd"), ole::Param(u"imsg")),
            ole::Method<&tScls::StopListen>(u"StopListen", kDispStopListen, ole::Param(u"iwp"),
                                            ole::Param(u"hwnd"), ole::Param(u"imsg")),
            ole::Method<&tScls::CallOldWindowProc>(u"CallOldWindowProc", kDispCallOldWindowProc,
                                                   ole::Param(u"hwnd"), ole::Param(u"imsg"),
                                                   ole::Param(u"wParam"), ole::Param(u"lParam")),
        });
    return table;
}

int32_t tScls::CurrentMessage() const {
    return ThisThread().currentMessage;
}

void tScls::StartListen(ole::Ref<ole::Dispatch>& iwp, int32_t hwnd, int32_t imsg) {
    hook::StartListen(PlatformPort(), ClientAddress(iwp), hwnd, imsg);
}

void tScls::StopListen(ole::Ref<ole::Dispatch>& iwp, int32_t hwnd, int32_t imsg) {
    hook::StopListen(PlatformPort(), reinterpret_cast<intptr_t>(iwp.Get()), hwnd, imsg);
}

int32_t tScls::CallOldWindowProc(int32_t hwnd, int32_t imsg, int32_t wParam, int32_t lParam) {
    return static_cast<int32_t>(PlatformPort().CallWindowProc(ThisThread().savedProcedure, hwnd, imsg,
                                                              static_cast<uint32_t>(wParam), lParam));
}

} // namespace hook
