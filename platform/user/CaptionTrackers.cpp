// Gestures on the caption: the close box shows pushed while the pointer stays on it and
// closes the window when released there; a drag on the bar moves the window. (On SDL the
// desktop moves windows itself, through the surface's drag area.)
#include "platform/user/Desktop.h"
#include "platform/user/Input.h"
#include "platform/user/NonClient.h"
#include "platform/user/User.h"
#include "platform/user/WindowOps.h"

namespace user {

namespace {

class CloseBoxTracker final : public InputGrab {
public:
    void Begin(HWND hwnd) {
        m_hwnd = hwnd;
        m_inside = true;
        MarkFrameDirty(hwnd);
        SetInputGrab(this);
    }
    [[nodiscard]] bool Pressed(HWND hwnd) const { return m_hwnd == hwnd && m_inside; }

    bool OnInput(const InputEvent& e) override {
        if (e.kind != InputEvent::Kind::MouseMove && e.kind != InputEvent::Kind::ButtonUp) return true;
        bool inside = Over(e.pos);
        if (inside != m_inside) MarkFrameDirty(m_hwnd);
        m_inside = inside;
        if (e.kind == InputEvent::Kind::ButtonUp && e.button == MouseButton::Left) {
            HWND hwnd = m_hwnd;
            m_hwnd = 0;
            SetInputGrab(nullptr);
            MarkFrameDirty(hwnd);
            // Posted: the release is routed while the loop looks for a message, and a
            // window that closed there would leave that loop waiting with nothing to end it.
            if (inside) PostMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        }
        return true;
    }

private:
    bool Over(POINTAPI screen) const {
        Window* w = Desktop::Get().Find(m_hwnd);
        if (!w) return false;
        POINTAPI origin = Desktop::Get().ScreenOrigin(m_hwnd);
        return Contains(LayOutFrame(FrameInputOf(*w)).closeBox, {screen.X - origin.X, screen.Y - origin.Y});
    }

    HWND m_hwnd = 0;
    bool m_inside = false;
};

CloseBoxTracker& Tracker() {
    static CloseBoxTracker tracker;
    return tracker;
}

class MoveTracker final : public InputGrab {
public:
    void Begin(HWND hwnd, POINTAPI screen) {
        RECT r;
        GetWindowRect(hwnd, &r);
        m_hwnd = hwnd;
        m_grab = {screen.X - r.Left, screen.Y - r.Top};
        SetInputGrab(this);
    }

    bool OnInput(const InputEvent& e) override {
        if (e.kind != InputEvent::Kind::MouseMove && e.kind != InputEvent::Kind::ButtonUp) return true;
        Window* w = Desktop::Get().Find(m_hwnd);
        if (w) {
            // The numbers are the parent's coordinates: screen ones for a top-level window.
            POINTAPI parentOrigin = w->parent ? Desktop::Get().ScreenOrigin(w->parent) : POINTAPI{};
            RECT client = w->parent ? Desktop::Get().ClientInWindow(*Desktop::Get().Find(w->parent)) : RECT{};
            int x = e.pos.X - m_grab.X - parentOrigin.X - client.Left;
            int y = e.pos.Y - m_grab.Y - parentOrigin.Y - client.Top;
            SetWindowPos(m_hwnd, 0, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        if (!w || (e.kind == InputEvent::Kind::ButtonUp && e.button == MouseButton::Left))
            SetInputGrab(nullptr);
        return true;
    }

private:
    HWND m_hwnd = 0;
    POINTAPI m_grab;
};

} // namespace

void BeginCaptionDrag(HWND hwnd, POINTAPI screen) {
    static MoveTracker tracker;
    if (!CurrentInputGrab()) tracker.Begin(hwnd, screen);
}

void BeginCloseBoxTracking(HWND hwnd) {
    if (!CurrentInputGrab()) Tracker().Begin(hwnd);
}

bool IsCloseBoxPressed(HWND hwnd) {
    return Tracker().Pressed(hwnd);
}

} // namespace user
