#pragma once
// What the hook's bookkeeping and its dispatch walk need from the window system and
// from the clients. The library's port calls the platform; tests use a fake, so the
// rules can be checked without windows.
#include <cstdint>
#include <string>

namespace hook {

using WParam = uintptr_t;
using LParam = intptr_t;
using LResult = intptr_t;

class HookPort {
public:
    virtual ~HookPort() = default;

    [[nodiscard]] virtual bool IsWindow(int32_t hwnd) = 0;
    [[nodiscard]] virtual bool IsOwnProcess(int32_t hwnd) = 0;

    // Window properties; an absent property reads as 0.
    [[nodiscard]] virtual intptr_t GetProp(int32_t hwnd, const std::string& name) = 0;
    virtual void SetProp(int32_t hwnd, const std::string& name, intptr_t value) = 0;
    virtual void RemoveProp(int32_t hwnd, const std::string& name) = 0;

    // The value that stands for the hook procedure in a window's procedure slot.
    [[nodiscard]] virtual int32_t HookProcedure() = 0;
    // Installs a procedure and returns the one it replaced, 0 on failure.
    virtual int32_t SetWindowProc(int32_t hwnd, int32_t proc) = 0;
    virtual LResult CallWindowProc(int32_t proc, int32_t hwnd, int32_t msg, WParam wParam, LParam lParam) = 0;

    // Clients are known by the address stored in the list; the list holds no reference,
    // the walk takes one around each call.
    virtual void AddRefClient(intptr_t client) = 0;
    virtual void ReleaseClient(intptr_t client) = 0;
    [[nodiscard]] virtual int32_t MsgResponse(intptr_t client) = 0;
    virtual int32_t WindowProc(intptr_t client, int32_t hwnd, int32_t msg, int32_t wParam,
                               int32_t lParam) = 0;
};

} // namespace hook
