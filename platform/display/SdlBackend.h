#pragma once
// Real windows through SDL2: each top-level window is a borderless SDL window showing
// the frame the platform drew, with a hit-test area so the desktop can move it by its
// caption. Real mouse, keyboard and text input become backend events.
#include "platform/display/X11Link.h"
#include "platform/user/DisplayBackend.h"

#include <deque>
#include <map>
#include <memory>

struct SDL_Window;
struct SDL_Cursor;
struct SDL_Surface;
struct SDL_MouseButtonEvent;

namespace display {

// One top-level window's SDL window and what the desktop may do with it.
struct SdlSurface {
    SDL_Window* window = nullptr;
    RECT dragArea;
    bool sizable = false;
    // Sizes asked for and not yet confirmed by the desktop (SizeEchoes.h).
    std::deque<SIZE> requested;
    // The window surface last presented to and its size: a new one starts blank.
    SDL_Surface* presented = nullptr;
    SIZE presentedSize;
};

class SdlBackend final : public user::DisplayBackend {
public:
    // Null when SDL's video cannot start.
    [[nodiscard]] static std::unique_ptr<SdlBackend> Start();
    ~SdlBackend() override;

    [[nodiscard]] user::SurfaceId CreateSurface(const RECT& rect) override;
    void DestroySurface(user::SurfaceId id) override;
    void SetSurfaceRect(user::SurfaceId id, const RECT& rect) override;
    void ShowSurface(user::SurfaceId id, bool shown) override;
    void SetSurfaceTitle(user::SurfaceId id, const std::string& utf8) override;
    void SetSurfaceSizable(user::SurfaceId id, bool sizable) override;
    void Restack(std::span<const user::SurfaceId> topFirst) override;
    void SetDragArea(user::SurfaceId id, const RECT& area) override;
    void Present(user::SurfaceId id, const gdi::Surface& pixels, const gdi::Region& area) override;
    [[nodiscard]] std::optional<user::InputEvent> PollEvent() override;
    void WaitForInput(int timeoutMs) override;
    [[nodiscard]] bool CanWaitForInput() const override { return true; }
    void SetCursorShape(user::CursorShape shape) override;
    void WarpCursor(POINTAPI pos) override;
    [[nodiscard]] SIZE ScreenSize() const override;
    [[nodiscard]] int RefreshRate() const override { return m_refreshRate; }
    [[nodiscard]] RECT WorkArea() const override;
    [[nodiscard]] std::string ClipboardText() const override;
    void SetClipboardText(const std::string& utf8) override;

private:
    SdlBackend() = default;
    [[nodiscard]] user::SurfaceId IdOf(uint32_t sdlWindowId) const;
    [[nodiscard]] POINTAPI ToScreen(uint32_t sdlWindowId, int x, int y) const;
    // The desktop's new size for a surface, unless it only confirms one asked for.
    [[nodiscard]] std::optional<user::InputEvent> Resized(uint32_t sdlWindowId, SIZE size);
    // Follows the buttons; the keyboard goes to the window clicked once all are up.
    void Pressed(const SDL_MouseButtonEvent& e);
    // Gives the desktop's keyboard to that window (once it shows).
    void Focus(SDL_Window* window);
    // The keyboard leaves a window that goes: to the one raised last, else to any shown.
    void FocusAnotherThan(SDL_Window* going);
    // A move to where the pointer already is: SDL reports one when its capture of the
    // mouse passes from one window to another.
    [[nodiscard]] bool IsStill(POINTAPI pos) const { return m_pointer && *m_pointer == pos; }
    // A move SDL reports as the pointer crosses into or out of a window, or as its capture
    // crosses, while the pointer is outside that window: the place is the pointer's
    // clamped into the window, where it never was.
    [[nodiscard]] bool IsCrossingEcho(uint32_t sdlWindowId);

    std::map<user::SurfaceId, std::unique_ptr<SdlSurface>> m_surfaces;
    std::map<user::CursorShape, SDL_Cursor*> m_cursors;
    user::SurfaceId m_nextId = 1;
    user::SurfaceId m_raised = 0;
    // The window with the desktop's keyboard, as this backend gave it: the one last
    // clicked, else the first shown. Without a window manager SDL gives it to every
    // window it shows, so it is given back.
    SDL_Window* m_focus = nullptr;
    SDL_Window* m_pressed = nullptr;   // where the buttons went down
    uint32_t m_buttons = 0;            // the buttons down, one bit each
    std::optional<POINTAPI> m_pointer; // where the pointer was last reported
    uint32_t m_entered = 0;            // the SDL window the pointer has just entered
    std::unique_ptr<X11Link> m_x11;    // from the first window on, when SDL runs on X11
    bool m_linked = false;
    int m_refreshRate = 0;
};

} // namespace display
