#pragma once
// Real windows through SDL2: each top-level window is a borderless SDL window showing
// the frame the platform drew, with a hit-test area so the desktop can move it by its
// caption. Real mouse, keyboard and text input become backend events.
#include "platform/user/DisplayBackend.h"

#include <map>
#include <memory>

struct SDL_Window;
struct SDL_Cursor;

namespace display {

class SdlBackend final : public user::DisplayBackend {
public:
    // Null when SDL's video cannot start.
    [[nodiscard]] static std::unique_ptr<SdlBackend> Start();
    ~SdlBackend() override;

    [[nodiscard]] user::SurfaceId CreateSurface(const RECT& rect) override;
    void DestroySurface(user::SurfaceId id) override;
    void SetSurfaceRect(user::SurfaceId id, const RECT& rect) override;
    void ShowSurface(user::SurfaceId id, bool shown) override;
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
    struct Surface {
        SDL_Window* window = nullptr;
        RECT dragArea;
    };

    SdlBackend() = default;
    [[nodiscard]] user::SurfaceId IdOf(uint32_t sdlWindowId) const;
    [[nodiscard]] POINTAPI ToScreen(uint32_t sdlWindowId, int x, int y) const;

    std::map<user::SurfaceId, std::unique_ptr<Surface>> m_surfaces;
    std::map<user::CursorShape, SDL_Cursor*> m_cursors;
    user::SurfaceId m_nextId = 1;
    user::SurfaceId m_raised = 0;
    int m_refreshRate = 0;
};

} // namespace display
