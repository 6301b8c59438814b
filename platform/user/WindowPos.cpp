// Position, size, z-order and visibility: SetWindowPos and the calls built on it.
#include "platform/user/Desktop.h"
#include "platform/user/User.h"
#include "platform/user/WindowOps.h"

#include <algorithm>

namespace user {

namespace {

// Applies changes of position, size, stacking and visibility to a window and tells the rest of the
// system what really changed. The public calls reduce their arguments to a PosChange;
// ChangeWindowPos offers it to the window through WM_WINDOWPOSCHANGING, takes a Snapshot, edits
// the record, takes a second Snapshot and compares the two. That comparison decides what is
// repainted and which flags go out in WM_WINDOWPOSCHANGED. Sibling lists run from top to bottom,
// and top-level lists are put back in order after each restacking.
struct Snapshot {
    RECT rect;   // parent coordinates
    RECT client; // window coordinates
    bool shown = false;
};

// The handle must name a live window; the record is used unchecked.
Snapshot Take(HWND hwnd) {
    Desktop& d = Desktop::Get();
    Window* w = d.Find(hwnd);
    return {w->rect, d.ClientInWindow(*w), d.IsShown(hwnd)};
}

void Reorder(Window& w, HWND insertAfter) {
    Desktop& d = Desktop::Get();
    auto& siblings = d.SiblingsOf(w);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), w.self), siblings.end());
    // Taken after the erase, which would invalidate an earlier iterator. This default places the
    // window on top.
    auto at = siblings.begin();
    if (insertAfter == HWND_TOPMOST) {
        if (w.IsTopLevel()) w.exStyle |= WS_EX_TOPMOST;
    } else if (insertAfter == HWND_NOTOPMOST) {
        // Goes to the front like HWND_TOP; NormalizeTopLevelOrder then sinks it below the topmost
        // windows.
        w.exStyle &= ~WS_EX_TOPMOST;
    } else if (insertAfter == HWND_BOTTOM) {
        w.exStyle &= ~WS_EX_TOPMOST;
        at = siblings.end();
    } else if (insertAfter != HWND_TOP) {
        auto found = std::find(siblings.begin(), siblings.end(), insertAfter);
        // Lands directly behind the named sibling: moving A after B in [A, B, C] leaves [B, C] and
        // then [B, A, C]. A handle that is not a sibling leaves the window on top.
        if (found != siblings.end()) at = found + 1;
    }
    siblings.insert(at, w.self);
    if (w.IsTopLevel()) NormalizeTopLevelOrder();
}

// The area a window covers in its top-level's coordinates, frame included.
RECT AreaInTop(HWND hwnd, const RECT& rectInParent) {
    Desktop& d = Desktop::Get();
    Window* w = d.Find(hwnd);
    if (w->IsTopLevel())
        return {0, 0, rectInParent.Right - rectInParent.Left, rectInParent.Bottom - rectInParent.Top};
    RECT now = WindowRectInTop(hwnd);
    // The shift between parent and top-level coordinates comes from the current position: a child
    // at 10 in its parent and 14 in the top level shifts by 4, so a left edge of 30 becomes 34.
    // The record's rectangle must therefore match its real place when this is called.
    int32_t dx = now.Left - w->rect.Left, dy = now.Top - w->rect.Top;
    return {rectInParent.Left + dx, rectInParent.Top + dy, rectInParent.Right + dx, rectInParent.Bottom + dy};
}

} // namespace

RECT WindowRectInTop(HWND hwnd) {
    Desktop& d = Desktop::Get();
    Window* w = d.Find(hwnd);
    if (!w) return {};
    POINTAPI at = d.OffsetInTopLevel(hwnd);
    return {at.X, at.Y, at.X + w->Width(), at.Y + w->Height()};
}

void NormalizeTopLevelOrder() {
    Desktop& d = Desktop::Get();
    auto& tops = d.TopLevels();
    auto topmost = [&d](HWND h) {
        Window* w = d.Find(h);
        return w && (w->exStyle & WS_EX_TOPMOST);
    };
    // Stable, so the order inside the topmost group and inside the rest survives.
    std::stable_partition(tops.begin(), tops.end(), topmost);
    // Owned windows stay above their owners; a bounded number of passes settles chains.
    for (size_t pass = 0; pass < tops.size(); ++pass) {
        bool moved = false;
        for (size_t i = 0; i < tops.size(); ++i) {
            Window* w = d.Find(tops[i]);
            if (!w || !w->owner) continue;
            auto owner = std::find(tops.begin(), tops.end(), w->owner);
            // A smaller index is higher on the screen, so here the owner covers the window it
            // owns.
            if (owner != tops.end() && size_t(owner - tops.begin()) < i) {
                HWND h = tops[i];
                tops.erase(tops.begin() + ptrdiff_t(i));
                // `owner` is still valid because the erased entry lay behind it. With W owned by
                // O, [O, A, W] becomes [W, O, A]; a plain window owned by a topmost one rises into
                // the topmost group this way.
                tops.insert(owner, h);
                moved = true;
            }
        }
        if (!moved) break;
    }
}

bool ChangeWindowPos(HWND hwnd, const PosChange& change) {
    Desktop& d = Desktop::Get();
    Window* w = d.Find(hwnd);
    if (!w) return false;
    WINDOWPOS wp{hwnd,
                 change.insertAfter,
                 change.rect.Left,
                 change.rect.Top,
                 change.rect.Right - change.rect.Left,
                 change.rect.Bottom - change.rect.Top,
                 change.flags};
    if (!(wp.flags & SWP_NOSENDCHANGING)) {
        // The handler may edit `wp`, so from here on flags, place, size and stacking are read from
        // it and not from `change`. The minimised and maximised states still come from `change`.
        SendMessageA(hwnd, WM_WINDOWPOSCHANGING, 0, LPARAM(&wp));
        if (!(w = d.Find(hwnd))) return false;
    }
    // Taken after the handler has run, so its own changes are not counted as part of this one.
    Snapshot before = Take(hwnd);
    RECT oldArea = AreaInTop(hwnd, w->rect);
    HWND top = d.TopLevelOf(hwnd);

    RECT r = w->rect;
    bool resizing = !(wp.flags & SWP_NOSIZE) && (wp.cx != w->Width() || wp.cy != w->Height());
    if ((wp.flags & SWP_FRAMECHANGED) || resizing) {
        // The frame takes up the current style bits at this point, and the client rectangle in the
        // second snapshot can differ because of it.
        w->frameStyle = w->style;
        w->frameExStyle = w->exStyle;
    }
    // Moving keeps the size: {10, 10, 110, 60} moved to 30, 40 gives {30, 40, 130, 90}. Sizing
    // follows and measures from the new corner, with negative sizes cut to 0.
    if (!(wp.flags & SWP_NOMOVE)) r = {wp.x, wp.y, wp.x + (r.Right - r.Left), wp.y + (r.Bottom - r.Top)};
    if (!(wp.flags & SWP_NOSIZE))
        r.Right = r.Left + std::max(wp.cx, 0), r.Bottom = r.Top + std::max(wp.cy, 0);
    w->rect = r;
    // An unset optional leaves the state alone. The flag and its style bit change together so that
    // they agree.
    if (change.minimized) {
        w->minimized = *change.minimized;
        w->style = w->minimized ? (w->style | WS_MINIMIZE) : (w->style & ~WS_MINIMIZE);
    }
    if (change.maximized) {
        w->maximized = *change.maximized;
        w->style = w->maximized ? (w->style | WS_MAXIMIZE) : (w->style & ~WS_MAXIMIZE);
    }
    if (wp.flags & SWP_SHOWWINDOW) w->style |= WS_VISIBLE;
    // Comes second, so hiding wins if both flags are set.
    if (wp.flags & SWP_HIDEWINDOW) w->style &= ~WS_VISIBLE;
    bool zChanged = !(wp.flags & SWP_NOZORDER);
    if (zChanged) Reorder(*w, wp.hwndInsertAfter);

    Snapshot after = Take(hwnd);
    bool sized = after.rect.Right - after.rect.Left != before.rect.Right - before.rect.Left ||
                 after.rect.Bottom - after.rect.Top != before.rect.Bottom - before.rect.Top;
    bool moved = after.rect.Left != before.rect.Left || after.rect.Top != before.rect.Top;
    // The client area can change while the window keeps its size, for example when a frame is
    // added.
    bool clientSized = after.client.Right - after.client.Left != before.client.Right - before.client.Left ||
                       after.client.Bottom - after.client.Top != before.client.Bottom - before.client.Top;
    bool clientMoved =
        moved || after.client.Left != before.client.Left || after.client.Top != before.client.Top;
    bool shownChanged = after.shown != before.shown;
    bool frameChanged = (wp.flags & SWP_FRAMECHANGED) || sized || clientSized;
    if (frameChanged) MarkFrameDirty(hwnd);

    if (w->IsTopLevel()) {
        SyncSurface(hwnd);
        if (sized || clientSized) InvalidateWholeTree(hwnd);
        if (zChanged || shownChanged) RestackSurfaces();
    } else if (!(wp.flags & SWP_NOREDRAW) && (sized || moved || shownChanged || zChanged || frameChanged)) {
        // The area left behind shows what was underneath and needs painting as much as the new
        // one.
        if (before.shown) InvalidateInTopLevel(top, oldArea, true);
        if (after.shown) InvalidateInTopLevel(top, AreaInTop(hwnd, w->rect), true);
    }
    // DCs kept across messages follow their window: its origin and what of it is visible moved.
    if (sized || moved || shownChanged || zChanged || frameChanged) RefreshWindowDCs();

    if (!(wp.flags & SWP_NOACTIVATE) && w->IsTopLevel() && after.shown && !(w->exStyle & WS_EX_NOACTIVATE))
        SetActiveWindow(hwnd);
    // Activation can run handlers that destroy the window; the change itself was made, hence true.
    if (!(w = d.Find(hwnd))) return true;

    WINDOWPOS done{hwnd, wp.hwndInsertAfter, w->rect.Left, w->rect.Top, w->Width(), w->Height(), wp.flags};
    // The flags are corrected to the outcome: a request for the size the window already has goes
    // out with SWP_NOSIZE.
    if (!clientSized) done.flags |= SWP_NOCLIENTSIZE;
    if (!clientMoved) done.flags |= SWP_NOCLIENTMOVE;
    if (!sized) done.flags |= SWP_NOSIZE;
    if (!moved) done.flags |= SWP_NOMOVE;
    SendMessageA(hwnd, WM_WINDOWPOSCHANGED, 0, LPARAM(&done));
    return true;
}

void FrameChanged(HWND hwnd) {
    ChangeWindowPos(
        hwnd, {0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED, {}, {}, {}});
}

bool FollowsDesktopSize(DWORD style) {
    // A minimised window is left out even if it has a sizing frame.
    return (style & (WS_THICKFRAME | WS_MAXIMIZE)) && !(style & WS_MINIMIZE);
}

} // namespace user

using user::Desktop;
using user::Window;

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    if (!Desktop::Get().Find(hwnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    // Position and size travel as corners and are split again in ChangeWindowPos: x 10 with cx 100
    // becomes 10 to 110 and then 100 once more.
    return user::ChangeWindowPos(hwnd, {insertAfter, flags, {x, y, x + cx, y + cy}, {}, {}}) ? TRUE : FALSE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW);
    return SetWindowPos(hwnd, 0, x, y, width, height, flags);
}

BOOL BringWindowToTop(HWND hwnd) {
    // Without SWP_NOACTIVATE, raising a shown top-level window also activates it unless it has
    // WS_EX_NOACTIVATE.
    return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// Returns whether the window was visible before, not whether the call succeeded.
BOOL ShowWindow(HWND hwnd, int command) {
    Desktop& d = Desktop::Get();
    Window* w = d.Find(hwnd);
    if (!w) return FALSE;
    BOOL wasVisible = (w->style & WS_VISIBLE) ? TRUE : FALSE;
    const UINT keep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER;
    user::PosChange change{0, keep | SWP_SHOWWINDOW, {}, {}, {}};
    // Clearing both flags makes the rectangle count; otherwise ChangeWindowPos ignores it.
    auto restoreTo = [&](RECT r) {
        change.flags &= ~(SWP_NOMOVE | SWP_NOSIZE);
        change.rect = r;
    };
    switch (command) {
    case SW_HIDE:
        if (!wasVisible) return FALSE;
        change.flags = keep | SWP_HIDEWINDOW | SWP_NOACTIVATE;
        break;
    case SW_SHOWNA:
        change.flags |= SWP_NOACTIVATE;
        break;
    case SW_SHOW:
        break;
    case SW_SHOWNOACTIVATE:
    case SW_SHOWNORMAL:
    case SW_RESTORE:
        if (command == SW_SHOWNOACTIVATE) change.flags |= SWP_NOACTIVATE;
        // Minimising leaves the rectangle as it is, so undoing it needs no restoreTo.
        if (w->minimized) change.minimized = false;
        if (w->maximized) {
            change.maximized = false;
            restoreTo(w->restoreRect);
        }
        break;
    case SW_SHOWMAXIMIZED: {
        // Saved from the normal state only. Maximising a second time would otherwise store the
        // maximised rectangle, and restoring could not find the old one.
        if (!w->maximized && !w->minimized) w->restoreRect = w->rect;
        RECT area;
        if (w->IsTopLevel()) {
            area = user::Backend().WorkArea();
        } else {
            GetClientRect(w->parent, &area);
        }
        change.minimized = false;
        change.maximized = true;
        // With insertAfter at 0, which is HWND_TOP, this raises the window as well.
        change.flags &= ~SWP_NOZORDER;
        restoreTo(area);
        break;
    }
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
        if (!w->maximized && !w->minimized) w->restoreRect = w->rect;
        change.minimized = true;
        change.flags |= SWP_NOACTIVATE;
        break;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    bool showing = change.flags & SWP_SHOWWINDOW;
    // WM_SHOWWINDOW goes out when visibility flips, so maximising a window that is already visible
    // does not send it.
    if (bool(wasVisible) != showing) {
        SendMessageA(hwnd, WM_SHOWWINDOW, showing ? TRUE : FALSE, 0);
        if (!d.Find(hwnd)) return wasVisible;
    }
    // Read beforehand, because the change can itself move the activation.
    bool wasActive = d.active == hwnd;
    user::ChangeWindowPos(hwnd, change);
    if (wasActive && (!showing || (change.minimized && *change.minimized))) user::ActivateNextAfter(hwnd);
    return wasVisible;
}
