/*
 * Runs one mouse gesture at a time on a window's scroll bar. Begin hit-tests the press, takes the
 * input grab and, for arrows and shaft, sends a first request and starts the repeat timer. OnInput
 * then feeds moves to UpdatePointer, and the left button's release leads to End. Geometry is
 * recomputed at each step, because the program may move or resize the bar while handling a
 * message. Hover state is kept apart from the gesture and only affects drawing.
 */
#include "platform/user/ScrollTracker.h"

#include "platform/user/Desktop.h"
#include "platform/user/NonClient.h"
#include "platform/user/User.h"
#include "platform/user/WindowOps.h"

namespace user {

namespace {

// Auto-repeat: the first repeat after a pause, then steady.
constexpr UINT kRepeatDelayMs = 400;
constexpr UINT kRepeatIntervalMs = 50;
// Shares the window's timer id space: a program timer with this id on the same window would
// replace the repeat.
constexpr UINT_PTR kRepeatTimerId = 0xFFFF5C01;

// Non-null only while a gesture runs; it points at the static tracker in Begin and is cleared
// together with the input grab.
ScrollTracker* g_active = nullptr;

struct Hovered {
    HWND hwnd = 0;
    int bar = -1;
    ScrollPart part = ScrollPart::None;
    bool operator==(const Hovered&) const = default;
};
Hovered g_hover;

struct BarGeometry {
    ScrollLayout layout;
    bool vertical = false;
    bool valid = false;
};

// `pos` overrides the stored position, so that a drag can be laid out where the thumb is drawn.
// The result is not valid when the window is gone or the bar has no rectangle.
BarGeometry Geometry(HWND hwnd, int bar, std::optional<int> pos = std::nullopt) {
    Window* w = Desktop::Get().Find(hwnd);
    if (!w) return {};
    FrameParts parts = LayOutFrame(FrameInputOf(*w));
    const RECT& r = bar == SB_VERT ? parts.vScroll : parts.hScroll;
    if (IsEmptyRect(r)) return {};
    const ScrollBarData& d = w->bars[bar];
    // One disabled arrow leaves the thumb usable; only both together remove it.
    bool enabled = (d.disabledArrows & ESB_DISABLE_BOTH) != ESB_DISABLE_BOTH;
    return {LayOutScrollBar(r, bar == SB_VERT, d, pos.value_or(d.pos), enabled), bar == SB_VERT, true};
}

POINTAPI ToWindow(HWND hwnd, POINTAPI screen) {
    POINTAPI origin = Desktop::Get().ScreenOrigin(hwnd);
    return {screen.X - origin.X, screen.Y - origin.Y};
}

int Along(POINTAPI p, bool vertical) {
    return vertical ? p.Y : p.X;
}
int StartOf(const RECT& r, bool vertical) {
    return vertical ? r.Top : r.Left;
}

bool ArrowDisabled(const ScrollBarData& d, ScrollPart part) {
    if (part == ScrollPart::ArrowBack) return d.disabledArrows & ESB_DISABLE_LTUP;
    if (part == ScrollPart::ArrowForward) return d.disabledArrows & ESB_DISABLE_RTDN;
    return (d.disabledArrows & ESB_DISABLE_BOTH) == ESB_DISABLE_BOTH;
}

} // namespace

void ScrollTracker::Begin(HWND hwnd, int bar, POINTAPI screen) {
    if (g_active) return;
    Window* w = Desktop::Get().Find(hwnd);
    BarGeometry g = Geometry(hwnd, bar);
    if (!w || !g.valid) return;
    POINTAPI pt = ToWindow(hwnd, screen);
    ScrollPart part = HitScrollBar(g.layout, g.vertical, pt);
    if (part == ScrollPart::None || ArrowDisabled(w->bars[bar], part)) return;

    static ScrollTracker tracker;
    // The object is reused at the same address, so it is reset to drop the previous gesture's
    // state.
    tracker = ScrollTracker();
    tracker.m_hwnd = hwnd;
    tracker.m_bar = bar;
    tracker.m_pressed = tracker.m_under = part;
    tracker.m_pointer = pt;
    tracker.m_trackPos = w->bars[bar].pos;
    // Meaningful only for a thumb press: grabbed at 45 with the thumb starting at 40, the offset
    // is 5, which keeps the thumb from jumping to the pointer.
    tracker.m_grabOffset = Along(pt, g.vertical) - StartOf(g.layout.thumb, g.vertical);
    g_active = &tracker;
    SetInputGrab(&tracker);
    MarkFrameDirty(hwnd);
    if (part != ScrollPart::Thumb) {
        tracker.Request();
        // Request sends a message synchronously, and its handler may pump input that ends the
        // gesture. Arming the timer then would leave it running without one.
        if (g_active == &tracker)
            SetTimer(hwnd, kRepeatTimerId, kRepeatDelayMs, &ScrollTracker::OnRepeatTimer);
    }
}

std::optional<int> ScrollTracker::TrackPos(HWND hwnd, int bar) {
    if (!g_active || g_active->m_hwnd != hwnd || g_active->m_bar != bar ||
        g_active->m_pressed != ScrollPart::Thumb)
        return std::nullopt;
    return g_active->m_trackPos;
}

ScrollPart ScrollTracker::PressedPart(HWND hwnd, int bar) {
    if (!g_active || g_active->m_hwnd != hwnd || g_active->m_bar != bar) return ScrollPart::None;
    // The part looks pressed only while the pointer is over it; sliding off releases it visually,
    // and coming back presses it again.
    return g_active->m_under == g_active->m_pressed ? g_active->m_pressed : ScrollPart::None;
}

ScrollPart ScrollTracker::HoveredPart(HWND hwnd, int bar) {
    return g_hover.hwnd == hwnd && g_hover.bar == bar ? g_hover.part : ScrollPart::None;
}

void ScrollTracker::Hover(HWND target, POINTAPI screen) {
    Hovered now;
    for (int bar : {SB_HORZ, SB_VERT}) {
        BarGeometry g = target ? Geometry(target, bar) : BarGeometry{};
        if (!g.valid) continue;
        ScrollPart part = HitScrollBar(g.layout, g.vertical, ToWindow(target, screen));
        if (part != ScrollPart::None) now = {target, bar, part};
    }
    if (now == g_hover) return;
    // Both the window left and the one entered need repainting, as the pointer may have crossed
    // from one to the other.
    MarkFrameDirty(g_hover.hwnd);
    MarkFrameDirty(now.hwnd);
    g_hover = now;
}

void ScrollTracker::Send(int code, int pos) const {
    // MAKEWPARAM keeps 16 bits of the position, so 70000 arrives as 4464. Programs with larger
    // ranges read the full value through SIF_TRACKPOS.
    SendMessageA(m_hwnd, m_bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, pos), 0);
}

// One line or page request, if the pointer is still over the part that was pressed;
// the shaft stops once the thumb has reached the pointer.
void ScrollTracker::Request() const {
    BarGeometry g = Geometry(m_hwnd, m_bar);
    if (!g.valid || HitScrollBar(g.layout, g.vertical, m_pointer) != m_pressed) return;
    switch (m_pressed) {
    case ScrollPart::ArrowBack:
        Send(SB_LINEUP);
        break;
    case ScrollPart::ArrowForward:
        Send(SB_LINEDOWN);
        break;
    case ScrollPart::PageBack:
        Send(SB_PAGEUP);
        break;
    case ScrollPart::PageForward:
        Send(SB_PAGEDOWN);
        break;
    default:
        break;
    }
}

void ScrollTracker::OnRepeatTimer(HWND hwnd, UINT, UINT_PTR, DWORD) {
    if (!g_active || g_active->m_hwnd != hwnd) {
        KillTimer(hwnd, kRepeatTimerId);
        return;
    }
    // Replaces the long first delay with the steady interval. It comes before Request because the
    // handler may end the gesture, and End's KillTimer must have the last word.
    SetTimer(hwnd, kRepeatTimerId, kRepeatIntervalMs, &ScrollTracker::OnRepeatTimer);
    g_active->Request();
}

void ScrollTracker::UpdatePointer(POINTAPI screen) {
    m_pointer = ToWindow(m_hwnd, screen);
    // A drag is measured against the tracked position, since the program may not have moved the
    // bar yet.
    BarGeometry g =
        Geometry(m_hwnd, m_bar, m_pressed == ScrollPart::Thumb ? std::optional(m_trackPos) : std::nullopt);
    ScrollPart under = g.valid ? HitScrollBar(g.layout, g.vertical, m_pointer) : ScrollPart::None;
    if (under != m_under) MarkFrameDirty(m_hwnd);
    m_under = under;
    if (m_pressed != ScrollPart::Thumb || !g.valid) return;
    Window* w = Desktop::Get().Find(m_hwnd);
    // Pointer 75, grab offset 5 and a track starting at 17 put the thumb 53 pixels into the track.
    int thumbStart = Along(m_pointer, g.vertical) - m_grabOffset - StartOf(g.layout.track, g.vertical);
    int pos = PosFromThumb(g.layout, g.vertical, w->bars[m_bar], thumbStart);
    if (pos == m_trackPos) return;
    // Stored before sending, so a handler asking for SIF_TRACKPOS already gets the new position.
    m_trackPos = pos;
    MarkFrameDirty(m_hwnd);
    Send(SB_THUMBTRACK, pos);
}

void ScrollTracker::End() {
    // g_active is still set during these messages, so TrackPos keeps answering while the program
    // handles the final position.
    if (m_pressed == ScrollPart::Thumb) Send(SB_THUMBPOSITION, m_trackPos);
    Send(SB_ENDSCROLL);
    KillTimer(m_hwnd, kRepeatTimerId);
    MarkFrameDirty(m_hwnd);
    g_active = nullptr;
    SetInputGrab(nullptr);
}

bool ScrollTracker::OnInput(const InputEvent& e) {
    // If the window was destroyed mid-gesture, the grab is dropped without messages, as no one is
    // left to receive them.
    if (!IsWindow(m_hwnd)) {
        g_active = nullptr;
        SetInputGrab(nullptr);
        return false;
    }
    switch (e.kind) {
    case InputEvent::Kind::MouseMove:
        UpdatePointer(e.pos);
        break;
    case InputEvent::Kind::ButtonUp:
        if (e.button == MouseButton::Left) {
            // The release point counts as a last move, so the final position matches where the
            // button came up.
            UpdatePointer(e.pos);
            End();
        }
        break;
    default:
        break; // other buttons and keys wait until the gesture ends
    }
    return true;
}

void BeginScrollTracking(HWND hwnd, int bar, POINTAPI screen) {
    ScrollTracker::Begin(hwnd, bar, screen);
}

void TrackScrollHover(HWND hwnd, POINTAPI screen) {
    ScrollTracker::Hover(hwnd, screen);
}

} // namespace user
