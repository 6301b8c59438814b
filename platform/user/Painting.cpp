// Update areas, WM_PAINT, window DCs and the backing stores of top-level windows.
//
// Child windows draw into their top-level window's backing store. Every window DC is
// clipped to what of its window is visible: inside every ancestor's client area, not
// under a sibling above it (at every level), and never over its own children, whatever
// WS_CLIPCHILDREN and WS_CLIPSIBLINGS say.
#include <algorithm>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/user/Desktop.h"
#include "platform/user/NonClient.h"
#include "platform/user/User.h"
#include "platform/user/WindowOps.h"

namespace user {

namespace {

struct WindowDC {
    HDC hdc = 0;
    HWND hwnd = 0;
    bool wholeWindow = false;
    std::optional<gdi::Region> paintArea; // BeginPaint's update area, top-level coordinates
};

std::vector<WindowDC>& Outstanding() {
    static std::vector<WindowDC> dcs;
    return dcs;
}

// Where DCs of windows without pixels draw: one pixel, never written (empty clip).
uint32_t g_voidPixel = 0;
const gdi::Surface kVoid{&g_voidPixel, 1, 1, 1};

RECT Offset(RECT r, int32_t dx, int32_t dy) { return {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy}; }

RECT ClientInTop(HWND hwnd) {
    Desktop& d = Desktop::Get();
    RECT window = WindowRectInTop(hwnd);
    RECT client = d.ClientInWindow(*d.Find(hwnd));
    return Offset(client, window.Left, window.Top);
}

// The part of a window's area (frame included) that shows, in top-level coordinates.
gdi::Region VisibleArea(HWND hwnd) {
    Desktop& d = Desktop::Get();
    if (!d.IsShown(hwnd)) return {};
    gdi::Region visible(WindowRectInTop(hwnd));
    for (Window* w = d.Find(hwnd); w && w->parent; w = d.Find(w->parent)) {
        Window* parent = d.Find(w->parent);
        visible = visible.Intersect(gdi::Region(ClientInTop(parent->self)));
        for (HWND sibling : parent->children) {
            if (sibling == w->self) break;
            if (d.IsShown(sibling)) visible = visible.Subtract(gdi::Region(WindowRectInTop(sibling)));
        }
    }
    return visible;
}

gdi::Region WithoutChildren(gdi::Region area, const Window& w) {
    for (HWND child : w.children)
        if (Desktop::Get().IsShown(child)) area = area.Subtract(gdi::Region(WindowRectInTop(child)));
    return area;
}

// What a DC of the window may touch, in top-level coordinates.
gdi::Region DrawableArea(HWND hwnd, bool wholeWindow) {
    Window* w = Desktop::Get().Find(hwnd);
    gdi::Region area = VisibleArea(hwnd);
    if (!wholeWindow) area = area.Intersect(gdi::Region(ClientInTop(hwnd)));
    return WithoutChildren(std::move(area), *w);
}

gdi::Surface StoreOf(Window& top) {
    if (top.store.empty()) return kVoid;
    return {top.store.data(), top.storeWidth, top.storeHeight, top.storeWidth};
}

void Retarget(const WindowDC& dc) {
    Desktop& d = Desktop::Get();
    Window* top = d.Find(d.TopLevelOf(dc.hwnd));
    if (!top) {
        gdi::Region none;
        gdi::RetargetSurfaceDC(dc.hdc, kVoid, {}, &none);
        return;
    }
    RECT origin = dc.wholeWindow ? WindowRectInTop(dc.hwnd) : ClientInTop(dc.hwnd);
    gdi::Region clip = DrawableArea(dc.hwnd, dc.wholeWindow);
    if (dc.paintArea) clip = clip.Intersect(*dc.paintArea);
    gdi::RetargetSurfaceDC(dc.hdc, StoreOf(*top), {origin.Left, origin.Top}, &clip);
}

HDC MakeDC(HWND hwnd, bool wholeWindow, std::optional<gdi::Region> paintArea) {
    Desktop& d = Desktop::Get();
    Window* top = d.Find(d.TopLevelOf(hwnd));
    if (!top) return 0;
    gdi::Region none;
    HDC hdc = gdi::CreateSurfaceDC(StoreOf(*top), {}, &none);
    if (!hdc) return 0;
    Outstanding().push_back({hdc, hwnd, wholeWindow, std::move(paintArea)});
    Retarget(Outstanding().back());
    top->storeDirty = true;
    return hdc;
}

void ForEachInTree(HWND hwnd, const auto& visit) {
    visit(hwnd);
    if (Window* w = Desktop::Get().Find(hwnd)) {
        std::vector<HWND> children = w->children;
        for (HWND child : children) ForEachInTree(child, visit);
    }
}

void AddUpdate(Window& w, const gdi::Region& clientArea, bool erase) {
    if (clientArea.IsEmpty()) return;
    w.update = w.update ? w.update->Union(clientArea) : clientArea;
    w.erasePending = w.erasePending || erase;
}

} // namespace

void InvalidateInTopLevel(HWND top, const RECT& area, bool erase) {
    Desktop& d = Desktop::Get();
    gdi::Region exposed(area);
    ForEachInTree(top, [&](HWND h) {
        Window* w = d.Find(h);
        gdi::Region part = VisibleArea(h).Intersect(exposed);
        if (!w || part.IsEmpty()) return;
        RECT client = ClientInTop(h);
        gdi::Region inClient = WithoutChildren(part.Intersect(gdi::Region(client)), *w);
        if (!part.Subtract(gdi::Region(client)).IsEmpty()) w->frameDirty = true;
        inClient.Offset(-client.Left, -client.Top);
        AddUpdate(*w, inClient, erase);
    });
}

void InvalidateWholeTree(HWND top) {
    Window* w = Desktop::Get().Find(top);
    if (!w) return;
    ForEachInTree(top, [](HWND h) {
        if (Window* each = Desktop::Get().Find(h)) each->frameDirty = true;
    });
    InvalidateInTopLevel(top, {0, 0, w->Width(), w->Height()}, true);
}

void MarkFrameDirty(HWND hwnd) {
    if (Window* w = Desktop::Get().Find(hwnd)) w->frameDirty = true;
}

void RefreshWindowDCs() {
    for (const WindowDC& dc : Outstanding()) Retarget(dc);
}

void DropWindowDCs(HWND hwnd) {
    auto& dcs = Outstanding();
    for (auto it = dcs.begin(); it != dcs.end();) {
        if (it->hwnd == hwnd) {
            DeleteDC(it->hdc);
            it = dcs.erase(it);
        } else {
            ++it;
        }
    }
}

void SyncSurface(HWND hwnd) {
    Desktop& d = Desktop::Get();
    Window* w = d.Find(hwnd);
    if (!w || !w->IsTopLevel()) return;
    int32_t width = std::max(w->Width(), 1), height = std::max(w->Height(), 1);
    if (width != w->storeWidth || height != w->storeHeight) {
        w->store.assign(size_t(width) * size_t(height), 0);
        w->storeWidth = width;
        w->storeHeight = height;
        RefreshWindowDCs();
    }
    DisplayBackend& backend = Backend();
    if (!w->surface) {
        w->surface = backend.CreateSurface(w->rect);
        w->surfaceRect = w->rect;
        w->surfaceShown = false;
    } else if (w->surfaceRect != w->rect) {
        backend.SetSurfaceRect(w->surface, w->rect);
        w->surfaceRect = w->rect;
    }
    RECT drag = LayOutFrame(FrameInputOf(*w)).caption;
    RECT close = LayOutFrame(FrameInputOf(*w)).closeBox;
    if (!IsEmptyRect(close)) drag.Right = close.Left;
    backend.SetDragArea(w->surface, drag);
    bool shown = d.IsShown(hwnd);
    if (shown != w->surfaceShown) {
        if (shown) InvalidateWholeTree(hwnd);
        backend.ShowSurface(w->surface, shown);
        w->surfaceShown = shown;
    }
}

void RestackSurfaces() {
    Desktop& d = Desktop::Get();
    std::vector<SurfaceId> order;
    for (HWND top : d.TopLevels())
        if (Window* w = d.Find(top); w && w->surface) order.push_back(w->surface);
    Backend().Restack(order);
}

HWND NextWindowToPaint(HWND filter) {
    Desktop& d = Desktop::Get();
    HWND found = 0;
    for (HWND top : d.TopLevels()) {
        ForEachInTree(top, [&](HWND h) {
            Window* w = d.Find(h);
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
                w->frameDirty = false;
                PaintNonClient(h);
            }
        });
        Window* w = d.Find(top);
        if (!w) continue;
        bool drawnOutside = std::any_of(Outstanding().begin(), Outstanding().end(),
                                        [&](const WindowDC& dc) { return d.TopLevelOf(dc.hwnd) == top; });
        if (w->storeDirty || drawnOutside) {
            w->storeDirty = false;
            Backend().Present(w->surface, StoreOf(*w));
        }
    }
}

} // namespace user

using user::Desktop;
using user::Window;

HDC GetDC(HWND hwnd) { return Desktop::Get().Find(hwnd) ? user::MakeDC(hwnd, false, std::nullopt) : 0; }

HDC GetWindowDC(HWND hwnd) { return Desktop::Get().Find(hwnd) ? user::MakeDC(hwnd, true, std::nullopt) : 0; }

int ReleaseDC(HWND, HDC hdc) {
    auto& dcs = user::Outstanding();
    auto it = std::find_if(dcs.begin(), dcs.end(), [hdc](const user::WindowDC& dc) { return dc.hdc == hdc; });
    if (it == dcs.end()) return 0;
    if (Window* top = Desktop::Get().Find(Desktop::Get().TopLevelOf(it->hwnd))) top->storeDirty = true;
    DeleteDC(hdc);
    dcs.erase(it);
    return 1;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint) {
    Desktop& d = Desktop::Get();
    Window* w = d.Find(hwnd);
    if (!w || !paint) return 0;
    gdi::Region update = w->update.value_or(gdi::Region());
    bool erase = w->erasePending;
    w->update.reset();
    w->erasePending = false;
    ++w->validations;
    RECT client = user::ClientInTop(hwnd);
    gdi::Region area = update;
    area.Offset(client.Left, client.Top);
    HDC hdc = user::MakeDC(hwnd, false, std::move(area));
    *paint = {};
    paint->hdc = hdc;
    paint->rcPaint = update.Box();
    paint->fErase = erase ? TRUE : FALSE;
    if (erase && hdc && SendMessageA(hwnd, WM_ERASEBKGND, WPARAM(hdc), 0)) paint->fErase = FALSE;
    return hdc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint) {
    if (!paint) return FALSE;
    ReleaseDC(hwnd, paint->hdc);
    return TRUE;
}

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
    return RedrawWindow(hwnd, rect, 0, RDW_INVALIDATE | (erase ? RDW_ERASE : 0));
}

BOOL InvalidateRgn(HWND hwnd, HRGN region, BOOL erase) {
    return RedrawWindow(hwnd, nullptr, region, RDW_INVALIDATE | (erase ? RDW_ERASE : 0));
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) { return RedrawWindow(hwnd, rect, 0, RDW_VALIDATE); }

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL) {
    Window* w = Desktop::Get().Find(hwnd);
    if (!w) return FALSE;
    bool any = w->update && !w->update->IsEmpty();
    if (rect) *rect = any ? w->update->Box() : RECT{};
    return any ? TRUE : FALSE;
}

BOOL UpdateWindow(HWND hwnd) {
    Window* w = Desktop::Get().Find(hwnd);
    if (!w) return FALSE;
    if (w->update && !w->update->IsEmpty() && Desktop::Get().IsShown(hwnd)) {
        MSG paint{hwnd, WM_PAINT, 0, 0, GetTickCount(), {}, 0};
        DispatchMessageA(&paint);
    }
    return TRUE;
}

BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN region, UINT flags) {
    Desktop& d = Desktop::Get();
    if (!hwnd) {
        std::vector<HWND> tops = d.TopLevels();
        for (HWND top : tops) RedrawWindow(top, rect, region, flags | RDW_ALLCHILDREN);
        return TRUE;
    }
    Window* w = d.Find(hwnd);
    if (!w) return FALSE;
    RECT client;
    GetClientRect(hwnd, &client);
    gdi::Region area;
    if (region) {
        const gdi::Region* given = gdi::LookupRegion(region);
        if (!given) return FALSE;
        area = given->Intersect(gdi::Region(client));
    } else {
        area = gdi::Region(rect ? *rect : client).Intersect(gdi::Region(client));
    }
    if (flags & RDW_INVALIDATE) {
        user::AddUpdate(*w, area, flags & RDW_ERASE);
        if (flags & RDW_FRAME) w->frameDirty = true;
    } else if ((flags & RDW_VALIDATE) && w->update) {
        ++w->validations;
        w->update = w->update->Subtract(area);
        if (w->update->IsEmpty()) w->update.reset(), w->erasePending = false;
    }
    if (flags & RDW_ALLCHILDREN) {
        std::vector<HWND> children = w->children;
        for (HWND child : children) {
            Window* c = d.Find(child);
            if (!c) continue;
            // The part of the area over the child, in the child's client coordinates.
            RECT inChild = user::Offset(area.Box(), -c->rect.Left - d.ClientInWindow(*c).Left,
                                  -c->rect.Top - d.ClientInWindow(*c).Top);
            RedrawWindow(child, &inChild, 0, flags & ~(RDW_UPDATENOW | RDW_ERASENOW));
        }
    }
    if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) {
        user::ForEachInTree(hwnd, [](HWND h) { UpdateWindow(h); });
    }
    return TRUE;
}
