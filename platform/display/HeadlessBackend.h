#pragma once
// A backend with no screen of its own: a virtual screen (1024 x 768 unless set) made of
// the surfaces presented to it, input that tests inject (it travels the same way as a
// real backend's), and screenshots.
#include "platform/gdi/Picture.h"
#include "platform/user/DisplayBackend.h"
#include "platform/user/UserDefs.h"

#include <deque>
#include <map>
#include <vector>

namespace display {

class HeadlessBackend final : public user::DisplayBackend {
public:
    explicit HeadlessBackend(SIZE screen = {1024, 768});

    [[nodiscard]] user::SurfaceId CreateSurface(const RECT& rect) override;
    void DestroySurface(user::SurfaceId id) override;
    void SetSurfaceRect(user::SurfaceId id, const RECT& rect) override;
    void ShowSurface(user::SurfaceId id, bool shown) override;
    void SetSurfaceTitle(user::SurfaceId id, const std::string& utf8) override;
    void SetSurfaceSizable(user::SurfaceId, bool) override {}
    void Restack(std::span<const user::SurfaceId> topFirst) override;
    void SetDragArea(user::SurfaceId, const RECT&) override {}
    void Present(user::SurfaceId id, const gdi::Surface& pixels) override;
    [[nodiscard]] std::optional<user::InputEvent> PollEvent() override;
    void WaitForInput(int) override {}
    [[nodiscard]] bool CanWaitForInput() const override { return false; }
    void SetCursorShape(user::CursorShape shape) override { m_cursor = shape; }
    void WarpCursor(POINTAPI pos) override { m_pointer = pos; }
    [[nodiscard]] SIZE ScreenSize() const override { return m_screen; }
    [[nodiscard]] RECT WorkArea() const override { return {0, 0, m_screen.cx, m_screen.cy}; }
    [[nodiscard]] std::string ClipboardText() const override { return m_clipboard; }
    void SetClipboardText(const std::string& utf8) override { m_clipboard = utf8; }

    // Input injection, in screen coordinates; it waits until the loop is pumped.
    void MoveMouse(int x, int y);
    void Press(user::MouseButton button = user::MouseButton::Left);
    void Release(user::MouseButton button = user::MouseButton::Left);
    void Click(int x, int y, user::MouseButton button = user::MouseButton::Left);
    // `text` is what the key types (UTF-8), empty for keys that type nothing.
    void KeyDown(int vk, const std::string& text = {});
    void KeyUp(int vk);
    // Picks an entry of a popup menu shown now by clicking its middle.
    bool ClickMenuItem(HMENU menu, UINT position);

    // The desktop resizes a surface, as a user dragging its frame would.
    void ResizeSurface(HWND top, SIZE size);

    [[nodiscard]] user::CursorShape Cursor() const { return m_cursor; }
    // The title a top-level window's surface shows (empty for other windows).
    [[nodiscard]] std::string Title(HWND top) const;
    [[nodiscard]] size_t PendingInput() const { return m_events.size(); }
    // The screen as presented: the desktop colour under every shown surface.
    [[nodiscard]] gdi::Image Screenshot() const;
    // A window as its top-level window last presented it (nothing over it).
    [[nodiscard]] gdi::Image WindowShot(HWND hwnd) const;

private:
    struct Surface {
        RECT rect;
        bool shown = false;
        std::string title;
        gdi::Image pixels;
    };

    void Push(user::InputEvent event);
    [[nodiscard]] user::InputEvent Event(user::InputEvent::Kind kind) const;

    SIZE m_screen;
    std::map<user::SurfaceId, Surface> m_surfaces;
    std::vector<user::SurfaceId> m_order; // top first
    std::deque<user::InputEvent> m_events;
    user::SurfaceId m_nextId = 1;
    POINTAPI m_pointer;
    user::CursorShape m_cursor = user::CursorShape::Arrow;
    std::string m_clipboard;
};

} // namespace display
