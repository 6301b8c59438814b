#include "platform/display/SdlBackend.h"

#include "platform/display/AppIcon.h"
#include "platform/display/SdlKeys.h"
#include "platform/display/SizeEchoes.h"
#include "platform/user/MessageDefs.h"

#include <SDL.h>
#include <algorithm>
#include <vector>

namespace display {

namespace {

// How far in from its edges a sizable window's frame can be dragged to resize it.
constexpr int kSizingEdge = 4;

SDL_HitTestResult SizingEdge(SDL_Window* window, const SDL_Point& pt) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    bool left = pt.x < kSizingEdge, right = pt.x >= w - kSizingEdge;
    bool top = pt.y < kSizingEdge, bottom = pt.y >= h - kSizingEdge;
    if (top)
        return left    ? SDL_HITTEST_RESIZE_TOPLEFT
               : right ? SDL_HITTEST_RESIZE_TOPRIGHT
                       : SDL_HITTEST_RESIZE_TOP;
    if (bottom)
        return left    ? SDL_HITTEST_RESIZE_BOTTOMLEFT
               : right ? SDL_HITTEST_RESIZE_BOTTOMRIGHT
                       : SDL_HITTEST_RESIZE_BOTTOM;
    return left ? SDL_HITTEST_RESIZE_LEFT : right ? SDL_HITTEST_RESIZE_RIGHT : SDL_HITTEST_NORMAL;
}

SDL_HitTestResult HitTest(SDL_Window* window, const SDL_Point* pt, void* data) {
    const SdlSurface& s = *static_cast<const SdlSurface*>(data);
    if (s.sizable)
        if (SDL_HitTestResult edge = SizingEdge(window, *pt); edge != SDL_HITTEST_NORMAL) return edge;
    const RECT& area = s.dragArea;
    bool inside = pt->x >= area.Left && pt->x < area.Right && pt->y >= area.Top && pt->y < area.Bottom;
    return inside ? SDL_HITTEST_DRAGGABLE : SDL_HITTEST_NORMAL;
}

void SetIcon(SDL_Window* window) {
    auto pixels = AppIconPixels();
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kAppIconSize, kAppIconSize, 32,
                                                           kAppIconSize * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

// The up arrow has no system cursor: a 16 x 16 arrow pointing up, drawn here.
SDL_Cursor* UpArrowCursor() {
    static const char* const kRows[16] = {
        "       X        ", "      XXX       ", "     XX.XX      ", "    XX...XX     ",
        "   XX.....XX    ", "  XXXXX.XXXXX   ", "      X.X       ", "      X.X       ",
        "      X.X       ", "      X.X       ", "      X.X       ", "      X.X       ",
        "      X.X       ", "      X.X       ", "      XXX       ", "                "};
    Uint8 data[32] = {}, mask[32] = {};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            char c = kRows[y][x];
            int bit = 7 - x % 8, byte = y * 2 + x / 8;
            if (c != ' ') mask[byte] |= Uint8(1 << bit);
            if (c == 'X') data[byte] |= Uint8(1 << bit);
        }
    return SDL_CreateCursor(data, mask, 16, 16, 7, 0);
}

SDL_SystemCursor SystemCursor(user::CursorShape shape) {
    switch (shape) {
    case user::CursorShape::IBeam:
        return SDL_SYSTEM_CURSOR_IBEAM;
    case user::CursorShape::SizeAll:
        return SDL_SYSTEM_CURSOR_SIZEALL;
    case user::CursorShape::SizeNS:
        return SDL_SYSTEM_CURSOR_SIZENS;
    case user::CursorShape::SizeWE:
        return SDL_SYSTEM_CURSOR_SIZEWE;
    case user::CursorShape::SizeNWSE:
        return SDL_SYSTEM_CURSOR_SIZENWSE;
    case user::CursorShape::SizeNESW:
        return SDL_SYSTEM_CURSOR_SIZENESW;
    default:
        return SDL_SYSTEM_CURSOR_ARROW;
    }
}

user::MouseButton Button(Uint8 b) {
    return b == SDL_BUTTON_RIGHT    ? user::MouseButton::Right
           : b == SDL_BUTTON_MIDDLE ? user::MouseButton::Middle
                                    : user::MouseButton::Left;
}

} // namespace

std::unique_ptr<SdlBackend> SdlBackend::Start() {
    // SIGINT and SIGTERM keep their usual meaning: they end the program. (SDL would turn
    // them into a quit event that a window program has no use for.)
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Only a desktop's own video drivers: SDL's off-screen ones would show nothing and
    // wait for input that never comes. (SDL_VIDEODRIVER in the environment still wins.)
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    // The window surface goes to the X server as it is, not through a GL texture: no GL
    // library to load and no renderer threads to end, which cost most of the program's
    // start (0.30 s against 0.10 s to the first frame) and of its end.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A click that gives a window the keyboard acts too, as every other click does.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    SDL_StartTextInput();
    std::unique_ptr<SdlBackend> backend(new SdlBackend());
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0) backend->m_refreshRate = mode.refresh_rate;
    return backend;
}

SdlBackend::~SdlBackend() {
    for (auto& [id, s] : m_surfaces)
        SDL_DestroyWindow(s->window);
    for (auto& [shape, cursor] : m_cursors)
        SDL_FreeCursor(cursor);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

user::SurfaceId SdlBackend::CreateSurface(const RECT& r) {
    auto s = std::make_unique<SdlSurface>();
    s->window = SDL_CreateWindow("", r.Left, r.Top, std::max(r.Right - r.Left, 1),
                                 std::max(r.Bottom - r.Top, 1), SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
    if (!s->window) return 0;
    SDL_SetWindowHitTest(s->window, &HitTest, s.get());
    SetIcon(s->window);
    if (!m_linked) {
        m_linked = true;
        m_x11 = X11Link::Of(s->window);
    }
    user::SurfaceId id = m_nextId++;
    m_surfaces[id] = std::move(s);
    return id;
}

void SdlBackend::DestroySurface(user::SurfaceId id) {
    auto it = m_surfaces.find(id);
    if (it == m_surfaces.end()) return;
    SDL_Window* window = it->second->window;
    if (m_raised == id) m_raised = 0;
    if (m_pressed == window) m_pressed = nullptr;
    if (m_focus == window) FocusAnotherThan(window);
    SDL_DestroyWindow(window);
    m_surfaces.erase(it);
}

void SdlBackend::SetSurfaceRect(user::SurfaceId id, const RECT& r) {
    auto it = m_surfaces.find(id);
    if (it == m_surfaces.end()) return;
    SdlSurface& s = *it->second;
    SDL_SetWindowPosition(s.window, r.Left, r.Top);
    SIZE size{std::max(r.Right - r.Left, 1), std::max(r.Bottom - r.Top, 1)};
    int w = 0, h = 0;
    SDL_GetWindowSize(s.window, &w, &h);
    if (size == SIZE{w, h}) return;
    s.requested.push_back(size);
    SDL_SetWindowSize(s.window, size.cx, size.cy);
}

void SdlBackend::SetSurfaceTitle(user::SurfaceId id, const std::string& utf8) {
    if (auto it = m_surfaces.find(id); it != m_surfaces.end())
        SDL_SetWindowTitle(it->second->window, utf8.c_str());
}

void SdlBackend::SetSurfaceSizable(user::SurfaceId id, bool sizable) {
    auto it = m_surfaces.find(id);
    if (it == m_surfaces.end()) return;
    it->second->sizable = sizable;
    SDL_SetWindowResizable(it->second->window, sizable ? SDL_TRUE : SDL_FALSE);
}

std::optional<user::InputEvent> SdlBackend::Resized(uint32_t sdlWindowId, SIZE size) {
    user::SurfaceId id = IdOf(sdlWindowId);
    auto it = m_surfaces.find(id);
    if (it == m_surfaces.end()) return std::nullopt;
    if (TakeSizeEcho(it->second->requested, size)) return std::nullopt;
    user::InputEvent out;
    out.kind = user::InputEvent::Kind::Resized;
    out.surface = id;
    out.size = size;
    return out;
}

void SdlBackend::ShowSurface(user::SurfaceId id, bool shown) {
    auto it = m_surfaces.find(id);
    if (it == m_surfaces.end()) return;
    SDL_Window* window = it->second->window;
    if (shown) {
        SDL_ShowWindow(window);
        // A window shown goes on top of the others, so the one raised last may be under
        // it now (an owned window shown before its owner): the next restack raises it again.
        if (id != m_raised) m_raised = 0;
        // NOTE: With no window manager SDL gives the keyboard to every window it shows;
        // the window that had it keeps it, as the platform's own focus stays.
        Focus(m_focus ? m_focus : window);
    } else {
        SDL_HideWindow(window);
        if (m_focus == window) FocusAnotherThan(window);
    }
}

void SdlBackend::Focus(SDL_Window* window) {
    m_focus = window;
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN) SDL_SetWindowInputFocus(window);
}

void SdlBackend::FocusAnotherThan(SDL_Window* going) {
    m_focus = nullptr;
    const auto shown = [going](const SdlSurface& s) {
        return s.window != going && (SDL_GetWindowFlags(s.window) & SDL_WINDOW_SHOWN);
    };
    if (auto raised = m_surfaces.find(m_raised); raised != m_surfaces.end() && shown(*raised->second)) {
        Focus(raised->second->window);
        return;
    }
    for (const auto& [id, s] : m_surfaces)
        if (shown(*s)) {
            Focus(s->window);
            return;
        }
}

void SdlBackend::Restack(std::span<const user::SurfaceId> topFirst) {
    // Only the top window is raised: raising every one in turn would flicker.
    if (topFirst.empty() || topFirst.front() == m_raised) return;
    auto it = m_surfaces.find(topFirst.front());
    // A hidden window is raised once it shows.
    if (it == m_surfaces.end() || !(SDL_GetWindowFlags(it->second->window) & SDL_WINDOW_SHOWN)) return;
    m_raised = topFirst.front();
    SDL_RaiseWindow(it->second->window);
}

void SdlBackend::SetDragArea(user::SurfaceId id, const RECT& area) {
    if (auto it = m_surfaces.find(id); it != m_surfaces.end()) it->second->dragArea = area;
}

void SdlBackend::Present(user::SurfaceId id, const gdi::Surface& pixels, const gdi::Region& area) {
    auto it = m_surfaces.find(id);
    if (it == m_surfaces.end() || !pixels.pixels) return;
    SdlSurface& s = *it->second;
    SDL_Surface* target = SDL_GetWindowSurface(s.window);
    if (!target) return;
    const gdi::Region whole(
        RECT{0, 0, std::min(target->w, pixels.width), std::min(target->h, pixels.height)});
    const bool fresh = target != s.presented || SIZE{target->w, target->h} != s.presentedSize;
    s.presented = target;
    s.presentedSize = {target->w, target->h};
    const gdi::Region shown = fresh ? whole : area.Intersect(whole);
    std::vector<SDL_Rect> rects;
    rects.reserve(size_t(shown.BoxCount()));
    const int bytes = SDL_BYTESPERPIXEL(target->format->format);
    if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
    shown.ForEachBox([&](const RECT& b) {
        const int w = b.Right - b.Left, h = b.Bottom - b.Top;
        SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGB888, pixels.Row(b.Top) + b.Left, pixels.stride * 4,
                          target->format->format,
                          static_cast<Uint8*>(target->pixels) + ptrdiff_t(b.Top) * target->pitch +
                              b.Left * bytes,
                          target->pitch);
        rects.push_back({b.Left, b.Top, w, h});
    });
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    if (!rects.empty()) SDL_UpdateWindowSurfaceRects(s.window, rects.data(), int(rects.size()));
}

void SdlBackend::Pressed(const SDL_MouseButtonEvent& e) {
    const uint32_t bit = 1u << (e.button & 31);
    if (e.type == SDL_MOUSEBUTTONDOWN) {
        if (!m_buttons) m_pressed = SDL_GetWindowFromID(e.windowID);
        m_buttons |= bit;
        return;
    }
    m_buttons &= ~bit;
    // The click is over: the keyboard goes to the window clicked, so that SDL, which
    // captures the mouse for the window with the keyboard, captures the next press there.
    // Not while a button is down: moving the keyboard ends the capture of a drag.
    if (m_buttons || !m_pressed) return;
    if (m_pressed != m_focus) Focus(m_pressed);
    m_pressed = nullptr;
}

user::SurfaceId SdlBackend::IdOf(uint32_t sdlWindowId) const {
    SDL_Window* window = SDL_GetWindowFromID(sdlWindowId);
    for (const auto& [id, s] : m_surfaces)
        if (s->window == window) return id;
    return 0;
}

POINTAPI SdlBackend::ToScreen(uint32_t sdlWindowId, int x, int y) const {
    int wx = 0, wy = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(sdlWindowId)) SDL_GetWindowPosition(window, &wx, &wy);
    return {wx + x, wy + y};
}

bool SdlBackend::IsCrossingEcho(uint32_t sdlWindowId) {
    const bool entered = m_entered == sdlWindowId;
    m_entered = 0;
    SDL_Event next;
    const bool leaving = SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
                         next.type == SDL_WINDOWEVENT && next.window.event == SDL_WINDOWEVENT_LEAVE &&
                         next.window.windowID == sdlWindowId;
    if (!entered && !leaving) return false;
    SDL_Window* window = SDL_GetWindowFromID(sdlWindowId);
    if (!window) return true;
    int x = 0, y = 0, w = 0, h = 0, px = 0, py = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &w, &h);
    SDL_GetGlobalMouseState(&px, &py);
    return px < x || py < y || px >= x + w || py >= y + h;
}

std::optional<user::InputEvent> SdlBackend::PollEvent() {
    using Kind = user::InputEvent::Kind;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        user::InputEvent out;
        switch (e.type) {
        case SDL_MOUSEMOTION:
            out.kind = Kind::MouseMove;
            out.pos = ToScreen(e.motion.windowID, e.motion.x, e.motion.y);
            // The echo test comes first: it also forgets the window just entered.
            if (const bool echo = IsCrossingEcho(e.motion.windowID); echo || IsStill(out.pos)) continue;
            m_pointer = out.pos;
            return out;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            out.kind = e.type == SDL_MOUSEBUTTONDOWN ? Kind::ButtonDown : Kind::ButtonUp;
            out.pos = ToScreen(e.button.windowID, e.button.x, e.button.y);
            out.button = Button(e.button.button);
            m_pointer = out.pos;
            Pressed(e.button);
            return out;
        case SDL_MOUSEWHEEL: {
            // One event may carry both axes; the horizontal part waits as an event of its own.
            const int flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            out.kind = Kind::Wheel;
            out.pos = ToScreen(e.wheel.windowID, x, y);
            if (e.wheel.x != 0 && e.wheel.y != 0) {
                SDL_Event rest = e;
                rest.wheel.y = 0;
                SDL_PushEvent(&rest);
            }
            out.horizontal = e.wheel.y == 0;
            out.wheelDelta = flip * (out.horizontal ? e.wheel.x : e.wheel.y) * WHEEL_DELTA;
            if (out.wheelDelta == 0) continue;
            return out;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            out.kind = e.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp;
            out.vk = VirtualKeyOf(e.key.keysym.sym);
            if (!out.vk) continue;
            SDL_Event text;
            // What the key typed comes as the next event; it travels with the key down.
            if (e.type == SDL_KEYDOWN &&
                SDL_PeepEvents(&text, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT) == 1)
                out.text = text.text.text;
            return out;
        }
        case SDL_TEXTINPUT:
            // Text without a key of its own (an input method): a packet key.
            out.kind = Kind::KeyDown;
            out.vk = kVkPacket;
            out.text = e.text.text;
            return out;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_ENTER) {
                m_entered = e.window.windowID;
                continue;
            }
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                out.kind = Kind::Close;
            } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                // The window's own surface still holds what was last presented.
                if (SDL_Window* window = SDL_GetWindowFromID(e.window.windowID))
                    SDL_UpdateWindowSurface(window);
                continue;
            } else if (e.window.event == SDL_WINDOWEVENT_RESIZED) {
                if (auto resized = Resized(e.window.windowID, {e.window.data1, e.window.data2}))
                    return resized;
                continue;
            } else if (e.window.event == SDL_WINDOWEVENT_MOVED) {
                out.kind = Kind::Moved;
                out.pos = {e.window.data1, e.window.data2};
            } else {
                continue;
            }
            out.surface = IdOf(e.window.windowID);
            if (!out.surface) continue;
            return out;
        default:
            continue;
        }
    }
    return std::nullopt;
}

void SdlBackend::WaitForInput(int timeoutMs) {
    if (m_x11) {
        m_x11->Wait(timeoutMs);
    } else if (timeoutMs < 0) {
        SDL_WaitEvent(nullptr);
    } else {
        SDL_WaitEventTimeout(nullptr, timeoutMs);
    }
}

void SdlBackend::SetCursorShape(user::CursorShape shape) {
    SDL_Cursor*& cursor = m_cursors[shape];
    if (!cursor)
        cursor = shape == user::CursorShape::UpArrow ? UpArrowCursor()
                                                     : SDL_CreateSystemCursor(SystemCursor(shape));
    if (cursor) SDL_SetCursor(cursor);
}

void SdlBackend::WarpCursor(POINTAPI pos) {
    SDL_WarpMouseGlobal(pos.X, pos.Y);
}

SIZE SdlBackend::ScreenSize() const {
    SDL_Rect r;
    if (SDL_GetDisplayBounds(0, &r) != 0) return {1024, 768};
    return {r.w, r.h};
}

RECT SdlBackend::WorkArea() const {
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(0, &r) != 0) return {0, 0, ScreenSize().cx, ScreenSize().cy};
    return {r.x, r.y, r.x + r.w, r.y + r.h};
}

std::string SdlBackend::ClipboardText() const {
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

void SdlBackend::SetClipboardText(const std::string& utf8) {
    SDL_SetClipboardText(utf8.c_str());
}

} // namespace display
