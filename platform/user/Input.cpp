// Routing raw input: mouse events to the window under the pointer (or the capture, or
// the window a button went down on), keys to the focus; WM_SETCURSOR and
// WM_MOUSEACTIVATE on the way, as the messages are made.
#include "platform/user/Input.h"

#include "platform/core/CodePage.h"
#include "platform/user/Clock.h"
#include "platform/user/Desktop.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/User.h"
#include "platform/user/WindowOps.h"

#include <array>
#include <cstdlib>

namespace user {

namespace {

// The state that routing leaves behind, one instance for the process. Events wait in raw in
// arrival order; cursor and keys change only when an event is taken out, so they describe the last
// routed event, not the newest one received.
struct InputState {
    std::deque<InputEvent> raw;
    POINTAPI cursor;
    std::array<uint8_t, 256> keys{}; // 0x80 down, 0x01 toggled
    HWND buttonWindow = 0;           // implicit capture while a button is held over a client area
    // Not owned: whoever sets a grab must clear it before the object goes away.
    InputGrab* grab = nullptr;
    // The last press, for double clicks.
    HWND lastPressWindow = 0;
    UINT lastPressMessage = 0;
    DWORD lastPressTime = 0;
    POINTAPI lastPressAt;
};

// Double clicks: a second press of the same button on the same window within this time
// and this distance (each way), on a class with CS_DBLCLKS.
constexpr DWORD kDoubleClickMs = 500;
constexpr int32_t kDoubleClickSlop = 2;

InputState& State() {
    static InputState state;
    return state;
}

bool Down(int vk) {
    return State().keys[size_t(vk) & 0xFF] & 0x80;
}

// The toggle bit flips only on the change from up to down, so a held key that repeats does not
// flip it again.
void SetKey(int vk, bool down) {
    uint8_t& k = State().keys[size_t(vk) & 0xFF];
    if (down && !(k & 0x80)) k ^= 0x01;
    k = uint8_t(down ? (k | 0x80) : (k & ~0x80));
}

// The side-neutral key is worked out from both sides: releasing left Shift while right Shift is
// held leaves VK_SHIFT down.
void SetKeyWithSides(int vk, bool down) {
    SetKey(vk, down);
    switch (vk) {
    case VK_LSHIFT:
    case VK_RSHIFT:
        SetKey(VK_SHIFT, Down(VK_LSHIFT) || Down(VK_RSHIFT));
        break;
    case VK_LCONTROL:
    case VK_RCONTROL:
        SetKey(VK_CONTROL, Down(VK_LCONTROL) || Down(VK_RCONTROL));
        break;
    case VK_LMENU:
    case VK_RMENU:
        SetKey(VK_MENU, Down(VK_LMENU) || Down(VK_RMENU));
        break;
    default:
        break;
    }
}

int ButtonVk(MouseButton b) {
    return b == MouseButton::Left ? VK_LBUTTON : b == MouseButton::Right ? VK_RBUTTON : VK_MBUTTON;
}

UINT ClientMessage(InputEvent::Kind kind, MouseButton b) {
    if (kind == InputEvent::Kind::MouseMove) return WM_MOUSEMOVE;
    bool down = kind == InputEvent::Kind::ButtonDown;
    switch (b) {
    case MouseButton::Left:
        return down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
    case MouseButton::Right:
        return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
    default:
        return down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
    }
}

// Stamps the message with the current cursor, so RouteMouse must store the event's position first.
// typed carries the bytes from TypedBytes along with a key press.
void Queue(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, DWORD typed = 0) {
    MSG m{hwnd, message, wParam, lParam, GetTickCount(), {State().cursor.X, State().cursor.Y}, typed};
    MessageQueue::Get().input.push_back(m);
}

// Remembers a press; true when it completes a double click (which is then forgotten).
bool IsDoubleClick(HWND target, UINT message, POINTAPI at) {
    InputState& s = State();
    Window* w = Desktop::Get().Find(target);
    DWORD now = GetTickCount();
    // The unsigned subtraction stays right when the tick count wraps: a press at 0xFFFFFFF0 and
    // one at 0x10 are 32 ms apart.
    bool twice = w && (w->windowClass->style & CS_DBLCLKS) && s.lastPressWindow == target &&
                 s.lastPressMessage == message && now - s.lastPressTime <= kDoubleClickMs &&
                 std::abs(at.X - s.lastPressAt.X) <= kDoubleClickSlop &&
                 std::abs(at.Y - s.lastPressAt.Y) <= kDoubleClickSlop;
    // Forgetting the window after a double click makes a third quick press a single one again.
    s.lastPressWindow = twice ? 0 : target;
    s.lastPressMessage = message;
    s.lastPressTime = now;
    s.lastPressAt = at;
    return twice;
}

// Updates cursor and buttons, then either sends the event straight to the window that holds the
// mouse or asks the window under the pointer for its hit code, activates, sets the cursor and
// queues the message. The questions are sent at once; only the mouse message itself is queued.
void RouteMouse(const InputEvent& e) {
    InputState& s = State();
    Desktop& d = Desktop::Get();
    s.cursor = e.pos;
    if (e.kind != InputEvent::Kind::MouseMove)
        SetKey(ButtonVk(e.button), e.kind == InputEvent::Kind::ButtonDown);
    UINT message = ClientMessage(e.kind, e.button);
    bool anyButton = Down(VK_LBUTTON) || Down(VK_RBUTTON) || Down(VK_MBUTTON);

    // An explicit capture wins over the implicit one. A held window gets client messages even when
    // the pointer is outside it, so its coordinates may be negative, and hit test, activation and
    // WM_SETCURSOR are skipped.
    HWND held = d.capture ? d.capture : d.Find(s.buttonWindow) ? s.buttonWindow : 0;
    if (held) {
        POINT pt{e.pos.X, e.pos.Y};
        ScreenToClient(held, &pt);
        Queue(held, message, MouseKeyFlags(), MAKELPARAM(pt.x, pt.y));
        // Ends only after the message is queued, so the release of the last button still reaches
        // the window that got the press.
        if (!anyButton) s.buttonWindow = 0;
        return;
    }
    s.buttonWindow = 0;
    HWND target = WindowFromPoint({e.pos.X, e.pos.Y});
    // Comes before the check for no target, so the hover tracking also hears that the pointer is
    // over no window.
    if (e.kind == InputEvent::Kind::MouseMove) TrackScrollHover(target, e.pos);
    if (!target) {
        SetCursor(LoadCursorA(0, IDC_ARROW));
        return;
    }
    LPARAM screen = MAKELPARAM(e.pos.X, e.pos.Y);
    LRESULT hit = SendMessageA(target, WM_NCHITTEST, 0, screen);
    bool eat = false;
    if (e.kind == InputEvent::Kind::ButtonDown) {
        HWND top = d.TopLevelOf(target);
        Window* t = d.Find(top);
        if (t && top != d.active && !(t->exStyle & WS_EX_NOACTIVATE)) {
            LRESULT answer = SendMessageA(target, WM_MOUSEACTIVATE, top, MAKELPARAM(int(hit), int(message)));
            // An answer of 0 counts as consent to activate. The two EAT answers drop the press
            // later on, whether or not the window was activated.
            if (answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT || answer == 0) SetActiveWindow(top);
            eat = answer == MA_ACTIVATEANDEAT || answer == MA_NOACTIVATEANDEAT;
        }
    }
    // The procedures just called may have destroyed the target, so it is checked after each round
    // of messages.
    if (!IsWindow(target)) return;
    SendMessageA(target, WM_SETCURSOR, target, MAKELPARAM(int(hit), int(message)));
    if (eat || !IsWindow(target)) return;
    // Each double-click message lies two above its press: WM_LBUTTONDOWN 0x201 becomes
    // WM_LBUTTONDBLCLK 0x203. An eaten press never gets here and so does not count as a first
    // click.
    if (e.kind == InputEvent::Kind::ButtonDown && IsDoubleClick(target, message, e.pos)) message += 2;
    if (hit == HTCLIENT) {
        POINT pt{e.pos.X, e.pos.Y};
        ScreenToClient(target, &pt);
        // Only a press in the client area starts the implicit capture; presses on the frame leave
        // it unset.
        if (e.kind == InputEvent::Kind::ButtonDown) s.buttonWindow = target;
        Queue(target, message, MouseKeyFlags(), MAKELPARAM(pt.x, pt.y));
    } else if (hit != HTNOWHERE && hit != HTERROR && hit != HTTRANSPARENT) {
        // The non-client messages follow the client ones at a fixed distance.
        Queue(target, message - WM_MOUSEMOVE + WM_NCMOUSEMOVE, WPARAM(hit), screen);
    }
}

// The ANSI bytes a key typed: its text, or the control character of Enter, Backspace,
// Tab, Escape and Ctrl+letter. At most four bytes, first lowest.
DWORD TypedBytes(const InputEvent& e) {
    std::string bytes;
    if (!e.text.empty()) {
        // Text from the backend wins over the control characters worked out below.
        bytes = core::WideToAnsi(core::Utf8ToWide(e.text));
    } else if (Down(VK_CONTROL) && !Down(VK_MENU) && e.vk >= 'A' && e.vk <= 'Z') {
        // Ctrl+C gives 'C' - 'A' + 1 = 3. With Alt held as well, no control character is made.
        bytes = char(e.vk - 'A' + 1);
    } else if (e.vk == VK_RETURN || e.vk == VK_BACK || e.vk == VK_TAB || e.vk == VK_ESCAPE) {
        bytes = char(e.vk == VK_RETURN ? '\r' : e.vk);
    }
    DWORD packed = 0;
    // The bytes 0x82 0xA0 become 0xA082; bytes after the fourth are dropped.
    for (size_t i = 0; i < bytes.size() && i < 4; ++i)
        packed |= DWORD(uint8_t(bytes[i])) << (8 * i);
    return packed;
}

void RouteKey(const InputEvent& e) {
    Desktop& d = Desktop::Get();
    bool down = e.kind == InputEvent::Kind::KeyDown;
    // Must be read before the key state is updated, or bit 30 would always repeat the new state.
    bool wasDown = Down(e.vk);
    SetKeyWithSides(e.vk, down);
    // Without a live focus window the active window gets the key. With neither, the key state is
    // still updated but no message is made.
    HWND target = d.Find(d.focus) ? d.focus : d.active;
    if (!d.Find(target)) return;
    // When Alt is released its state is already up, so its key codes are tested too and the
    // release stays a WM_SYSKEYUP.
    bool sys = Down(VK_MENU) || e.vk == VK_MENU || e.vk == VK_LMENU || e.vk == VK_RMENU || e.vk == VK_F10;
    UINT message = down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
    // Repeat count 1; bit 29 Alt held, bit 30 previous state, bit 31 released.
    uint32_t flags = 1u | (Down(VK_MENU) ? 1u << 29 : 0) | (wasDown ? 1u << 30 : 0) | (down ? 0 : 1u << 31);
    // Without Alt, a first press has flags 1, a repeat 0x40000001 and a release 0xC0000001.
    Queue(target, message, WPARAM(e.vk), LPARAM(int32_t(flags)), down ? TypedBytes(e) : 0);
}

// The desktop resized a surface: a window that may be resized takes the size (and
// hears WM_SIZE); any other gives the surface its own size back.
void FollowSurfaceSize(HWND hwnd, SIZE size) {
    // The handle must be live, as w is used unchecked; the caller takes it from WindowOfSurface.
    Window* w = Desktop::Get().Find(hwnd);
    // Records the size the surface already has, before the window follows or the surface is set
    // back.
    w->surfaceRect = {w->rect.Left, w->rect.Top, w->rect.Left + size.cx, w->rect.Top + size.cy};
    if (FollowsDesktopSize(w->style)) {
        SetWindowPos(hwnd, 0, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        SyncSurface(hwnd);
    }
}

} // namespace

void SetInputGrab(InputGrab* grab) {
    State().grab = grab;
}
InputGrab* CurrentInputGrab() {
    return State().grab;
}

HWND WindowOfSurface(SurfaceId id) {
    for (HWND top : Desktop::Get().TopLevels())
        if (Window* w = Desktop::Get().Find(top); w && w->surface == id) return top;
    return 0;
}

SurfaceId SurfaceOfWindow(HWND hwnd) {
    Window* w = Desktop::Get().Find(hwnd);
    return w && w->IsTopLevel() ? w->surface : 0;
}

void ProcessBackendEvents() {
    // Backend() makes the default backend on first use, so a program without windows returns
    // before that call.
    if (!HasBackend() && LiveWindowCount() == 0) return;
    while (auto e = Backend().PollEvent())
        State().raw.push_back(std::move(*e));
}

void QueueRawEvent(InputEvent event) {
    State().raw.push_back(std::move(event));
}

// Takes raw events until one leaves a message. Moves and resizes are applied to the window here
// and never reach the grab; a close request becomes a posted SC_CLOSE, so the window's procedure
// decides on it.
bool RouteNextRawEvent() {
    InputState& s = State();
    MessageQueue& q = MessageQueue::Get();
    while (!s.raw.empty()) {
        InputEvent e = std::move(s.raw.front());
        s.raw.pop_front();
        // Routing may queue nothing, for example over an empty part of the screen; comparing sizes
        // tells whether to go on with the next event.
        size_t queued = q.input.size();
        switch (e.kind) {
        case InputEvent::Kind::Close:
            if (HWND h = WindowOfSurface(e.surface)) PostMessageA(h, WM_SYSCOMMAND, SC_CLOSE, 0);
            return true;
        case InputEvent::Kind::Moved:
            if (HWND h = WindowOfSurface(e.surface)) {
                // The desktop moved the surface already: it need not be told back.
                Window* w = Desktop::Get().Find(h);
                w->surfaceRect = {e.pos.X, e.pos.Y, e.pos.X + w->Width(), e.pos.Y + w->Height()};
                SetWindowPos(h, 0, e.pos.X, e.pos.Y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            }
            continue;
        case InputEvent::Kind::Resized:
            if (HWND h = WindowOfSurface(e.surface)) FollowSurfaceSize(h, e.size);
            continue;
        default:
            break;
        }
        // An event the grab takes makes no message, but cursor and keys are still updated, so they
        // are right when the gesture ends. During OnInput they still show the state before the
        // event.
        if (s.grab && s.grab->OnInput(e)) {
            if (e.kind == InputEvent::Kind::MouseMove || e.kind == InputEvent::Kind::ButtonDown ||
                e.kind == InputEvent::Kind::ButtonUp) {
                s.cursor = e.pos;
                if (e.kind != InputEvent::Kind::MouseMove)
                    SetKey(ButtonVk(e.button), e.kind == InputEvent::Kind::ButtonDown);
            } else {
                SetKeyWithSides(e.vk, e.kind == InputEvent::Kind::KeyDown);
            }
            continue;
        }
        if (e.kind == InputEvent::Kind::KeyDown || e.kind == InputEvent::Kind::KeyUp) {
            RouteKey(e);
        } else {
            RouteMouse(e);
        }
        if (q.input.size() > queued) return true;
    }
    return false;
}

POINTAPI CursorPosition() {
    return State().cursor;
}

// Reads the recorded state, so RouteMouse's own press or release is already included.
// SetActiveWindow uses the button bits to recognise a click.
WPARAM MouseKeyFlags() {
    WPARAM f = 0;
    if (Down(VK_LBUTTON)) f |= MK_LBUTTON;
    if (Down(VK_RBUTTON)) f |= MK_RBUTTON;
    if (Down(VK_MBUTTON)) f |= MK_MBUTTON;
    if (Down(VK_SHIFT)) f |= MK_SHIFT;
    if (Down(VK_CONTROL)) f |= MK_CONTROL;
    return f;
}

// Drops every role the window holds without sending it messages.
void ForgetWindow(HWND hwnd) {
    Desktop& d = Desktop::Get();
    if (State().buttonWindow == hwnd) State().buttonWindow = 0;
    if (d.capture == hwnd) d.capture = 0;
    if (d.focus == hwnd) d.focus = 0;
    if (d.active == hwnd) {
        // Cleared before the next window is chosen, so SetActiveWindow sees no old window and
        // sends it no deactivation messages.
        d.active = 0;
        ActivateNextAfter(hwnd);
    }
}

} // namespace user

BOOL GetCursorPos(POINT* point) {
    if (!point) return FALSE;
    POINTAPI p = user::CursorPosition();
    *point = {p.X, p.Y};
    return TRUE;
}

BOOL SetCursorPos(int x, int y) {
    user::Backend().WarpCursor({x, y});
    // An InputEvent is a MouseMove by default, so setting pos is enough. Routing it lets the
    // window under the new position get its hit test and cursor messages.
    user::InputEvent move;
    move.pos = {x, y};
    user::QueueRawEvent(move);
    return TRUE;
}

SHORT GetKeyState(int vk) {
    uint8_t k = user::State().keys[size_t(vk) & 0xFF];
    // Bit 15 makes the result negative while the key is down, and bit 0 is the toggle: a stored
    // 0x81 gives 0x8001.
    return SHORT((k & 0x80 ? 0x8000 : 0) | (k & 0x01));
}

SHORT GetAsyncKeyState(int vk) {
    // Reads the same recorded state as GetKeyState, without the toggle bit.
    return SHORT(user::Down(vk) ? 0x8000 : 0);
}
