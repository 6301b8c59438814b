#pragma once
// The off-screen surface: a memory bitmap of the control's outer size with the control's
// font, text colours and a transparent text background, that each draw pass copies the
// visible part of the picture layer into before it goes to the window.
#include "platform/gdi/GdiDefs.h"

#include <cstdint>

namespace rgn {

struct SurfaceState {
    HDC m_hMemDC = 0; // 0 when there is no surface
    HBITMAP m_hMemBitmap = 0;
    HGDIOBJ m_hOldBitmap = 0;
    HFONT m_hFont = 0; // made from the control's Font, owned
    HGDIOBJ m_hOldFont = 0;
};

// What a new surface is made with; colours are translated ones (TranslateColor).
struct SurfaceSetup {
    SIZE size;               // the control's outer size in pixels
    int32_t screenWidth = 0; // the fill reaches this far, whatever the size
    int32_t foreColor = 0;
    int32_t backColor = 0;
};

// The control's outer size in pixels: twips rounded, divided by the twips per pixel
// rounded, as integers.
[[nodiscard]] SIZE SurfaceSize(double widthTwips, double heightTwips, double twipsPerPixelX,
                               double twipsPerPixelY);

// (Re)creates the surface compatible with windowDC and fills it in the back colour. On
// failure there is no surface (m_hMemDC 0) and the font stays owned.
void CreateSurface(SurfaceState& state, HDC windowDC, const SurfaceSetup& setup);
// Frees the surface and the font.
void DestroySurface(SurfaceState& state);
// Makes font (owned from now on) the surface's font, deleting the one before it.
void ReplaceSurfaceFont(SurfaceState& state, HFONT font);

} // namespace rgn
