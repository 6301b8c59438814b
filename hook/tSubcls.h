#pragma once
// The hook's client interface, _tSubcls, and the library's own class of that name,
// which does nothing: MsgResponse is a stored value and WindowProc returns Empty.
// Clients elsewhere implement the same members under the DISPIDs of HookTypes.h.
#include "hook/HookTypes.h"
#include "platform/ole/Dispatch.h"

#include <cstdint>

namespace hook {

class tSubcls : public ole::Dispatch {
public:
    [[nodiscard]] const ole::MemberTable& Members() const override;

    [[nodiscard]] virtual EMsgResponse MsgResponse() const { return m_eMsgResponse; }
    virtual void SetMsgResponse(EMsgResponse response) { m_eMsgResponse = response; }
    virtual ole::Variant WindowProc(int32_t hwnd, int32_t imsg, int32_t wParam, int32_t lParam);

    // Whether an object answers the members the hook calls on a client.
    [[nodiscard]] static bool IsClient(const ole::Dispatch& object);

private:
    EMsgResponse m_eMsgResponse = emrConsume;
};

} // namespace hook
