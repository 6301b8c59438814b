// Activation, focus, capture and the cursor shape.
#include "platform/user/Desktop.h"
#include "platform/user/Input.h"
#include "platform/user/User.h"
#include "platform/user/WindowOps.h"

#include <algorithm>

using user::Desktop;
using user::Window;

namespace {

// The order must match user::CursorShape, because SetCursor casts the index straight to that enum:
// index 3 is SizeNS in both.
constexpr uintptr_t kCursorIds[] = {kIdcArrow,  kIdcIBeam,    kIdcSizeAll,  kIdcSizeNS,
                                    kIdcSizeWE, kIdcSizeNWSE, kIdcSizeNESW, kIdcUpArrow};

// Cursor handles are fixed: kind Cursor, generation 1, the shape's index.
HCURSOR CursorHandle(size_t shape) {
    return (uint32_t(core::HandleKind::Cursor) << 28) | (1u << 20) | uint32_t(shape);
}

HCURSOR g_cursor = 0;

// Decides which windows ActivateNextAfter may pick; a hidden, minimized, disabled or dying window
// is passed over.
bool Activatable(HWND hwnd) {
    Window* w = Desktop::Get().Find(hwnd);
    return w && w->IsTopLevel() && !w->destroying && (w->style & WS_VISIBLE) && !w->minimized &&
           !(w->style & (WS_DISABLED | WS_CHILD)) && !(w->exStyle & WS_EX_NOACTIVATE);
}

} // namespace

HWND SetActiveWindow(HWND hwnd) {
    Desktop& d = Desktop::Get();
    if (hwnd) hwnd = d.TopLevelOf(hwnd);
    if (hwnd && !d.Find(hwnd)) return 0;
    // A child window lifted to the top level floats beside its owner but is never
    // activated, so clicking it leaves the owner's activation as it was.
    if (hwnd && (d.Find(hwnd)->style & WS_CHILD)) return 0;
    HWND old = d.active;
    if (old == hwnd) return old;
    // The old window hears first and may refuse: a 0 answer to WM_NCACTIVATE ends the call with
    // d.active unchanged.
    if (d.Find(old)) {
        if (!SendMessageA(old, WM_NCACTIVATE, FALSE, 0)) return 0;
        user::MarkFrameDirty(old);
        // Looked up again because the handler of the message just sent may have destroyed the
        // window.
        if (Window* w = d.Find(old))
            SendMessageA(old, WM_ACTIVATE, MAKEWPARAM(int(WA_INACTIVE), w->minimized), LPARAM(hwnd));
    }
    d.active = hwnd;
    if (!hwnd || !d.Find(hwnd)) {
        // With hwnd 0, SetFocus skips its activation step, so this does not come back here.
        if (d.focus) SetFocus(0);
        return old;
    }
    user::ChangeWindowPos(hwnd, {HWND_TOP, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE, {}, {}, {}});
    SendMessageA(hwnd, WM_NCACTIVATE, TRUE, 0);
    user::MarkFrameDirty(hwnd);
    // RouteMouse records a press before it activates, so activation by a click finds the button
    // down here.
    bool click = user::MouseKeyFlags() & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON);
    if (Window* w = d.Find(hwnd))
        SendMessageA(hwnd, WM_ACTIVATE, MAKEWPARAM(int(click ? WA_CLICKACTIVE : WA_ACTIVE), w->minimized),
                     LPARAM(old));
    return old;
}

HWND GetActiveWindow() {
    return Desktop::Get().active;
}
HWND GetForegroundWindow() {
    return Desktop::Get().active;
}
BOOL SetForegroundWindow(HWND hwnd) {
    return Desktop::Get().Find(hwnd) && (SetActiveWindow(hwnd), TRUE);
}

HWND SetFocus(HWND hwnd) {
    Desktop& d = Desktop::Get();
    HWND old = d.focus;
    if (hwnd) {
        Window* w = d.Find(hwnd);
        if (!w || (w->style & WS_DISABLED)) return 0;
        HWND top = d.TopLevelOf(hwnd);
        // Activation runs window procedures that may destroy hwnd or move the focus, so both are
        // read again afterwards.
        if (top != d.active) SetActiveWindow(top);
        if (!d.Find(hwnd)) return 0;
        old = d.focus;
    }
    if (old == hwnd) return old;
    // Set before the messages, so that a WM_KILLFOCUS handler sees the new focus. If that handler
    // moves the focus elsewhere, WM_SETFOCUS is not sent to hwnd.
    d.focus = hwnd;
    if (d.Find(old)) SendMessageA(old, WM_KILLFOCUS, hwnd, 0);
    if (hwnd && d.focus == hwnd && d.Find(hwnd)) SendMessageA(hwnd, WM_SETFOCUS, old, 0);
    return d.Find(old) ? old : 0;
}

HWND GetFocus() {
    return Desktop::Get().focus;
}

HWND SetCapture(HWND hwnd) {
    Desktop& d = Desktop::Get();
    if (!d.Find(hwnd)) return 0;
    HWND old = d.capture;
    d.capture = hwnd;
    if (old && old != hwnd && d.Find(old)) SendMessageA(old, WM_CAPTURECHANGED, 0, LPARAM(hwnd));
    return old;
}

BOOL ReleaseCapture() {
    Desktop& d = Desktop::Get();
    HWND old = d.capture;
    // Cleared before the message, so a handler that calls GetCapture already gets 0.
    d.capture = 0;
    if (d.Find(old)) SendMessageA(old, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture() {
    return Desktop::Get().capture;
}

HCURSOR LoadCursorA(HINSTANCE, const char* name) {
    // The name is an integer id in a pointer's place; it is compared as a number and never read as
    // text.
    auto id = reinterpret_cast<uintptr_t>(name);
    for (size_t i = 0; i < std::size(kCursorIds); ++i)
        if (kCursorIds[i] == id) return CursorHandle(i);
    return 0;
}

HCURSOR SetCursor(HCURSOR cursor) {
    HCURSOR old = g_cursor;
    size_t shape = cursor & 0xFFFFF;
    // Rebuilding the handle from its low 20 bits checks kind and generation too. 0 passes and is
    // stored, but the backend is not told.
    if (cursor && (cursor != CursorHandle(shape) || shape >= std::size(kCursorIds))) return old;
    g_cursor = cursor;
    if (cursor && cursor != old) user::Backend().SetCursorShape(user::CursorShape(shape));
    return old;
}

HCURSOR GetCursor() {
    return g_cursor;
}

namespace user {

// Prefers the owner, then the first activatable top-level window other than hwnd. Activation moves
// only if hwnd holds it or nobody does; ForgetWindow clears d.active first and relies on the
// second case.
void ActivateNextAfter(HWND hwnd) {
    Desktop& d = Desktop::Get();
    Window* w = d.Find(hwnd);
    HWND next = w && Activatable(w->owner) ? w->owner : 0;
    if (!next) {
        auto& tops = d.TopLevels();
        auto it =
            std::find_if(tops.begin(), tops.end(), [hwnd](HWND h) { return h != hwnd && Activatable(h); });
        next = it != tops.end() ? *it : 0;
    }
    if (d.active == hwnd || d.active == 0) SetActiveWindow(next);
}

} // namespace user
