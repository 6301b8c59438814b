// Pressing the caption's close box: it shows pushed while the pointer stays on it, and
// releasing it there closes the window.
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
        // Compared before m_inside is updated: the frame is redrawn only when the pointer crosses
        // the edge of the box, as its pushed look changes only then.
        if (inside != m_inside) MarkFrameDirty(m_hwnd);
        m_inside = inside;
        if (e.kind == InputEvent::Kind::ButtonUp && e.button == MouseButton::Left) {
            // The handle is copied and the tracker cleared before the frame is marked, so that
            // IsCloseBoxPressed no longer reports this window and the box is drawn released.
            HWND hwnd = m_hwnd;
            m_hwnd = 0;
            SetInputGrab(nullptr);
            MarkFrameDirty(hwnd);
            if (inside) SendMessageA(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        }
        return true;
    }

private:
    bool Over(POINTAPI screen) const {
        Window* w = Desktop::Get().Find(m_hwnd);
        // A window destroyed during the gesture counts as outside, so a release after that sends
        // nothing.
        if (!w) return false;
        POINTAPI origin = Desktop::Get().ScreenOrigin(m_hwnd);
        // The layout is in window coordinates: with the window at 100, 40, a pointer at 130, 45 on
        // the screen is tested as 30, 5.
        return Contains(LayOutFrame(FrameInputOf(*w)).closeBox, {screen.X - origin.X, screen.Y - origin.Y});
    }

    HWND m_hwnd = 0;
    bool m_inside = false;
};

CloseBoxTracker& Tracker() {
    static CloseBoxTracker tracker;
    return tracker;
}

} // namespace

void BeginCloseBoxTracking(HWND hwnd) {
    // A press is ignored while another gesture holds the input grab.
    if (!CurrentInputGrab()) Tracker().Begin(hwnd);
}

bool IsCloseBoxPressed(HWND hwnd) { return Tracker().Pressed(hwnd); }

} // namespace user
