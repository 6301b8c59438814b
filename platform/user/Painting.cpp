// Update areas, WM_PAINT, and the backing stores and surfaces of top-level windows.
#include "platform/core/CodePage.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/NonClient.h"
#include "platform/user/User.h"
#include "platform/user/VisibleArea.h"
#include "platform/user/WindowOps.h"

#include <algorithm>
#include <vector>

namespace user {

namespace {

// The area is in client coordinates and is added to what is already waiting. An erase request
// sticks: a later call without erase does not cancel it. An empty area changes nothing, not even
// the erase flag.
void AddUpdate(Window& w, const gdi::Region& clientArea, bool erase) {
    if (clientArea.IsEmpty()) return;
    w.update = w.update ? w.update->Union(clientArea) : clientArea;
    w.erasePending = w.erasePending || erase;
}

} // namespace

// The area is in the top-level window's coordinates. Each window in the tree takes the visible
// part that falls on it, so one call can leave update areas in several windows.
void InvalidateInTopLevel(HWND top, const RECT& area, bool erase) {
    Desktop& d = Desktop::Get();
    gdi::Region exposed(area);
    ForEachInTree(top, [&](HWND h) {
        Window* w = d.Find(h);
        gdi::Region part = VisibleArea(h).Intersect(exposed);
        if (!w || part.IsEmpty()) return;
        RECT client = ClientInTop(h);
        // Children are cut out because they receive their own share. With the client at 4,24 and
        // an area of 0,0 to 50,50, the update area becomes 0,0 to 46,26 after the offset, and the
        // strip outside the client marks the whole frame for repainting.
        gdi::Region inClient = WithoutChildren(part.Intersect(gdi::Region(client)), *w);
        if (!part.Subtract(gdi::Region(client)).IsEmpty()) w->frameDirty = true;
        inClient.Offset(-client.Left, -client.Top);
        AddUpdate(*w, inClient, erase);
    });
}

void InvalidateWholeTree(HWND top) {
    Window* w = Desktop::Get().Find(top);
    if (!w) return;
    // Frames are marked directly because the call below reaches visible parts only. A hidden
    // window keeps its mark until PresentAll finds it shown.
    ForEachInTree(top, [](HWND h) {
        if (Window* each = Desktop::Get().Find(h)) each->frameDirty = true;
    });
    InvalidateInTopLevel(top, {0, 0, w->Width(), w->Height()}, true);
}

void MarkFrameDirty(HWND hwnd) {
    if (Window* w = Desktop::Get().Find(hwnd)) w->frameDirty = true;
}

void SyncSurface(HWND hwnd) {
    Desktop& d = Desktop::Get();
    Window* w = d.Find(hwnd);
    if (!w || !w->IsTopLevel()) return;
    // A window of zero size still gets a store and a surface size check of at least one pixel each
    // way.
    int32_t width = std::max(w->Width(), 1), height = std::max(w->Height(), 1);
    if (width != w->storeWidth || height != w->storeHeight) {
        // A new size zeroes all pixels and may move them in memory, so the window DCs are
        // refreshed straight afterwards, before anything draws again.
        w->store.assign(size_t(width) * size_t(height), 0);
        w->storeWidth = width;
        w->storeHeight = height;
        RefreshWindowDCs();
    }
    DisplayBackend& backend = Backend();
    if (!w->surface) {
        w->surface = backend.CreateSurface(w->rect);
        w->surfaceRect = w->rect;
        // The cached state starts as not shown and not sizable, so the comparisons further down
        // send the real values to a new surface. The title needs w->surface to be set already.
        w->surfaceShown = false;
        w->surfaceSizable = false;
        SyncSurfaceTitle(hwnd);
    } else if (w->surfaceRect != w->rect) {
        backend.SetSurfaceRect(w->surface, w->rect);
        w->surfaceRect = w->rect;
    }
    RECT drag = LayOutFrame(FrameInputOf(*w)).caption;
    RECT close = LayOutFrame(FrameInputOf(*w)).closeBox;
    // The close box and what lies to its right are left out of the drag area. Without a caption
    // the empty rectangle is passed on.
    if (!IsEmptyRect(close)) drag.Right = close.Left;
    backend.SetDragArea(w->surface, drag);
    if (bool sizable = FollowsDesktopSize(w->style); sizable != w->surfaceSizable) {
        backend.SetSurfaceSizable(w->surface, sizable);
        w->surfaceSizable = sizable;
    }
    bool shown = d.IsShown(hwnd);
    if (shown != w->surfaceShown) {
        // The tree is invalidated at the change from hidden to shown, so its windows paint afresh.
        // Hiding keeps both the store and the surface.
        if (shown) InvalidateWholeTree(hwnd);
        backend.ShowSurface(w->surface, shown);
        w->surfaceShown = shown;
    }
}

void SyncSurfaceTitle(HWND hwnd) {
    Window* w = Desktop::Get().Find(hwnd);
    if (w && w->surface) Backend().SetSurfaceTitle(w->surface, core::WideToUtf8(core::AnsiToWide(w->text)));
}

void RestackSurfaces() {
    Desktop& d = Desktop::Get();
    std::vector<SurfaceId> order;
    for (HWND top : d.TopLevels())
        if (Window* w = d.Find(top); w && w->surface) order.push_back(w->surface);
    Backend().Restack(order);
}

// Finds the first shown window, in top-level and tree order, whose update area is not empty; a
// filter admits that window and its descendants. Nothing is cleared here, so the same window is
// found again until it is validated.
HWND NextWindowToPaint(HWND filter) {
    Desktop& d = Desktop::Get();
    HWND found = 0;
    for (HWND top : d.TopLevels()) {
        ForEachInTree(top, [&](HWND h) {
            Window* w = d.Find(h);
            // The walk goes on after a match, so found also turns the remaining visits into
            // no-ops.
            if (found || !w || !w->update || w->update->IsEmpty() || !d.IsShown(h)) return;
            if (!filter || h == filter || d.IsAncestor(filter, h)) found = h;
        });
        if (found) break;
    }
    return found;
}

void PresentAll() {
    Desktop& d = Desktop::Get();
    std::vector<HWND> tops = d.TopLevels();
    for (HWND top : tops) {
        if (!d.IsShown(top)) continue;
        ForEachInTree(top, [&d](HWND h) {
            Window* w = d.Find(h);
            if (w && w->frameDirty && d.IsShown(h)) {
                // The flag is cleared before painting, so a mark made while painting survives for
                // the next pass. Frames are painted before the Present below so that it can
                // include them.
                w->frameDirty = false;
                PaintNonClient(h);
            }
        });
        Window* w = d.Find(top);
        if (!w) continue;
        // A DC kept across messages may have drawn at any time.
        if (w->storeDirty || HasWindowDCs(top)) {
            w->storeDirty = false;
            Backend().Present(w->surface, StoreOf(*w));
        }
    }
}

} // namespace user

using user::Desktop;
using user::Window;

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
    return RedrawWindow(hwnd, rect, 0, RDW_INVALIDATE | (erase ? RDW_ERASE : 0));
}

BOOL InvalidateRgn(HWND hwnd, HRGN region, BOOL erase) {
    return RedrawWindow(hwnd, nullptr, region, RDW_INVALIDATE | (erase ? RDW_ERASE : 0));
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
    return RedrawWindow(hwnd, rect, 0, RDW_VALIDATE);
}

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL) {
    Window* w = Desktop::Get().Find(hwnd);
    if (!w) return FALSE;
    bool any = w->update && !w->update->IsEmpty();
    // This is the bounding box, which may cover more than the update region itself.
    if (rect) *rect = any ? w->update->Box() : RECT{};
    return any ? TRUE : FALSE;
}

BOOL UpdateWindow(HWND hwnd) {
    Window* w = Desktop::Get().Find(hwnd);
    if (!w) return FALSE;
    if (w->update && !w->update->IsEmpty() && Desktop::Get().IsShown(hwnd)) {
        // The message goes straight to the window procedure without passing through the queue. The
        // procedure may destroy the window, so w is not used afterwards.
        MSG paint{hwnd, WM_PAINT, 0, 0, GetTickCount(), {}, 0};
        DispatchMessageA(&paint);
    }
    return TRUE;
}

BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN region, UINT flags) {
    Desktop& d = Desktop::Get();
    if (!hwnd) {
        std::vector<HWND> tops = d.TopLevels();
        for (HWND top : tops)
            RedrawWindow(top, rect, region, flags | RDW_ALLCHILDREN);
        return TRUE;
    }
    Window* w = d.Find(hwnd);
    if (!w) return FALSE;
    RECT client;
    GetClientRect(hwnd, &client);
    gdi::Region area;
    // A region takes precedence over rect, and a null rect means the whole client area. Both are
    // clipped to the client area, so coordinates beyond it do no harm.
    if (region) {
        const gdi::Region* given = gdi::LookupRegion(region);
        if (!given) return FALSE;
        area = given->Intersect(gdi::Region(client));
    } else {
        area = gdi::Region(rect ? *rect : client).Intersect(gdi::Region(client));
    }
    // Invalidation wins when both flags are given.
    if (flags & RDW_INVALIDATE) {
        user::AddUpdate(*w, area, flags & RDW_ERASE);
        if (flags & RDW_FRAME) w->frameDirty = true;
    } else if ((flags & RDW_VALIDATE) && w->update) {
        // The count rises even if just a part is validated. DispatchMessageA compares it around
        // WM_PAINT and validates the whole window itself when it has not moved.
        ++w->validations;
        w->update = w->update->Subtract(area);
        // A pending erase is dropped once nothing is left to update; after a partial validation it
        // stays for the remainder.
        if (w->update->IsEmpty()) w->update.reset(), w->erasePending = false;
    }
    if (flags & RDW_ALLCHILDREN) {
        // A copy is walked, so changes to the child list do not disturb the loop.
        std::vector<HWND> children = w->children;
        for (HWND child : children) {
            Window* c = d.Find(child);
            if (!c) continue;
            // The part of the area over the child, in the child's client coordinates.
            RECT inChild = user::OffsetBy(area.Box(), -c->rect.Left - d.ClientInWindow(*c).Left,
                                          -c->rect.Top - d.ClientInWindow(*c).Top);
            // For a child at 20,30 whose client starts 2 pixels in, an area of 0,0 to 100,100
            // becomes -22,-32 to 78,68, and the recursive call clips it. The immediate flags are
            // removed so that painting starts after the areas of the whole tree are settled.
            RedrawWindow(child, &inChild, 0, flags & ~(RDW_UPDATENOW | RDW_ERASENOW));
        }
    }
    if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) {
        // The whole tree is updated here, even without RDW_ALLCHILDREN. UpdateWindow looks each
        // handle up again, so a window destroyed by an earlier procedure is passed over.
        user::ForEachInTree(hwnd, [](HWND h) { UpdateWindow(h); });
    }
    return TRUE;
}
