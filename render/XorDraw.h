#pragma once
// Inverting mode: a one-pixel black pen, the hollow brush and R2_NOT, so every pixel a
// line or outline touches is inverted and drawing the same figure again restores it.
// At most one DC is in inverting mode at a time.
#include "platform/gdi/GdiTypes.h"

#include <cstdint>

namespace rgn {

struct XorDrawState {
    HPEN m_hXorPen = 0; // nonzero exactly while a DC is in inverting mode
    HGDIOBJ m_hXorOldPen = 0;
    HBRUSH m_hXorBrush = 0; // the stock hollow brush, for FrameRgn outlines
    HGDIOBJ m_hXorOldBrush = 0;
    int32_t m_lXorOldRop = 0;
    HDC m_hXorDC = 0; // the DC in inverting mode
};

// hDC 0 means windowDC, and is written back. A DC already in inverting mode leaves it
// first, so the saved pen, brush and mode of the first call are never lost.
void BeginXorDraw(XorDrawState& state, HDC& hDC, HDC windowDC);
// Takes the DC that is in inverting mode out of it (hDC 0 becomes windowDC, as for
// BeginXorDraw); does nothing when none is.
void EndXorDraw(XorDrawState& state, HDC& hDC, HDC windowDC);

} // namespace rgn
