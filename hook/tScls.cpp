/*
 * Passes the service's calls on to the hook's free functions, together with the platform port and
 * the client's object address as a plain integer. The current message and the saved procedure are
 * read from the thread's own state, so the object itself keeps nothing between calls.
 */
#include "hook/tScls.h"

#include "hook/DispatchWalk.h"
#include "hook/HookErrors.h"
#include "hook/Registration.h"
#include "hook/SubclassModule.h"
#include "hook/tSubcls.h"
#include "platform/core/RuntimeError.h"
#include "platform/ole/Binding.h"

namespace hook {

namespace {

// A null reference passes the check and gives address 0, while an object lacking the client
// members raises before anything is registered.
intptr_t ClientAddress(const ole::Ref<ole::Dispatch>& iwp) {
    if (iwp && !tSubcls::IsClient(*iwp)) core::Raise(core::kErrTypeMismatch, ModuleName());
    return reinterpret_cast<intptr_t>(iwp.Get());
}

} // namespace

const ole::MemberTable& _tScls::Table() {
    using Self = _tScls;
    static const ole::MemberTable table(ModuleName(),
#define TARN_DECL "hook/tSclsDecl.h"
#include "platform/ole/decl/Table.h"
    );
    return table;
}

int32_t tScls::GetCurrentMessage() const {
    return ThisThread().currentMessage;
}

void tScls::StartListen(ole::Ref<ole::Dispatch>& iwp, int32_t hwnd, int32_t imsg) {
    hook::StartListen(PlatformPort(), ClientAddress(iwp), hwnd, imsg);
}

void tScls::StopListen(ole::Ref<ole::Dispatch>& iwp, int32_t hwnd, int32_t imsg) {
    // Skips the check StartListen makes, so a null reference simply passes 0.
    hook::StopListen(PlatformPort(), reinterpret_cast<intptr_t>(iwp.Get()), hwnd, imsg);
}

int32_t tScls::CallOldWindowProc(int32_t hwnd, int32_t imsg, int32_t wParam, int32_t lParam) {
    // The cast makes a wParam of -1 arrive as 4294967295 instead of a negative number.
    return static_cast<int32_t>(PlatformPort().CallWindowProc(ThisThread().savedProcedure, hwnd, imsg,
                                                              static_cast<uint32_t>(wParam), lParam));
}

} // namespace hook
