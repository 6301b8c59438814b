/*
 * Runs the program's one tool tip as a small state machine held in a single TipState. TrackToolTip
 * records the control and starts a delay timer; the first Tick that still finds the pointer on the
 * control makes the window, and later ticks watch for the pointer leaving. DismissToolTip drops
 * the window but keeps the control and the timer, and Stop returns everything to empty. The timer
 * has no window, so ticks arrive through the thread's message loop.
 */
#include "platform/host/ToolTip.h"

#include "platform/gdi/Gdi.h"
#include "platform/host/Container.h"
#include "platform/host/Control.h"
#include "platform/host/FontScope.h"
#include "platform/host/HostWindow.h"
#include "platform/host/StyledControl.h"

#include <algorithm>
#include <memory>

namespace host {

namespace {

constexpr const char* kToolTipClass = "TarnToolTip";
// Below the pointer's arrow, so the tip never sits under the pointer itself.
constexpr int32_t kBelowPointer = 20;
constexpr int32_t kPadding = 2;

class TipWindow final : public HostWindow {
public:
    TipWindow(std::u16string text, POINT cursor) : m_text(std::move(text)) {
        SIZE size = MeasureText(m_font, m_text);
        int32_t border = GetSystemMetrics(SM_CXBORDER);
        int32_t w = size.cx + 2 * (kPadding + border), h = size.cy + 2 * border;
        // The inner max keeps the upper bound from falling below 0 when the tip is wider than the
        // screen, as clamp needs ordered bounds. On a 1920 pixel screen a 200 wide tip at x 1800
        // moves to 1720.
        int32_t x = std::clamp<int32_t>(cursor.x, 0, std::max(0, GetSystemMetrics(SM_CXSCREEN) - w));
        int32_t y = cursor.y + kBelowPointer;
        // No room below, so the tip goes above the pointer: with h 17 on a 1080 high screen, a
        // pointer at 1070 gives 1090, which ends at 1107, so y becomes 1053.
        if (y + h > GetSystemMetrics(SM_CYSCREEN)) y = cursor.y - h;
        CreateHandle(kToolTipClass, WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, WS_POPUP | WS_BORDER,
                     {x, y, x + w, y + h}, 0);
        // Shown without activation, so the focus stays where it is.
        if (Hwnd()) ShowWindow(Hwnd(), SW_SHOWNA);
    }

protected:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override {
        switch (msg) {
        case WM_NCHITTEST:
            return HTTRANSPARENT; // the pointer reaches what lies below the tip
        case WM_ERASEBKGND:
            EraseWithColor(Hwnd(), HDC(wParam), GetSysColor(COLOR_INFOBK));
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC hdc = BeginPaint(Hwnd(), &ps);
            RECT client;
            GetClientRect(Hwnd(), &client);
            DrawTextLine(hdc, m_font, GetSysColor(COLOR_INFOTEXT), {kPadding, 0}, client, m_text);
            EndPaint(Hwnd(), &ps);
            return 0;
        }
        default:
            return HostWindow::HandleMessage(msg, wParam, lParam);
        }
    }

private:
    std::u16string m_text;
    StdFont m_font;
};

struct TipState {
    const Control* control = nullptr;
    UINT_PTR timer = 0;
    bool dismissed = false;
    std::unique_ptr<TipWindow> shown;
};

TipState& State() {
    static TipState state;
    return state;
}

// Declared ahead because Tick and StartTimer refer to each other.
void StartTimer(UINT ms);

void Stop() {
    TipState& s = State();
    if (s.timer) KillTimer(0, s.timer);
    // The timer is killed first since this loses its id; the assignment also destroys a shown
    // window and clears dismissed.
    s = TipState{};
}

// On the control and not covered by another window.
bool PointerOn(const Control& control) {
    POINT cursor;
    const Container* parent = control.Parent();
    if (!GetCursorPos(&cursor) || !parent || !parent->ClientHwnd() || !control.IsVisibleInTree())
        return false;
    // A windowless control shares its parent's window, so it must also pass the rectangle test
    // below, where the right and bottom edges count as outside.
    HWND own = control.hWnd() ? control.hWnd() : parent->ClientHwnd();
    if (WindowFromPoint(cursor) != own) return false;
    if (control.hWnd()) return true;
    POINT client = cursor;
    ScreenToClient(own, &client);
    const RECT& r = control.PixelRect();
    return client.x >= r.Left && client.x < r.Right && client.y >= r.Top && client.y < r.Bottom;
}

void Tick(HWND, UINT, UINT_PTR, DWORD) {
    TipState& s = State();
    if (!s.control || !PointerOn(*s.control)) return Stop();
    // The repeating timer goes on, just to notice when the pointer leaves.
    if (s.shown || s.dismissed) return;
    POINT cursor;
    GetCursorPos(&cursor);
    s.shown = std::make_unique<TipWindow>(s.control->ToolTipText(), cursor);
    StartTimer(kToolTipPollMs);
}

void StartTimer(UINT ms) {
    TipState& s = State();
    if (s.timer) KillTimer(0, s.timer);
    s.timer = SetTimer(0, 0, ms, &Tick);
}

} // namespace

void TrackToolTip(const Control& control) {
    TipState& s = State();
    // Further moves over the same control neither restart the delay nor bring back a dismissed
    // tip.
    if (s.control == &control) return;
    Stop();
    s.control = &control;
    StartTimer(kToolTipDelayMs);
}

void DismissToolTip() {
    TipState& s = State();
    if (!s.control) return;
    s.shown.reset();
    s.dismissed = true;
    StartTimer(kToolTipPollMs);
}

// The state holds a bare pointer that Tick dereferences, so this must run before a tracked control
// is destroyed.
void ForgetToolTip(const Control& control) {
    if (State().control == &control) Stop();
}

HWND ShownToolTip() {
    const TipState& s = State();
    return s.shown ? s.shown->Hwnd() : 0;
}

} // namespace host
