/*
 * Works out which pixels of a window can be seen or drawn, in the coordinates of its top-level
 * window. It starts from the window's rectangle and climbs the parent chain, clipping and
 * subtracting at each level. DrawableArea then narrows that to the client area if asked and cuts
 * out shown children.
 */
#include "platform/user/VisibleArea.h"

#include "platform/user/WindowOps.h"

namespace user {

RECT OffsetBy(RECT r, int32_t dx, int32_t dy) {
    return {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy};
}

RECT ClientInTop(HWND hwnd) {
    Desktop& d = Desktop::Get();
    RECT window = WindowRectInTop(hwnd);
    RECT client = d.ClientInWindow(*d.Find(hwnd));
    return OffsetBy(client, window.Left, window.Top);
}

gdi::Region VisibleArea(HWND hwnd) {
    Desktop& d = Desktop::Get();
    if (!d.IsShown(hwnd)) return {};
    gdi::Region visible(WindowRectInTop(hwnd));
    for (Window* w = d.Find(hwnd); w && w->parent; w = d.Find(w->parent)) {
        Window* parent = d.Find(w->parent);
        visible = visible.Intersect(gdi::Region(ClientInTop(parent->self)));
        // Children are kept topmost first, so the siblings met before the window itself are those
        // above it; the ones after it cannot cover it.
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

gdi::Region DrawableArea(HWND hwnd, bool wholeWindow) {
    Window* w = Desktop::Get().Find(hwnd);
    gdi::Region area = VisibleArea(hwnd);
    if (!wholeWindow) area = area.Intersect(gdi::Region(ClientInTop(hwnd)));
    return WithoutChildren(std::move(area), *w);
}

} // namespace user
