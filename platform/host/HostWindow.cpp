#include "platform/host/HostWindow.h"

#include <set>

namespace host {

namespace {

void EnsureClass(const char* className, WNDPROC proc) {
    static std::set<std::string> registered;
    if (!registered.insert(className).second) return;
    WNDCLASSA wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = proc;
    wc.hCursor = LoadCursorA(0, IDC_ARROW);
    wc.lpszClassName = className;
    RegisterClassA(&wc);
}

} // namespace

HostWindow::~HostWindow() {
    DestroyHandle();
}

bool HostWindow::CreateHandle(const char* className, DWORD exStyle, DWORD style, const RECT& rect,
                              HWND parent, const std::string& text) {
    if (m_hwnd) return true;
    EnsureClass(className, &HostWindow::WindowProc);
    HWND hwnd = CreateWindowExA(exStyle, className, text.c_str(), style, rect.Left, rect.Top,
                                rect.Right - rect.Left, rect.Bottom - rect.Top, parent, 0, 0, this);
    return hwnd != 0 && m_hwnd == hwnd;
}

void HostWindow::DestroyHandle() {
    if (m_hwnd) DestroyWindow(m_hwnd);
}

LRESULT HostWindow::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(m_hwnd, msg, wParam, lParam);
}

LRESULT HostWindow::WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_NCCREATE) {
        auto* self = static_cast<HostWindow*>(reinterpret_cast<const CREATESTRUCTA*>(lParam)->lpCreateParams);
        self->m_hwnd = hwnd;
        SetWindowLongPtrA(hwnd, GWL_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<HostWindow*>(GetWindowLongPtrA(hwnd, GWL_USERDATA));
    if (!self || self->m_hwnd != hwnd) return DefWindowProcA(hwnd, msg, wParam, lParam);
    if (msg == WM_NCDESTROY) {
        LRESULT result = self->HandleMessage(msg, wParam, lParam);
        SetWindowLongPtrA(hwnd, GWL_USERDATA, 0);
        self->m_hwnd = 0;
        self->HandleDestroyed();
        return result;
    }
    return self->HandleMessage(msg, wParam, lParam);
}

} // namespace host
