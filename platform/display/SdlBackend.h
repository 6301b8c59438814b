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

namespace display {

// One top-level window's SDL window and what the desktop may do with it.
struct SdlSurface {
    SDL_Window* window = nullptr;
    RECT dragArea;
    bool sizable = false;
    // Sizes asked for and not yet confirmed by the desktop (SizeEchoes.h).
    std::deque<SIZE> requested;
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
    void Present(user::SurfaceId id, const gdi::Surface& pixels) override;
    [[nodiscard]] std::optional<user::InputEvent> PollEvent() override;
    void WaitForInput(int timeoutMs) override;
    [[nodiscard]] bool CanWaitForInput() const override { return true; }
    void SetCursorShape(user::CursorShape shape) override;
    void WarpCursor(POINTAPI pos) override;
    [[nodiscard]] SIZE ScreenSize() const override;
    [[nodiscard]] RECT WorkArea() const override;
    [[nodiscard]] std::string ClipboardText() const override;
    void SetClipboardText(const std::string& utf8) override;

private:
    SdlBackend() = default;
    [[nodiscard]] user::SurfaceId IdOf(uint32_t sdlWindowId) const;
    [[nodiscard]] POINTAPI ToScreen(uint32_t sdlWindowId, int x, int y) const;
    // The desktop's new size for a surface, unless it only confirms one asked for.
    [[nodiscard]] std::optional<user::InputEvent> Resized(uint32_t sdlWindowId, SIZE size);

    std::map<user::SurfaceId, std::unique_ptr<SdlSurface>> m_surfaces;
    std::map<user::CursorShape, SDL_Cursor*> m_cursors;
    user::SurfaceId m_nextId = 1;
    user::SurfaceId m_raised = 0;
    std::unique_ptr<X11Link> m_x11; // from the first window on, when SDL runs on X11
    bool m_linked = false;
};

} // namespace display
