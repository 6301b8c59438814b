// Window DCs: drawing onto a window's part of its top-level window's backing store,
// clipped to what of the window shows, and BeginPaint / EndPaint.
#include "platform/gdi/Gdi.h"
#include "platform/user/User.h"
#include "platform/user/VisibleArea.h"
#include "platform/user/WindowOps.h"

#include <algorithm>
#include <vector>

namespace user {

namespace {

// Remembers how a DC was asked for, so that Retarget can work out its origin and clip again at any
// time.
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

gdi::Surface StoreOrVoid(Window& top) {
    if (top.store.empty()) return kVoid;
    return {top.store.data(), top.storeWidth, top.storeHeight, top.storeWidth};
}

void Retarget(const WindowDC& dc) {
    Desktop& d = Desktop::Get();
    Window* top = d.Find(d.TopLevelOf(dc.hwnd));
    if (!top) {
        // With no top-level window left, the DC stays usable but draws nowhere, instead of keeping
        // the address of pixels that may be gone.
        gdi::Region none;
        gdi::RetargetSurfaceDC(dc.hdc, kVoid, {}, &none);
        return;
    }
    RECT origin = dc.wholeWindow ? WindowRectInTop(dc.hwnd) : ClientInTop(dc.hwnd);
    gdi::Region clip = DrawableArea(dc.hwnd, dc.wholeWindow);
    // BeginPaint's area can only narrow the clip, so painting stays inside what shows now, even
    // after windows have moved.
    if (dc.paintArea) clip = clip.Intersect(*dc.paintArea);
    gdi::RetargetSurfaceDC(dc.hdc, StoreOrVoid(*top), {origin.Left, origin.Top}, &clip);
}

HDC MakeDC(HWND hwnd, bool wholeWindow, std::optional<gdi::Region> paintArea) {
    Desktop& d = Desktop::Get();
    Window* top = d.Find(d.TopLevelOf(hwnd));
    if (!top) return 0;
    // The DC starts with an empty clip; Retarget then sets the real origin and clip, by the same
    // path a later refresh takes.
    gdi::Region none;
    HDC hdc = gdi::CreateSurfaceDC(StoreOrVoid(*top), {}, &none);
    if (!hdc) return 0;
    Outstanding().push_back({hdc, hwnd, wholeWindow, std::move(paintArea)});
    Retarget(Outstanding().back());
    return hdc;
}

// Moves what a DC drew into its top-level window's damage.
void KeepDamage(const WindowDC& dc) {
    Desktop& d = Desktop::Get();
    gdi::Region drawn = gdi::TakeDamage(dc.hdc);
    if (drawn.IsEmpty()) return;
    if (Window* top = d.Find(d.TopLevelOf(dc.hwnd)); top && !top->store.empty())
        top->damage = top->damage.Union(drawn);
}

} // namespace

gdi::Surface StoreOf(Window& top) {
    return StoreOrVoid(top);
}

WindowDCKind KindOfWindowDC(HDC hdc) {
    for (const WindowDC& dc : Outstanding())
        if (dc.hdc == hdc) return dc.paintArea ? WindowDCKind::Paint : WindowDCKind::Kept;
    return WindowDCKind::None;
}

void CollectDamage() {
    for (const WindowDC& dc : Outstanding())
        KeepDamage(dc);
}

// DCs hold the raw address of the store's pixels and a computed clip, so this has to run after a
// store is reallocated or the visible layout changes.
void RefreshWindowDCs() {
    for (const WindowDC& dc : Outstanding())
        Retarget(dc);
}

void DropWindowDCs(HWND hwnd) {
    auto& dcs = Outstanding();
    for (auto it = dcs.begin(); it != dcs.end();) {
        if (it->hwnd == hwnd) {
            // Damage is taken while the DC still exists; after DeleteDC there would be nothing to
            // ask.
            KeepDamage(*it);
            DeleteDC(it->hdc);
            it = dcs.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace user

using user::Desktop;
using user::Window;

HDC GetDC(HWND hwnd) {
    return Desktop::Get().Find(hwnd) ? user::MakeDC(hwnd, false, std::nullopt) : 0;
}

HDC GetWindowDC(HWND hwnd) {
    return Desktop::Get().Find(hwnd) ? user::MakeDC(hwnd, true, std::nullopt) : 0;
}

// The DC alone identifies the entry and the window argument is ignored. A DC that is not in the
// list gives 0 and is not deleted.
int ReleaseDC(HWND, HDC hdc) {
    auto& dcs = user::Outstanding();
    auto it = std::find_if(dcs.begin(), dcs.end(), [hdc](const user::WindowDC& dc) { return dc.hdc == hdc; });
    if (it == dcs.end()) return 0;
    user::KeepDamage(*it);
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
    // The pending state is cleared before WM_ERASEBKGND is sent, so anything the handler
    // invalidates starts a new update region and is not lost.
    w->update.reset();
    w->erasePending = false;
    ++w->validations;
    RECT client = user::ClientInTop(hwnd);
    // Two copies are needed: update stays in client coordinates for rcPaint, while area moves to
    // top-level ones for the clip. With the client origin at (4, 24), a box from (0, 0) to (10,
    // 10) becomes (4, 24) to (14, 34).
    gdi::Region area = update;
    area.Offset(client.Left, client.Top);
    HDC hdc = user::MakeDC(hwnd, false, std::move(area));
    *paint = {};
    paint->hdc = hdc;
    paint->rcPaint = update.Box();
    paint->fErase = erase ? TRUE : FALSE;
    // A non-zero answer means the handler erased the background; otherwise fErase stays TRUE and
    // the program has to do it.
    if (erase && hdc && SendMessageA(hwnd, WM_ERASEBKGND, WPARAM(hdc), 0)) paint->fErase = FALSE;
    return hdc;
}

BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint) {
    if (!paint) return FALSE;
    // Releasing first moves the drawing into the window's damage, so it is already recorded when
    // PaintEnded runs.
    ReleaseDC(hwnd, paint->hdc);
    user::PaintEnded();
    return TRUE;
}
