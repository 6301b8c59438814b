/*
 * Manages the GDI objects behind a memory DC, all held in one SurfaceState that the caller passes
 * in. CreateSurface may run again on a live state: it swaps the bitmap and keeps the DC. The font
 * outlives the surface there, while DestroySurface releases both. The objects the DC held at first
 * are kept so they can be selected back before the surface's own are deleted.
 */
#include "render/OffscreenSurface.h"

#include "platform/core/Rounding.h"
#include "platform/gdi/Gdi.h"

namespace rgn {

namespace {

void FreeBitmap(SurfaceState& state) {
    // GDI will not delete a bitmap that is still selected into a DC, so the old one goes back
    // first.
    if (state.m_hOldBitmap) SelectObject(state.m_hMemDC, state.m_hOldBitmap);
    DeleteObject(state.m_hMemBitmap);
    state.m_hMemBitmap = 0;
    state.m_hOldBitmap = 0;
}

void FreeDC(SurfaceState& state) {
    DeleteDC(state.m_hMemDC);
    state.m_hMemDC = 0;
}

} // namespace

SIZE SurfaceSize(double widthTwips, double heightTwips, double twipsPerPixelX, double twipsPerPixelY) {
    return {core::IntDiv(core::RoundToInt32(widthTwips), core::RoundToInt32(twipsPerPixelX)),
            core::IntDiv(core::RoundToInt32(heightTwips), core::RoundToInt32(twipsPerPixelY))};
}

void CreateSurface(SurfaceState& state, HDC windowDC, const SurfaceSetup& setup) {
    if (state.m_hMemBitmap) FreeBitmap(state);
    // A reused DC gets its first font back, so that m_hFont is selected afresh below and
    // m_hOldFont does not end up recording m_hFont itself.
    if (state.m_hMemDC)
        SelectObject(state.m_hMemDC, state.m_hOldFont);
    else
        state.m_hMemDC = CreateCompatibleDC(windowDC);
    state.m_hOldFont = 0;
    if (!state.m_hMemDC) return;

    state.m_hMemBitmap = CreateCompatibleBitmap(windowDC, setup.size.cx, setup.size.cy);
    if (!state.m_hMemBitmap) {
        FreeDC(state);
        return;
    }
    state.m_hOldBitmap = SelectObject(state.m_hMemDC, state.m_hMemBitmap);
    if (!state.m_hOldBitmap) {
        DeleteObject(state.m_hMemBitmap);
        state.m_hMemBitmap = 0;
        FreeDC(state);
        return;
    }
    SetTextColor(state.m_hMemDC, COLORREF(setup.foreColor));
    SetBkColor(state.m_hMemDC, COLORREF(setup.backColor));
    SetBkMode(state.m_hMemDC, TRANSPARENT);
    if (state.m_hFont) state.m_hOldFont = SelectObject(state.m_hMemDC, state.m_hFont);

    HBRUSH back = CreateSolidBrush(COLORREF(setup.backColor));
    // GDI clips the fill to the bitmap, so a screenWidth beyond size.cx does no harm.
    const RECT all{0, 0, setup.screenWidth, setup.size.cy};
    FillRect(state.m_hMemDC, &all, back);
    DeleteObject(back);
}

void DestroySurface(SurfaceState& state) {
    if (state.m_hMemDC) {
        FreeBitmap(state);
        if (state.m_hOldFont) SelectObject(state.m_hMemDC, state.m_hOldFont);
        state.m_hOldFont = 0;
        FreeDC(state);
    }
    if (state.m_hFont) DeleteObject(state.m_hFont);
    state.m_hFont = 0;
}

void ReplaceSurfaceFont(SurfaceState& state, HFONT font) {
    // The outgoing font has to leave the DC before it is deleted.
    if (state.m_hMemDC && state.m_hFont && state.m_hOldFont) SelectObject(state.m_hMemDC, state.m_hOldFont);
    if (state.m_hFont) DeleteObject(state.m_hFont);
    state.m_hFont = font;
    state.m_hOldFont = 0;
    // With a null font the DC stays on the one just put back.
    if (state.m_hMemDC && font) state.m_hOldFont = SelectObject(state.m_hMemDC, font);
}

} // namespace rgn
