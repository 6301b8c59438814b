// Parents, owners, rectangles and coordinates, enabled state, text, hit testing by point.
#include "platform/user/Desktop.h"
#include "platform/user/NonClient.h"
#include "platform/user/User.h"
#include "platform/user/WindowOps.h"

#include <algorithm>
#include <cstring>

using user::Desktop;
using user::Window;

namespace {

// Never issued by the window table (generation 0), so it names no real window.
constexpr HWND kDesktopWindow = (uint32_t(core::HandleKind::Window) << 28) | 0xFFFFF;

// The deepest shown, enabled window under a point given in `w`'s parent coordinates.
HWND DeepestAt(HWND hwnd, POINTAPI inParent) {
    Desktop& d = Desktop::Get();
    Window* w = d.Find(hwnd);
    // A hidden, disabled or minimised window takes its whole subtree out of the search, and the
    // point falls through to whatever lies below.
    if (!w || !(w->style & WS_VISIBLE) || (w->style & WS_DISABLED) || w->minimized) return 0;
    if (!user::Contains(w->rect, inParent)) return 0;
    RECT client = d.ClientInWindow(*w);
    POINTAPI inWindow{inParent.X - w->rect.Left, inParent.Y - w->rect.Top};
    if (user::Contains(client, inWindow)) {
        // Each level shifts the point twice: (50, 60) in a window at (10, 20) is (40, 40), and
        // with a client offset of (4, 24) it becomes (36, 16) for the children.
        POINTAPI inClient{inWindow.X - client.Left, inWindow.Y - client.Top};
        // Children are stored top first, so the first hit is the one on top.
        for (HWND child : w->children)
            if (HWND found = DeepestAt(child, inClient)) return found;
    }
    // The point is on the frame or on client area that no eligible child covers.
    return hwnd;
}

} // namespace

HWND GetDesktopWindow() {
    return kDesktopWindow;
}

HWND GetParent(HWND hwnd) {
    Window* w = Desktop::Get().Find(hwnd);
    if (!w) return 0;
    if (w->parent) return w->parent;
    // The owner is reported for pop-ups only; an overlapped window with an owner gives 0.
    return (w->style & WS_POPUP) ? w->owner : 0;
}

HWND GetAncestor(HWND hwnd, UINT flags) {
    Desktop& d = Desktop::Get();
    Window* w = d.Find(hwnd);
    if (!w) return 0;
    switch (flags) {
    case GA_PARENT:
        return w->parent ? w->parent : kDesktopWindow;
    case GA_ROOT:
        return d.TopLevelOf(hwnd);
    case GA_ROOTOWNER: {
        HWND root = d.TopLevelOf(hwnd);
        // Climbs from owner to owner and stops at the first window that has none.
        while (Window* r = d.Find(root)) {
            if (!r->owner) break;
            root = r->owner;
        }
        return root;
    }
    default:
        return 0;
    }
}

HWND SetParent(HWND child, HWND newParent) {
    Desktop& d = Desktop::Get();
    // The desktop handle has no record, so it is turned into 0, which stands for top level.
    if (newParent == kDesktopWindow) newParent = 0;
    Window* w = d.Find(child);
    // Putting a window under itself or one of its descendants would close the parent chain into a
    // loop.
    if (!w || (newParent && !d.Find(newParent)) || newParent == child || d.IsAncestor(child, newParent)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    HWND oldParent = w->parent;
    bool shown = d.IsShown(child);
    HWND oldTop = d.TopLevelOf(child);
    // Must come before the links change, while the old position can still be worked out.
    if (shown) user::InvalidateInTopLevel(oldTop, user::WindowRectInTop(child), true);

    auto& oldSiblings = d.SiblingsOf(*w);
    oldSiblings.erase(std::remove(oldSiblings.begin(), oldSiblings.end(), child), oldSiblings.end());
    // A former top-level window gives up its surface and stored pixels, since a child is repainted
    // through its top-level window.
    if (!oldParent && w->surface) {
        user::Backend().DestroySurface(w->surface);
        w->surface = 0;
        w->store.clear();
        w->storeWidth = w->storeHeight = 0;
        w->damage = gdi::Region();
        if (d.active == child) d.active = 0;
    }
    // The numeric position stays; it is now read in the new parent's coordinates.
    w->parent = newParent;
    // Asked again after the parent has changed, because this now names the new list.
    auto& newSiblings = d.SiblingsOf(*w);
    newSiblings.insert(newSiblings.begin(), child);
    if (!newParent) {
        user::NormalizeTopLevelOrder();
        // A window that has just become top level needs a surface before it can be stacked and
        // painted.
        user::SyncSurface(child);
        user::RestackSurfaces();
        user::InvalidateWholeTree(child);
    } else if (d.IsShown(child)) {
        user::InvalidateInTopLevel(d.TopLevelOf(child), user::WindowRectInTop(child), true);
    }
    user::MarkFrameDirty(child);
    user::RefreshWindowDCs();
    // A former top-level window returns the desktop handle, which leaves 0 to mean failure.
    return oldParent ? oldParent : kDesktopWindow;
}

BOOL IsChild(HWND parent, HWND hwnd) {
    return Desktop::Get().IsAncestor(parent, hwnd) ? TRUE : FALSE;
}

BOOL IsIconic(HWND hwnd) {
    Window* w = Desktop::Get().Find(hwnd);
    return w && w->minimized;
}

BOOL IsZoomed(HWND hwnd) {
    Window* w = Desktop::Get().Find(hwnd);
    return w && w->maximized;
}

BOOL IsWindowVisible(HWND hwnd) {
    Desktop& d = Desktop::Get();
    // Climbs to the top level, and one hidden ancestor is enough for FALSE. The minimised state is
    // not considered.
    for (Window* w = d.Find(hwnd); w; w = d.Find(w->parent)) {
        if (!(w->style & WS_VISIBLE)) return FALSE;
        if (!w->parent) return TRUE;
    }
    return FALSE;
}

BOOL IsWindowEnabled(HWND hwnd) {
    Window* w = Desktop::Get().Find(hwnd);
    return w && !(w->style & WS_DISABLED);
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
    Desktop& d = Desktop::Get();
    Window* w = d.Find(hwnd);
    if (!w) return FALSE;
    BOOL wasDisabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
    // Already in the wanted state, so no WM_ENABLE is sent.
    if (bool(enable) == !wasDisabled) return wasDisabled;
    if (enable) {
        w->style &= ~WS_DISABLED;
    } else {
        w->style |= WS_DISABLED;
        // Focus is dropped when it lies anywhere in the disabled subtree, capture only when this
        // very window holds it.
        if (d.focus == hwnd || d.IsAncestor(hwnd, d.focus)) SetFocus(0);
        if (d.capture == hwnd) ReleaseCapture();
    }
    SendMessageA(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    // Reports the former state: TRUE means it was disabled before the call.
    return wasDisabled;
}

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
    Desktop& d = Desktop::Get();
    Window* w = d.Find(hwnd);
    if (!w || !rect) return FALSE;
    POINTAPI at = d.ScreenOrigin(hwnd);
    *rect = {at.X, at.Y, at.X + w->Width(), at.Y + w->Height()};
    return TRUE;
}

BOOL GetClientRect(HWND hwnd, RECT* rect) {
    Desktop& d = Desktop::Get();
    Window* w = d.Find(hwnd);
    if (!w || !rect) return FALSE;
    RECT client = d.ClientInWindow(*w);
    *rect = {0, 0, client.Right - client.Left, client.Bottom - client.Top};
    return TRUE;
}

namespace {

// Finds the screen position of the client corner by adding the client offset to the window's
// origin; `at` is left alone on failure.
bool ClientOrigin(HWND hwnd, POINTAPI& at) {
    Desktop& d = Desktop::Get();
    Window* w = d.Find(hwnd);
    if (!w) return false;
    at = d.ScreenOrigin(hwnd);
    RECT client = d.ClientInWindow(*w);
    at.X += client.Left;
    at.Y += client.Top;
    return true;
}

} // namespace

BOOL ScreenToClient(HWND hwnd, POINT* point) {
    POINTAPI at;
    if (!point || !ClientOrigin(hwnd, at)) return FALSE;
    // With the window at (100, 50) and a client offset of (4, 24) the corner is (104, 74), so
    // screen (110, 80) becomes (6, 6). ClientToScreen adds the same corner back.
    point->x -= at.X;
    point->y -= at.Y;
    return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* point) {
    POINTAPI at;
    if (!point || !ClientOrigin(hwnd, at)) return FALSE;
    point->x += at.X;
    point->y += at.Y;
    return TRUE;
}

HWND GetTopWindow(HWND parent) {
    Desktop& d = Desktop::Get();
    // Null and the desktop handle both ask for the highest top-level window.
    if (!parent || parent == kDesktopWindow) return d.TopLevels().empty() ? 0 : d.TopLevels().front();
    Window* w = d.Find(parent);
    return w && !w->children.empty() ? w->children.front() : 0;
}

HWND GetWindow(HWND hwnd, UINT relation) {
    Desktop& d = Desktop::Get();
    Window* w = d.Find(hwnd);
    if (!w) return 0;
    if (relation == GW_OWNER) return w->owner;
    if (relation == GW_CHILD) return GetTopWindow(hwnd);
    if (relation != GW_HWNDNEXT && relation != GW_HWNDPREV) return 0;
    // For a top-level window these are the other top-level windows; next means lower in the stack,
    // previous means higher.
    auto& siblings = d.SiblingsOf(*w);
    auto it = std::find(siblings.begin(), siblings.end(), hwnd);
    if (relation == GW_HWNDNEXT) return it + 1 < siblings.end() ? *(it + 1) : 0;
    return it != siblings.begin() ? *(it - 1) : 0;
}

HWND WindowFromPoint(POINT point) {
    Desktop& d = Desktop::Get();
    // Runs from the top of the stack down, so a covered window is reached only if those above it
    // give no hit.
    for (HWND top : d.TopLevels())
        if (HWND found = DeepestAt(top, {point.x, point.y})) return found;
    return 0;
}

BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL menu, DWORD exStyle) {
    if (!rect) return FALSE;
    // The frame around a client area of a known size, scroll bars left out.
    user::FrameInput in{style & ~(WS_HSCROLL | WS_VSCROLL), exStyle, menu != FALSE, 1000, 1000};
    user::FrameParts parts = user::LayOutFrame(in);
    // The margins are measured on a trial frame of 1000 by 1000. If its client came out as {4, 24,
    // 996, 996}, the rectangle would grow by 4 on the left, 24 at the top and 4 on the other two
    // sides.
    rect->Left -= parts.client.Left;
    rect->Top -= parts.client.Top;
    rect->Right += in.width - parts.client.Right;
    rect->Bottom += in.height - parts.client.Bottom;
    return TRUE;
}

BOOL SetWindowTextA(HWND hwnd, const char* text) {
    if (!Desktop::Get().Find(hwnd)) return FALSE;
    // The text goes through the window's own procedure, which can handle it in its own way; null
    // is sent as an empty string.
    return SendMessageA(hwnd, WM_SETTEXT, 0, LPARAM(text ? text : "")) ? TRUE : FALSE;
}

int GetWindowTextA(HWND hwnd, char* buffer, int size) {
    // A missing buffer or a size without room for a terminator is refused before the message is
    // sent.
    if (!Desktop::Get().Find(hwnd) || !buffer || size <= 0) return 0;
    return int(SendMessageA(hwnd, WM_GETTEXT, WPARAM(size), LPARAM(buffer)));
}

int GetWindowTextLengthA(HWND hwnd) {
    if (!Desktop::Get().Find(hwnd)) return 0;
    // Asked by message too, so a procedure that keeps its own text can give a matching length.
    return int(SendMessageA(hwnd, WM_GETTEXTLENGTH, 0, 0));
}
