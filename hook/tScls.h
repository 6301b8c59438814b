#pragma once
// The hook's service object, application-global: one instance per thread, reached
// without creating one, holding no state of its own. Everything it does is kept in the
// hooked windows' property lists and in the thread's current-dispatch values.
#include "platform/ole/Dispatch.h"

#include <cstdint>

namespace hook {

class tScls : public ole::Dispatch {
public:
    [[nodiscard]] const ole::MemberTable& Members() const override;

    // _tScls, in slot order.
    [[nodiscard]] virtual int32_t CurrentMessage() const;
    // iwp must answer the members of _tSubcls (error 13 otherwise); Nothing registers an
    // empty position, for which the window's previous procedure runs.
    virtual void StartListen(ole::Ref<ole::Dispatch>& iwp, int32_t hwnd, int32_t imsg);
    virtual void StopListen(ole::Ref<ole::Dispatch>& iwp, int32_t hwnd, int32_t imsg);
    // The procedure is the one saved for the window this thread dispatched last,
    // whatever hwnd is passed; 0 before any dispatch.
    virtual int32_t CallOldWindowProc(int32_t hwnd, int32_t imsg, int32_t wParam, int32_t lParam);
};

} // namespace hook
