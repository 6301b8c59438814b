/*
 * Keeps the window table and the window classes, and answers questions of position, visibility and
 * ancestry by walking parent handles upward. A window's rectangle is relative to its parent's
 * client area, so each step up adds the parent's client offset, and only ScreenOrigin adds the
 * top-level's own position. Class names are folded on every way in, so lookup, adding and removal
 * agree on case.
 */
#include "platform/user/Desktop.h"

#include "platform/user/NonClient.h"

namespace user {

Desktop& Desktop::Get() {
    static Desktop desktop;
    return desktop;
}

std::string FoldCase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return out;
}

HWND Desktop::Add(Window window) {
    const std::optional<HWND> h = m_windows.Add(std::move(window));
    if (!h) return 0;
    // The handle exists only once the table has taken the window, so self is filled in afterwards.
    m_windows.Get(*h)->self = *h;
    return *h;
}

void Desktop::Remove(HWND hwnd) {
    m_windows.Remove(hwnd);
}

std::shared_ptr<const WindowClass> Desktop::FindClass(const std::string& name) const {
    auto it = m_classes.find(FoldCase(name));
    return it == m_classes.end() ? nullptr : it->second;
}

bool Desktop::AddClass(WindowClass wc) {
    std::string key = FoldCase(wc.name);
    if (m_classes.count(key)) return false;
    m_classes.emplace(key, std::make_shared<const WindowClass>(std::move(wc)));
    return true;
}

// Ownership is shared, so a class already handed out by FindClass outlives its removal from the
// map.
bool Desktop::RemoveClass(const std::string& name) {
    return m_classes.erase(FoldCase(name)) > 0;
}

// The result is the live list, so changing it changes the z-order; a child's list lives inside its
// parent and must not be held past the parent's destruction.
std::vector<HWND>& Desktop::SiblingsOf(const Window& w) {
    if (Window* parent = Find(w.parent)) return parent->children;
    return m_topLevels;
}

HWND Desktop::TopLevelOf(HWND hwnd) {
    Window* w = Find(hwnd);
    while (w && w->parent)
        w = Find(w->parent);
    return w ? w->self : 0;
}

POINTAPI Desktop::OffsetInTopLevel(HWND hwnd) {
    POINTAPI at;
    Window* w = Find(hwnd);
    while (w && w->parent) {
        Window* parent = Find(w->parent);
        RECT client = ClientInWindow(*parent);
        at.X += w->rect.Left + client.Left;
        at.Y += w->rect.Top + client.Top;
        w = parent;
    }
    return at;
}

POINTAPI Desktop::ScreenOrigin(HWND hwnd) {
    Window* top = Find(TopLevelOf(hwnd));
    if (!top) return {};
    POINTAPI at = OffsetInTopLevel(hwnd);
    return {at.X + top->rect.Left, at.Y + top->rect.Top};
}

RECT Desktop::ClientInWindow(const Window& w) {
    if (w.minimized) return {};
    return LayOutFrame(FrameInputOf(w)).client;
}

bool Desktop::IsShown(HWND hwnd) {
    for (Window* w = Find(hwnd); w; w = Find(w->parent)) {
        if (!(w->style & WS_VISIBLE)) return false;
        // Minimizing counts only at the top-level window, while a missing WS_VISIBLE hides at
        // every level.
        if (!w->parent) return !w->minimized;
    }
    return false;
}

bool Desktop::IsAncestor(HWND ancestor, HWND hwnd) {
    for (Window* w = Find(hwnd); w; w = Find(w->parent))
        if (w->parent == ancestor) return ancestor != 0;
    return false;
}

} // namespace user
