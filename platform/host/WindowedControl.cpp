/*
 * Keeps a control and its child window in step in both directions. Changes to the control's
 * rectangle, visibility or enabled state are pushed to the window, and WM_WINDOWPOSCHANGED brings
 * the window's own moves back through FollowWindow. Realize makes the window from the current
 * state, so the change methods do nothing before it. HandleMessage sends painting, focus, keys and
 * mouse input to the control, with hooks for subclasses.
 */
#include "platform/host/WindowedControl.h"

#include "platform/gdi/Gdi.h"
#include "platform/host/Container.h"
#include "platform/host/InputArgs.h"

namespace host {

WindowedControl::~WindowedControl() {
    DestroyHandle();
}

DWORD WindowedControl::Style() const {
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    if (Visible()) style |= WS_VISIBLE;
    if (!Enabled()) style |= WS_DISABLED;
    return style;
}

void WindowedControl::ReapplyStyle() {
    if (!Hwnd()) return;
    // This replaces the whole style, so an overriding Style or ExStyle must return each bit the
    // window is to keep.
    SetWindowLongA(Hwnd(), GWL_STYLE, LONG(Style()));
    SetWindowLongA(Hwnd(), GWL_EXSTYLE, LONG(ExStyle()));
    SetWindowPos(Hwnd(), 0, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(Hwnd(), nullptr, TRUE);
}

void WindowedControl::Refresh() {
    if (Hwnd())
        RedrawWindow(Hwnd(), nullptr, 0, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void WindowedControl::Realize() {
    // Does nothing when the window exists or the parent has none yet, so it can be called again
    // later. Realized runs after a successful creation.
    if (Hwnd() || !Parent() || !Parent()->ClientHwnd()) return;
    if (!CreateHandle(m_className, ExStyle(), Style(), PixelRect(), Parent()->ClientHwnd())) return;
    Realized();
}

void WindowedControl::Unrealize() {
    DestroyHandle();
}

void WindowedControl::PixelRectChanged() {
    const RECT& r = PixelRect();
    if (Hwnd()) MoveWindow(Hwnd(), r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top, TRUE);
}

void WindowedControl::VisibleChanged() {
    // SW_SHOWNA shows the window without activating it.
    if (Hwnd()) ShowWindow(Hwnd(), Visible() ? SW_SHOWNA : SW_HIDE);
}

void WindowedControl::EnabledChanged() {
    if (Hwnd()) EnableWindow(Hwnd(), Enabled() ? TRUE : FALSE);
}

LRESULT WindowedControl::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_ERASEBKGND:
        EraseWithColor(Hwnd(), HDC(wParam), BackRgb());
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // BeginPaint also marks the area as painted; without it Windows would keep sending
        // WM_PAINT.
        HDC hdc = BeginPaint(Hwnd(), &ps);
        PaintClient(hdc, ps.rcPaint);
        EndPaint(Hwnd(), &ps);
        return 0;
    }
    case WM_WINDOWPOSCHANGED: {
        RECT place{};
        GetWindowRect(Hwnd(), &place);
        const HWND parent = GetAncestor(Hwnd(), GA_PARENT);
        // GetWindowRect gives screen coordinates, which fit a top-level window as they are. For a
        // child they become parent client coordinates: edges 300 and 400 with the parent's client
        // area starting at 250 give 50 and 150.
        if (parent != GetDesktopWindow()) {
            POINT corner{place.Left, place.Top};
            ScreenToClient(parent, &corner);
            place = {corner.x, corner.y, corner.x + place.Right - place.Left,
                     corner.y + place.Bottom - place.Top};
        }
        // In its container the control decides whether it shows (a form hides its windows
        // when it unloads); lifted out of it, the window does.
        const bool lifted = !Parent() || parent != Parent()->ClientHwnd();
        FollowWindow(place, lifted ? (GetWindowLongA(Hwnd(), GWL_STYLE) & WS_VISIBLE) != 0 : Visible());
        // Passed on rather than answered, because default processing derives WM_SIZE and WM_MOVE
        // from this message.
        break;
    }
    case WM_SETFOCUS:
        HandleFocus(true);
        return 0;
    case WM_KILLFOCUS:
        HandleFocus(false);
        return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
        // A code of 0 means nothing is left of the key, so AfterKey is skipped.
        if (int16_t code = HandleKey(msg, wParam)) AfterKey(msg, code);
        return 0;
    case WM_SETCURSOR: {
        HCURSOR own = PointerCursor();
        // The control's own pointer wins over the subclass's default cursor.
        if (SetClientCursor(Hwnd(), wParam, lParam, WindowlessHost(), own ? own : DefaultCursor()))
            return TRUE;
        break;
    }
    default:
        if (IsMouseMessage(msg)) {
            POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
            // A click gives the focus whatever TabStop says: that only steers Tab.
            if (IsButtonDown(msg) && CanFocus() && IsEnabledInTree() && GetFocus() != Hwnd())
                ::SetFocus(Hwnd());
            // The focus has moved by now, so focus handling comes before the button event. A
            // message that PreviewMouse takes does not reach HandleMouse.
            if (!PreviewMouse(msg, wParam, point)) HandleMouse(msg, wParam, point);
            return 0;
        }
        break;
    }
    return HostWindow::HandleMessage(msg, wParam, lParam);
}

} // namespace host
