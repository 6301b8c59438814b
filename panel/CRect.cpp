/*
 * Measures a window and converts its edges between screen pixels and client twips, in place on the
 * same four fields. ScreenToTwips loads the edges and so comes first. TwipsToScreen then expects
 * twips and SetCtrlToRect expects pixels; neither can tell which unit it was given.
 */
#include "panel/CRect.h"

#include "platform/core/Rounding.h"
#include "platform/user/User.h"

#include <utility>

namespace panel {

namespace {

// The twips per pixel the platform reports, the same across and down.
double Factor() {
    return double(user::TwipsPerPixel());
}

POINT ToClient(HWND hWnd, int32_t x, int32_t y) {
    POINT point{x, y};
    ScreenToClient(hWnd, &point);
    return point;
}

POINT ToScreen(HWND hWnd, int32_t twipsX, int32_t twipsY) {
    POINT point{core::RoundToInt32(twipsX / Factor()), core::RoundToInt32(twipsY / Factor())};
    ClientToScreen(hWnd, &point);
    return point;
}

} // namespace

void CRect::NormalizeRect() {
    if (Right < Left) std::swap(Left, Right);
    if (Bottom < Top) std::swap(Top, Bottom);
}

void CRect::ScreenToTwips() {
    RECT window{};
    GetWindowRect(m_hWnd, &window);
    const double tpp = Factor();
    const POINT topLeft = ToClient(m_hWnd, window.Left, window.Top);
    // At 15 twips per pixel a window without a frame gives topLeft 0 and so Left 15, which
    // TwipsToScreen turns into one pixel right of the real edge.
    Left = core::RoundToInt32(topLeft.x * tpp + 15);
    Top = core::RoundToInt32(topLeft.y * tpp + 15);
    const POINT bottomRight = ToClient(m_hWnd, window.Right, window.Bottom);
    Right = core::RoundToInt32(bottomRight.x * tpp);
    Bottom = core::RoundToInt32(bottomRight.y * tpp);
}

void CRect::TwipsToScreen() {
    const POINT topLeft = ToScreen(m_hWnd, Left, Top);
    const POINT bottomRight = ToScreen(m_hWnd, Right, Bottom);
    Left = topLeft.x;
    Top = topLeft.y;
    Right = bottomRight.x;
    Bottom = bottomRight.y;
}

void CRect::SetCtrlToRect() const {
    // Only the position is corrected here. Right and Bottom had no inset, so the caller must first
    // add the missing pixel to width and height.
    MoveWindow(m_hWnd, Left - 1, Top - 1, Right - Left, Bottom - Top, TRUE);
}

} // namespace panel
