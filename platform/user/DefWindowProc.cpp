// The default handling of every message a window procedure leaves alone.
#include "platform/gdi/Gdi.h"
#include "platform/user/Desktop.h"
#include "platform/user/NonClient.h"
#include "platform/user/User.h"
#include "platform/user/WindowOps.h"

#include <algorithm>
#include <cstring>

namespace {

using user::Desktop;
using user::Window;

// The message carries signed screen coordinates, so positions left of or above the origin stay
// negative; they are made relative to the window because the frame layout is. DefWindowProcA has
// already found the window, which is why the lookup is not checked again.
LRESULT HitTest(HWND hwnd, LPARAM lParam) {
    Desktop& d = Desktop::Get();
    Window* w = d.Find(hwnd);
    POINTAPI origin = d.ScreenOrigin(hwnd);
    POINTAPI pt{GET_X_LPARAM(lParam) - origin.X, GET_Y_LPARAM(lParam) - origin.Y};
    user::FrameInput in = user::FrameInputOf(*w);
    return user::HitTestFrame(user::LayOutFrame(in), in, pt);
}

// Opposite corners share a cursor because they stretch the window along the same diagonal; the
// grow box counts as the bottom right corner.
const char* FrameCursor(LRESULT hit) {
    switch (hit) {
    case HTLEFT:
    case HTRIGHT:
        return IDC_SIZEWE;
    case HTTOP:
    case HTBOTTOM:
        return IDC_SIZENS;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
    case HTGROWBOX:
        return IDC_SIZENWSE;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
        return IDC_SIZENESW;
    default:
        return IDC_ARROW;
    }
}

LRESULT OnSetCursor(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    Window* w = Desktop::Get().Find(hwnd);
    if (w->parent && SendMessageA(w->parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
    // The parent's handler may have destroyed this window, which would leave w dangling, so it
    // must be checked before w is used again.
    if (!IsWindow(hwnd)) return TRUE;
    // The cast to SHORT keeps the sign, since some hit codes are negative.
    LRESULT hit = SHORT(LOWORD(uintptr_t(lParam)));
    if (hit == HTCLIENT) {
        if (HCURSOR cursor = w->windowClass->cursor) {
            SetCursor(cursor);
            return TRUE;
        }
        return FALSE;
    }
    SetCursor(LoadCursorA(0, FrameCursor(hit)));
    return TRUE;
}

// WM_SIZE and WM_MOVE are derived here from the one position message, size first. A window
// procedure that handles WM_WINDOWPOSCHANGED without passing it on gets neither from this path.
void OnWindowPosChanged(HWND hwnd, const WINDOWPOS* pos) {
    if (!pos) return;
    Desktop& d = Desktop::Get();
    Window* w = d.Find(hwnd);
    if (!w) return;
    if (!(pos->flags & SWP_NOCLIENTSIZE)) {
        RECT client;
        GetClientRect(hwnd, &client);
        // Minimized is tested first, so a window with both flags set reports SIZE_MINIMIZED.
        WPARAM kind = w->minimized ? SIZE_MINIMIZED : w->maximized ? SIZE_MAXIMIZED : SIZE_RESTORED;
        SendMessageA(hwnd, WM_SIZE, kind, MAKELPARAM(client.Right, client.Bottom));
    }
    // The WM_SIZE handler may have destroyed the window, so it is looked up anew before its
    // rectangle is read.
    if (!(pos->flags & SWP_NOCLIENTMOVE) && (w = d.Find(hwnd))) {
        // WM_MOVE reports the corner of the client area, not of the frame: a window at left 10
        // whose client area starts 3 in reports 13.
        RECT inWindow = d.ClientInWindow(*w);
        SendMessageA(hwnd, WM_MOVE, 0, MAKELPARAM(w->rect.Left + inWindow.Left, w->rect.Top + inWindow.Top));
    }
}

LRESULT OnEraseBackground(HWND hwnd, HDC hdc) {
    Window* w = Desktop::Get().Find(hwnd);
    HBRUSH brush = w->windowClass->background;
    // Without a class brush nothing is drawn, and 0 tells the sender that the background is still
    // not erased.
    if (!brush) return 0;
    RECT client;
    GetClientRect(hwnd, &client);
    FillRect(hdc, &client, brush);
    return 1;
}

LRESULT OnSysCommand(HWND hwnd, WPARAM command) {
    // The low four bits of a system command are reserved for the system and have to be masked off
    // before comparing; 0xF063 is still SC_CLOSE, 0xF060.
    switch (command & 0xFFF0) {
    case SC_CLOSE:
        // Closing goes through WM_CLOSE instead of straight to DestroyWindow, so the window's own
        // procedure can refuse or ask first.
        SendMessageA(hwnd, WM_CLOSE, 0, 0);
        break;
    case SC_MINIMIZE:
        ShowWindow(hwnd, SW_MINIMIZE);
        break;
    case SC_MAXIMIZE:
        ShowWindow(hwnd, SW_SHOWMAXIMIZED);
        break;
    case SC_RESTORE:
        ShowWindow(hwnd, SW_RESTORE);
        break;
    default:
        break;
    }
    return 0;
}

// The hit code chooses which gesture takes over the mouse. Parts without a case, such as the
// sizing borders, start nothing here.
LRESULT OnNcButtonDown(HWND hwnd, WPARAM hit, LPARAM lParam) {
    POINTAPI screen{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (LRESULT(hit)) {
    case HTCLOSE:
        user::BeginCloseBoxTracking(hwnd);
        break;
    case HTCAPTION:
        user::BeginCaptionDrag(hwnd, screen);
        break;
    case HTVSCROLL:
        user::BeginScrollTracking(hwnd, SB_VERT, screen);
        break;
    case HTHSCROLL:
        user::BeginScrollTracking(hwnd, SB_HORZ, screen);
        break;
    case HTMENU:
        user::BeginMenuBarTracking(hwnd, screen);
        break;
    default:
        break;
    }
    return 0;
}

// The size counts the terminator but the result does not: "Window" into a buffer of 5 copies
// "Wind" and a null, and returns 4. A null buffer or size 0 writes nothing.
LRESULT CopyText(const std::string& text, WPARAM size, LPARAM buffer) {
    char* out = reinterpret_cast<char*>(buffer);
    if (!out || size == 0) return 0;
    size_t n = std::min(text.size(), size_t(size) - 1);
    std::memcpy(out, text.data(), n);
    out[n] = 0;
    return LRESULT(n);
}

} // namespace

LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Desktop& d = Desktop::Get();
    Window* w = d.Find(hwnd);
    if (!w) return 0;
    switch (msg) {
    case WM_NCCREATE:
        return TRUE;
    case WM_NCHITTEST:
        return HitTest(hwnd, lParam);
    case WM_SETCURSOR:
        return OnSetCursor(hwnd, wParam, lParam);
    case WM_MOUSEACTIVATE:
        if (w->parent) {
            // A parent's nonzero answer wins. As a parent that leaves the message alone lands here
            // too, the question climbs to the top-level window, which answers MA_ACTIVATE.
            if (LRESULT answer = SendMessageA(w->parent, WM_MOUSEACTIVATE, wParam, lParam)) return answer;
        }
        return MA_ACTIVATE;
    case WM_WINDOWPOSCHANGED:
        OnWindowPosChanged(hwnd, reinterpret_cast<const WINDOWPOS*>(lParam));
        return 0;
    case WM_CLOSE:
        DestroyWindow(hwnd);
        return 0;
    case WM_SYSCOMMAND:
        return OnSysCommand(hwnd, wParam);
    case WM_NCACTIVATE:
        user::MarkFrameDirty(hwnd);
        return TRUE;
    case WM_ACTIVATE:
        // Focus is taken only on activation, when the high word does not mark the window
        // minimized, and when focus is not already on it or a descendant; otherwise activating a
        // dialog would pull focus from its edit field.
        if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam) && d.focus != hwnd &&
            !d.IsAncestor(hwnd, d.focus))
            SetFocus(hwnd);
        return 0;
    case WM_ERASEBKGND:
        return OnEraseBackground(hwnd, HDC(wParam));
    case WM_PAINT: {
        // The empty pair validates the update region; an unvalidated region would bring WM_PAINT
        // back again and again.
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_SETTEXT:
        // Null text is stored as an empty title. The text is set before the frame is marked and
        // the surface synced, so both see the new one.
        w->text = lParam ? reinterpret_cast<const char*>(lParam) : "";
        user::MarkFrameDirty(hwnd);
        user::SyncSurfaceTitle(hwnd);
        return TRUE;
    case WM_GETTEXT:
        return CopyText(w->text, wParam, lParam);
    case WM_GETTEXTLENGTH:
        // The terminator is not counted, so a caller needs a buffer one larger for WM_GETTEXT.
        return LRESULT(w->text.size());
    case WM_NCLBUTTONDOWN:
        return OnNcButtonDown(hwnd, wParam, lParam);
    case WM_NCLBUTTONDBLCLK:
        // A scroll bar knows no double click: a quick second press scrolls again.
        if (LRESULT(wParam) == HTHSCROLL || LRESULT(wParam) == HTVSCROLL)
            return OnNcButtonDown(hwnd, wParam, lParam);
        return 0;
    default:
        return 0;
    }
}
