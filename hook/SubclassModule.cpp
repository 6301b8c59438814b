#include "hook/SubclassModule.h"

#include "hook/DispatchWalk.h"
#include "hook/HookTypes.h"
#include "hook/Registration.h"
#include "platform/ole/Dispatch.h"
#include "platform/ole/Errors.h"
#include "platform/user/User.h"

namespace hook {

namespace {

LRESULT HookWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

ole::Dispatch* ClientObject(intptr_t client) {
    return reinterpret_cast<ole::Dispatch*>(client);
}

class UserPort final : public HookPort {
public:
    bool IsWindow(int32_t hwnd) override { return ::IsWindow(Handle(hwnd)) != 0; }
    bool IsOwnProcess(int32_t hwnd) override {
        DWORD processId = 0;
        GetWindowThreadProcessId(Handle(hwnd), &processId);
        return processId == GetCurrentProcessId();
    }
    intptr_t GetProp(int32_t hwnd, const std::string& name) override {
        return GetPropA(Handle(hwnd), name.c_str());
    }
    void SetProp(int32_t hwnd, const std::string& name, intptr_t value) override {
        SetPropA(Handle(hwnd), name.c_str(), value);
    }
    void RemoveProp(int32_t hwnd, const std::string& name) override {
        RemovePropA(Handle(hwnd), name.c_str());
    }
    int32_t HookProcedure() override { return WndProcToken(&HookWindowProc); }
    int32_t SetWindowProc(int32_t hwnd, int32_t proc) override {
        return SetWindowLongA(Handle(hwnd), GWL_WNDPROC, proc);
    }
    LResult CallWindowProc(int32_t proc, int32_t hwnd, int32_t msg, WParam wParam, LParam lParam) override {
        return CallWindowProcA(LONG_PTR{proc}, Handle(hwnd), static_cast<UINT>(msg), wParam, lParam);
    }

    void AddRefClient(intptr_t client) override { ClientObject(client)->AddRef(); }
    void ReleaseClient(intptr_t client) override { ClientObject(client)->Release(); }
    // A client's failure goes to the host's error hook and the walk goes on, so one
    // faulty client cannot keep the window's own procedure or the other clients from
    // their messages. A failing member reads as 0, its type's empty value.
    int32_t MsgResponse(intptr_t client) override {
        try {
            return ole::CallMember(ClientObject(client), tSubclsIds::kMsgResponse.id, DISPATCH_PROPERTYGET)
                .ToInt32();
        } catch (...) {
            ole::ReportCurrentException();
            return emrConsume;
        }
    }
    int32_t WindowProc(intptr_t client, int32_t hwnd, int32_t msg, int32_t wParam, int32_t lParam) override {
        try {
            return ole::CallMember(
                       ClientObject(client), tSubclsIds::kWindowProc.id, DISPATCH_METHOD,
                       {ole::Variant(hwnd), ole::Variant(msg), ole::Variant(wParam), ole::Variant(lParam)})
                .ToInt32();
        } catch (...) {
            ole::ReportCurrentException();
            return 0;
        }
    }

private:
    static HWND Handle(int32_t hwnd) { return static_cast<HWND>(hwnd); }
};

// Every hooked window's procedure. A window destroyed while still hooked gets its
// previous procedure back on its last message.
LRESULT HookWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    HookPort& port = PlatformPort();
    const LRESULT result =
        Dispatch(port, static_cast<int32_t>(hwnd), static_cast<int32_t>(msg), wParam, lParam);
    if (msg == WM_NCDESTROY) ReleaseWindow(port, static_cast<int32_t>(hwnd));
    return result;
}

} // namespace

HookPort& PlatformPort() {
    static UserPort port;
    return port;
}

} // namespace hook
