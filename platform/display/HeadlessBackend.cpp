/*
 * Keeps a virtual desktop in memory. The window services create, stack and present surfaces, which
 * stay in m_surfaces by id with their stacking in m_order; Screenshot and WindowShot build images
 * from what was last presented. Injected input goes the other way: the mouse and key methods queue
 * events that PollEvent hands out in order of arrival.
 */
#include "platform/display/HeadlessBackend.h"

#include "platform/gdi/Gdi.h"
#include "platform/user/User.h"

#include <algorithm>

namespace display {

HeadlessBackend::HeadlessBackend(SIZE screen) : m_screen(screen) {}

// A new surface goes on top of the others but stays out of screenshots until ShowSurface marks it
// shown. Ids count up and are not reused after DestroySurface.
user::SurfaceId HeadlessBackend::CreateSurface(const RECT& rect) {
    user::SurfaceId id = m_nextId++;
    m_surfaces[id].rect = rect;
    m_order.insert(m_order.begin(), id);
    return id;
}

// The id must leave both containers, since Screenshot looks up each id in m_order with at(), which
// throws for a missing one.
void HeadlessBackend::DestroySurface(user::SurfaceId id) {
    m_surfaces.erase(id);
    std::erase(m_order, id);
}

void HeadlessBackend::SetSurfaceRect(user::SurfaceId id, const RECT& rect) {
    if (auto it = m_surfaces.find(id); it != m_surfaces.end()) it->second.rect = rect;
}

void HeadlessBackend::ShowSurface(user::SurfaceId id, bool shown) {
    if (auto it = m_surfaces.find(id); it != m_surfaces.end()) it->second.shown = shown;
}

void HeadlessBackend::SetSurfaceTitle(user::SurfaceId id, const std::string& utf8) {
    if (auto it = m_surfaces.find(id); it != m_surfaces.end()) it->second.title = utf8;
}

std::string HeadlessBackend::Title(HWND top) const {
    auto it = m_surfaces.find(user::SurfaceOfWindow(top));
    return it == m_surfaces.end() ? std::string() : it->second.title;
}

// Replaces the whole order: a surface left out of topFirst still exists but no longer appears in
// Screenshot.
void HeadlessBackend::Restack(std::span<const user::SurfaceId> topFirst) {
    m_order.assign(topFirst.begin(), topFirst.end());
}

void HeadlessBackend::Present(user::SurfaceId id, const gdi::Surface& pixels) {
    auto it = m_surfaces.find(id);
    if (it == m_surfaces.end()) return;
    it->second.pixels = gdi::CaptureSurface(pixels, {0, 0, pixels.width, pixels.height});
}

std::optional<user::InputEvent> HeadlessBackend::PollEvent() {
    if (m_events.empty()) return std::nullopt;
    user::InputEvent e = std::move(m_events.front());
    m_events.pop_front();
    return e;
}

void HeadlessBackend::Push(user::InputEvent event) {
    m_events.push_back(std::move(event));
}

user::InputEvent HeadlessBackend::Event(user::InputEvent::Kind kind) const {
    user::InputEvent e;
    e.kind = kind;
    e.pos = m_pointer;
    return e;
}

// The pointer moves at once, not when the event is polled, so a Press queued right afterwards
// already carries the new position.
void HeadlessBackend::MoveMouse(int x, int y) {
    m_pointer = {x, y};
    Push(Event(user::InputEvent::Kind::MouseMove));
}

void HeadlessBackend::Press(user::MouseButton button) {
    user::InputEvent e = Event(user::InputEvent::Kind::ButtonDown);
    e.button = button;
    Push(std::move(e));
}

void HeadlessBackend::Release(user::MouseButton button) {
    user::InputEvent e = Event(user::InputEvent::Kind::ButtonUp);
    e.button = button;
    Push(std::move(e));
}

void HeadlessBackend::Click(int x, int y, user::MouseButton button) {
    MoveMouse(x, y);
    Press(button);
    Release(button);
}

void HeadlessBackend::KeyDown(int vk, const std::string& text) {
    user::InputEvent e = Event(user::InputEvent::Kind::KeyDown);
    e.vk = vk;
    e.text = text;
    Push(std::move(e));
}

void HeadlessBackend::KeyUp(int vk) {
    user::InputEvent e = Event(user::InputEvent::Kind::KeyUp);
    e.vk = vk;
    Push(std::move(e));
}

// The top left corner stays put: with Left 100 and a width of 300, Right becomes 400. The stored
// pixels keep their old size until the next Present.
void HeadlessBackend::ResizeSurface(HWND top, SIZE size) {
    user::SurfaceId id = user::SurfaceOfWindow(top);
    auto it = m_surfaces.find(id);
    if (it == m_surfaces.end()) return;
    it->second.rect.Right = it->second.rect.Left + size.cx;
    it->second.rect.Bottom = it->second.rect.Top + size.cy;
    user::InputEvent e = Event(user::InputEvent::Kind::Resized);
    e.surface = id;
    e.size = size;
    Push(std::move(e));
}

// Queues nothing and returns false when the entry has no rectangle to aim at.
bool HeadlessBackend::ClickMenuItem(HMENU menu, UINT position) {
    RECT r;
    if (!GetMenuItemRect(0, menu, position, &r)) return false;
    Click((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    return true;
}

gdi::Image HeadlessBackend::Screenshot() const {
    gdi::Image screen{m_screen.cx, m_screen.cy, {}};
    screen.pixels.assign(size_t(m_screen.cx) * size_t(m_screen.cy),
                         gdi::PixelFromColor(GetSysColor(COLOR_BACKGROUND)));
    // m_order is top first, so walking it backwards paints the lowest surface first and lets
    // higher ones overwrite it.
    for (auto it = m_order.rbegin(); it != m_order.rend(); ++it) {
        const Surface& s = m_surfaces.at(*it);
        if (!s.shown) continue;
        for (int32_t y = 0; y < s.pixels.height; ++y) {
            int32_t sy = s.rect.Top + y;
            // Surfaces may hang over the screen's edge: with Top at -5, rows 0 to 4 are skipped
            // and row 5 lands on screen row 0.
            if (sy < 0 || sy >= m_screen.cy) continue;
            for (int32_t x = 0; x < s.pixels.width; ++x) {
                int32_t sx = s.rect.Left + x;
                if (sx >= 0 && sx < m_screen.cx)
                    screen.pixels[size_t(sy) * size_t(m_screen.cx) + size_t(sx)] = s.pixels.At(x, y);
            }
        }
    }
    return screen;
}

// Cuts the window out of its root window's pixels, so a child works as well as a top-level window.
// Without a surface or a rectangle the image is empty.
gdi::Image HeadlessBackend::WindowShot(HWND hwnd) const {
    HWND top = GetAncestor(hwnd, GA_ROOT);
    RECT window, topRect;
    auto it = m_surfaces.find(user::SurfaceOfWindow(top));
    if (it == m_surfaces.end() || !GetWindowRect(hwnd, &window) || !GetWindowRect(top, &topRect)) return {};
    const gdi::Image& pixels = it->second.pixels;
    gdi::Surface view{const_cast<uint32_t*>(pixels.pixels.data()), pixels.width, pixels.height, pixels.width};
    // Screen coordinates become offsets into the root's image: a window at Left 130 inside a root
    // at Left 100 starts at column 30.
    return gdi::CaptureSurface(view, {window.Left - topRect.Left, window.Top - topRect.Top,
                                      window.Right - topRect.Left, window.Bottom - topRect.Top});
}

} // namespace display
