#include "render/XorDraw.h"

#include "platform/gdi/Gdi.h"

namespace rgn {

void BeginXorDraw(XorDrawState& state, HDC& hDC, HDC windowDC) {
    if (state.m_hXorPen) {
        HDC active = state.m_hXorDC;
        EndXorDraw(state, active, windowDC);
    }
    if (hDC == 0) hDC = windowDC;
    state.m_hXorDC = hDC;
    state.m_hXorPen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    state.m_hXorOldPen = SelectObject(hDC, state.m_hXorPen);
    state.m_hXorBrush = GetStockObject(NULL_BRUSH);
    state.m_hXorOldBrush = SelectObject(hDC, state.m_hXorBrush);
    state.m_lXorOldRop = SetROP2(hDC, R2_NOT);
}

void EndXorDraw(XorDrawState& state, HDC& hDC, HDC windowDC) {
    if (hDC == 0) hDC = windowDC;
    if (!state.m_hXorPen) return;
    // NOTE: the mode is undone on the DC it was set on, whatever DC the caller names, so
    // the pen is never left selected where it could not be deleted.
    const HDC dc = state.m_hXorDC;
    SetROP2(dc, state.m_lXorOldRop);
    SelectObject(dc, state.m_hXorOldBrush);
    SelectObject(dc, state.m_hXorOldPen);
    DeleteObject(state.m_hXorPen);
    state = XorDrawState{};
}

} // namespace rgn
