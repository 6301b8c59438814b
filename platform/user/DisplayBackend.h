#pragma once
// The one door between the window services and where windows appear. A backend shows
// top-level surfaces with pixels the window services drew, and reports raw input in
// screen coordinates; everything else (hit testing, capture, activation, frames) is
// decided above it, so every backend behaves the same.
#include "platform/core/Geometry.h"
#include "platform/gdi/GdiDefs.h"
#include "platform/gdi/Surface.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace user {

using SurfaceId = uint32_t;

enum class CursorShape { Arrow, IBeam, SizeAll, SizeNS, SizeWE, SizeNWSE, SizeNESW, UpArrow };

enum class MouseButton { Left, Right, Middle };

struct InputEvent {
    enum class Kind {
        MouseMove,  // pos
        ButtonDown, // pos, button
        ButtonUp,   // pos, button
        KeyDown,    // vk, text (what the key typed, UTF-8; may be empty)
        KeyUp,      // vk
        Close,      // surface: the user asked to close it
        Moved,      // surface, pos: the desktop moved it to pos (its top-left corner)
        Resized,    // surface, size: the desktop gave it that size
    };
    Kind kind = Kind::MouseMove;
    POINTAPI pos;
    MouseButton button = MouseButton::Left;
    int vk = 0;
    std::string text;
    SurfaceId surface = 0;
    SIZE size;
};

class DisplayBackend {
public:
    virtual ~DisplayBackend() = default;

    // Surfaces start hidden. rect is in screen pixels.
    [[nodiscard]] virtual SurfaceId CreateSurface(const RECT& rect) = 0;
    virtual void DestroySurface(SurfaceId id) = 0;
    virtual void SetSurfaceRect(SurfaceId id, const RECT& rect) = 0;
    virtual void ShowSurface(SurfaceId id, bool shown) = 0;
    // What the desktop shows as the surface's title (UTF-8).
    virtual void SetSurfaceTitle(SurfaceId id, const std::string& utf8) = 0;
    // Whether the desktop may resize the surface.
    virtual void SetSurfaceSizable(SurfaceId id, bool sizable) = 0;
    // The shown order of every surface, top first.
    virtual void Restack(std::span<const SurfaceId> topFirst) = 0;
    // Where the desktop may drag the surface (surface coordinates; empty = nowhere).
    virtual void SetDragArea(SurfaceId id, const RECT& area) = 0;
    // Shows the pixels (the whole surface, 0x00RRGGBB) until the next present.
    virtual void Present(SurfaceId id, const gdi::Surface& pixels) = 0;

    [[nodiscard]] virtual std::optional<InputEvent> PollEvent() = 0;
    // Blocks until input may be there or timeoutMs passed (-1: no limit).
    virtual void WaitForInput(int timeoutMs) = 0;
    // False when nothing but the program itself can ever produce input (headless).
    [[nodiscard]] virtual bool CanWaitForInput() const = 0;

    virtual void SetCursorShape(CursorShape shape) = 0;
    virtual void WarpCursor(POINTAPI pos) = 0;
    [[nodiscard]] virtual SIZE ScreenSize() const = 0;
    // The part of the screen the desktop leaves to windows.
    [[nodiscard]] virtual RECT WorkArea() const = 0;
    [[nodiscard]] virtual std::string ClipboardText() const = 0;
    virtual void SetClipboardText(const std::string& utf8) = 0;
};

// The backend in use. Until one is set, the display part's default choice is made on
// first use (see SetDefaultBackendFactory).
[[nodiscard]] DisplayBackend& Backend();
// Installs a backend; only before the first window exists (false otherwise).
bool SetBackend(std::unique_ptr<DisplayBackend> backend);
[[nodiscard]] bool HasBackend();

// The surface that shows a top-level window (0 for a child or a stale handle).
[[nodiscard]] SurfaceId SurfaceOfWindow(uint32_t hwnd);

using BackendFactory = std::unique_ptr<DisplayBackend> (*)();
// The display part registers how the default backend is made; user/ cannot call it directly.
void SetDefaultBackendFactory(BackendFactory factory);

} // namespace user
