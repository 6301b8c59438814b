// The standard scroll bars of a window and their flat twins.
#include "platform/user/Desktop.h"
#include "platform/user/ScrollBarRules.h"
#include "platform/user/ScrollTracker.h"
#include "platform/user/User.h"
#include "platform/user/WindowOps.h"

using user::Desktop;
using user::Window;

namespace {

// Gates every flat call below; the standard calls ignore it.
bool g_flatPresent = true;

// Accepts just the two window bars, so a non-null result also means that `bar` is a valid index
// into w->bars. SB_CTL, SB_BOTH and stale handles give null.
Window* BarWindow(HWND hwnd, int bar) {
    Window* w = Desktop::Get().Find(hwnd);
    return (w && (bar == SB_HORZ || bar == SB_VERT)) ? w : nullptr;
}

DWORD StyleBit(int bar) {
    return bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
}

// Shows or hides bars by their style bits; a change recomputes the frame and so sends WM_SIZE.
void SetShown(HWND hwnd, DWORD bits, bool show) {
    // The lookup is not checked here, so callers must already have found the window.
    Window* w = Desktop::Get().Find(hwnd);
    DWORD style = show ? (w->style | bits) : (w->style & ~bits);
    // Leaving early when nothing changes spares the program a needless WM_SIZE, for instance when
    // it updates the range from its own size handler.
    if (style == w->style) return;
    w->style = style;
    user::FrameChanged(hwnd);
}

bool FlatOn(HWND hwnd) {
    Window* w = Desktop::Get().Find(hwnd);
    return w && w->flatScrollBars;
}

} // namespace

// Merges the named members into the stored bar, then lets the new range and page decide whether
// the bar is shown. Returns the position after clamping, which may differ from the one asked for.
int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL redraw) {
    Window* w = BarWindow(hwnd, bar);
    if (!w || !info) return 0;
    user::ScrollBarData& data = w->bars[bar];
    data = user::ApplyScrollInfo(data, *info);
    // Copied now because SetShown can send WM_SIZE, and its handler may change this bar again or
    // destroy the window; `data` must not be read after that.
    int pos = data.pos;
    if (redraw) user::MarkFrameDirty(hwnd);
    // A position alone cannot change whether the bar is needed, so SIF_POS updates never touch the
    // style bits.
    if (info->fMask & (SIF_RANGE | SIF_PAGE)) {
        bool needed = user::ScrollBarNeeded(data);
        // With this flag an unneeded bar stays visible with both arrows disabled instead of
        // vanishing. Range 0..99 with page 100 is such a case.
        if (info->fMask & SIF_DISABLENOSCROLL) {
            data.disabledArrows = needed ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH;
            SetShown(hwnd, StyleBit(bar), true);
        } else {
            // A bar about to be hidden keeps its arrow state; one that is needed gets both arrows
            // back, even after EnableScrollBar had disabled them.
            if (needed) data.disabledArrows = ESB_ENABLE_BOTH;
            SetShown(hwnd, StyleBit(bar), needed);
        }
    }
    return pos;
}

BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info) {
    Window* w = BarWindow(hwnd, bar);
    // A mask that asks for no known member fails and leaves the structure as it was.
    if (!w || !info || !(info->fMask & SIF_ALL)) return FALSE;
    const user::ScrollBarData& data = w->bars[bar];
    if (info->fMask & SIF_RANGE) info->nMin = data.min, info->nMax = data.max;
    if (info->fMask & SIF_PAGE) info->nPage = data.page;
    if (info->fMask & SIF_POS) info->nPos = data.pos;
    // During a thumb drag this is the dragged position, which can run ahead of nPos until the
    // program moves the bar; otherwise it equals nPos.
    if (info->fMask & SIF_TRACKPOS)
        info->nTrackPos = user::ScrollTracker::TrackPos(hwnd, bar).value_or(data.pos);
    return TRUE;
}

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
    Window* w = BarWindow(hwnd, bar);
    if (!w) return 0;
    // Read before the update, because SetScrollInfo returns the new position while this call
    // reports the old one.
    int previous = w->bars[bar].pos;
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, pos, 0};
    SetScrollInfo(hwnd, bar, &si, redraw);
    return previous;
}

int GetScrollPos(HWND hwnd, int bar) {
    Window* w = BarWindow(hwnd, bar);
    return w ? w->bars[bar].pos : 0;
}

// Goes through SetScrollInfo, so page and position are clamped again: position 80 becomes 50 when
// the range shrinks to 0..50 with page 0.
BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw) {
    if (!BarWindow(hwnd, bar)) return FALSE;
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_RANGE, minPos, maxPos, 0, 0, 0};
    SetScrollInfo(hwnd, bar, &si, redraw);
    return TRUE;
}

BOOL GetScrollRange(HWND hwnd, int bar, int* minPos, int* maxPos) {
    Window* w = BarWindow(hwnd, bar);
    if (!w || !minPos || !maxPos) return FALSE;
    *minPos = w->bars[bar].min;
    *maxPos = w->bars[bar].max;
    return TRUE;
}

// Changes visibility only; range, page and position survive. A later SetScrollInfo with a range or
// page decides visibility anew.
BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show) {
    if (!Desktop::Get().Find(hwnd)) return FALSE;
    DWORD bits = bar == SB_BOTH   ? (WS_HSCROLL | WS_VSCROLL)
                 : bar == SB_VERT ? WS_VSCROLL
                 : bar == SB_HORZ ? WS_HSCROLL
                                  : 0;
    if (!bits) return FALSE;
    SetShown(hwnd, bits, show != FALSE);
    return TRUE;
}

// Sets the disabled arrows without touching the style bits, so the bar stays shown or hidden as it
// was. SB_BOTH gives both bars the same setting.
BOOL EnableScrollBar(HWND hwnd, UINT bar, UINT arrows) {
    Window* w = Desktop::Get().Find(hwnd);
    if (!w || bar > SB_BOTH || bar == SB_CTL) return FALSE;
    bool changed = false;
    for (int b : {SB_HORZ, SB_VERT}) {
        if (bar != SB_BOTH && int(bar) != b) continue;
        changed = changed || w->bars[b].disabledArrows != arrows;
        w->bars[b].disabledArrows = arrows & ESB_DISABLE_BOTH;
    }
    user::MarkFrameDirty(hwnd);
    return changed ? TRUE : FALSE;
}

BOOL InitializeFlatSB(HWND hwnd) {
    Window* w = Desktop::Get().Find(hwnd);
    if (!g_flatPresent || !w) return FALSE;
    w->flatScrollBars = true;
    user::MarkFrameDirty(hwnd);
    return TRUE;
}

// Clears only the window's flag; the flatStyle values stay in the bars and apply again after
// another InitializeFlatSB.
HRESULT UninitializeFlatSB(HWND hwnd) {
    Window* w = Desktop::Get().Find(hwnd);
    if (!g_flatPresent || !w) return E_FAIL;
    w->flatScrollBars = false;
    user::MarkFrameDirty(hwnd);
    return S_OK;
}

int FlatSB_SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL redraw) {
    return g_flatPresent ? SetScrollInfo(hwnd, bar, info, redraw) : 0;
}

BOOL FlatSB_GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info) {
    return g_flatPresent ? GetScrollInfo(hwnd, bar, info) : FALSE;
}

BOOL FlatSB_ShowScrollBar(HWND hwnd, int bar, BOOL show) {
    return g_flatPresent ? ShowScrollBar(hwnd, bar, show) : FALSE;
}

// A negative bar turns into a huge UINT and is refused by the range check in EnableScrollBar.
BOOL FlatSB_EnableScrollBar(HWND hwnd, int bar, UINT arrows) {
    return g_flatPresent ? EnableScrollBar(hwnd, UINT(bar), arrows) : FALSE;
}

BOOL FlatSB_SetScrollProp(HWND hwnd, UINT index, LONG_PTR value, BOOL redraw) {
    Window* w = Desktop::Get().Find(hwnd);
    // FlatOn also fails for a stale handle, so `w` is non-null past this line.
    if (!g_flatPresent || !FlatOn(hwnd) || value < FSB_REGULAR_MODE || value > FSB_FLAT_MODE) return FALSE;
    if (index != UINT(WSB_PROP_VSTYLE) && index != UINT(WSB_PROP_HSTYLE)) return FALSE;
    w->bars[index == UINT(WSB_PROP_VSTYLE) ? SB_VERT : SB_HORZ].flatStyle = int(value);
    if (redraw) user::MarkFrameDirty(hwnd);
    return TRUE;
}

BOOL FlatSB_GetScrollProp(HWND hwnd, UINT index, int* value) {
    Window* w = Desktop::Get().Find(hwnd);
    if (!g_flatPresent || !FlatOn(hwnd) || !value) return FALSE;
    if (index != UINT(WSB_PROP_VSTYLE) && index != UINT(WSB_PROP_HSTYLE)) return FALSE;
    *value = w->bars[index == UINT(WSB_PROP_VSTYLE) ? SB_VERT : SB_HORZ].flatStyle;
    return TRUE;
}

namespace user {

// Windows already marked flat keep their flag, so switching back on restores them without a new
// InitializeFlatSB.
void SetFlatScrollBarsPresent(bool present) {
    g_flatPresent = present;
}
bool FlatScrollBarsPresent() {
    return g_flatPresent;
}

} // namespace user
