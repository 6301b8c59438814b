#pragma once
// The bridge from a window to the C++ object behind it: every window the host makes
// carries its object in GWL_USERDATA, and one window procedure hands each message to
// the object's HandleMessage. The object outlives its window: destroying the object
// destroys the window first.
#include "platform/user/User.h"

#include <string>

namespace host {

class HostWindow {
public:
    HostWindow() = default;
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;
    virtual ~HostWindow();

    [[nodiscard]] HWND Hwnd() const { return m_hwnd; }

protected:
    // className is registered on first use; rect is in the parent's client pixels.
    bool CreateHandle(const char* className, DWORD exStyle, DWORD style, const RECT& rect, HWND parent,
                      const std::string& text = {});
    void DestroyHandle();

    // Messages the object does not take go to DefWindowProcA.
    virtual LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    // The window is gone (WM_NCDESTROY); Hwnd() is already 0.
    virtual void HandleDestroyed() {}

private:
    static LRESULT WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

    HWND m_hwnd = 0;
};

} // namespace host
