#pragma once
// Pixel surfaces and the DCs that draw on them.
//
// Every DC draws onto a surface of 32-bit pixels 0x00RRGGBB (pixman's x8r8g8b8): the
// bitmap selected into a memory DC, or any surface handed in through CreateSurfaceDC,
// such as a window's part of a top-level window's backing store. The user layer makes
// its window DCs that way:
//
//   gdi::Surface store{pixels, width, height, stride};
//   HDC dc = gdi::CreateSurfaceDC(store, {clientLeft, clientTop}, &visiblePart);
//   ... draw with dc as with any DC ...
//   DeleteDC(dc);
//
// DC point (0,0) lies at `origin` on the surface, and nothing outside `clip` (surface
// coordinates; null = the whole surface) is ever written. The surface must outlive the
// DC, or be replaced through RetargetSurfaceDC before its pixels go away.
#include "platform/gdi/GdiDefs.h"
#include "platform/gdi/Region.h"

#include <cstdint>
#include <optional>

namespace gdi {

struct Surface {
    uint32_t* pixels = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    int32_t stride = 0; // pixels from one row to the next

    [[nodiscard]] uint32_t* Row(int32_t y) const { return pixels + ptrdiff_t(y) * stride; }
};

[[nodiscard]] constexpr uint32_t PixelFromColor(COLORREF c) {
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
[[nodiscard]] constexpr COLORREF ColorFromPixel(uint32_t p) {
    return ((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16);
}

// A DC drawing on `surface` (see above); 0 when the surface has no pixels.
[[nodiscard]] HDC CreateSurfaceDC(const Surface& surface, POINTAPI origin, const Region* clip);

// Points a surface DC at new pixels, origin and clip (after the backing store moved or
// the window's visible part changed); its pens, brushes, font, modes and clip region stay.
bool RetargetSurfaceDC(HDC hdc, const Surface& surface, POINTAPI origin, const Region* clip);

// The pixels a DC draws on (for a memory DC: its selected bitmap's); nullopt for a bad handle.
[[nodiscard]] std::optional<Surface> SurfaceOfDC(HDC hdc);
[[nodiscard]] std::optional<Surface> SurfaceOfBitmap(HBITMAP bitmap);

// What a surface DC wrote since the last call (surface coordinates), forgotten as it is
// taken; empty for a memory DC or a bad handle.
[[nodiscard]] Region TakeDamage(HDC hdc);

// Who owns surface DCs hears of the drawing on them, to show it while a program draws:
// before a block copy onto one begins (nothing of the call is open yet), and after each
// call that wrote to one.
enum class SurfaceDraw { BeforeBlockCopy, Drew, CopiedBlock };
using SurfaceDrawListener = void (*)(HDC hdc, SurfaceDraw what);
void SetSurfaceDrawListener(SurfaceDrawListener listener);

// Where DC point (0,0) lies on its surface.
[[nodiscard]] std::optional<POINTAPI> OriginOfDC(HDC hdc);

} // namespace gdi
