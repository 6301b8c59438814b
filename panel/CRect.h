#pragma once
// A window's rectangle as the panel's gestures need it: read in screen pixels and turned
// into twips relative to the window's own client area and back, then applied to the
// window. Internal to the control library.
#include "platform/user/UserDefs.h"

#include <cstdint>

namespace panel {

class CRect {
public:
    // The unit of the four edges is that of the last conversion: screen pixels, or twips
    // relative to the client area of ParenthWnd.
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;

    [[nodiscard]] int32_t Width() const { return Right - Left; }
    void SetWidth(int32_t value) { Right = Left + value; }
    [[nodiscard]] int32_t Height() const { return Bottom - Top; }
    void SetHeight(int32_t value) { Bottom = Top + value; }
    // The window read, converted against and moved.
    void SetParenthWnd(HWND hWnd) { m_hWnd = hWnd; }

    void NormalizeRect();
    // The window's screen rectangle in client twips; the left and top edges come out one
    // pixel (15 twips) inside.
    void ScreenToTwips();
    // Client twips back to screen pixels, each rounded.
    void TwipsToScreen();
    // Moves the window to the rectangle, one pixel up and left to undo ScreenToTwips' inset.
    void SetCtrlToRect() const;

private:
    HWND m_hWnd = 0;
};

} // namespace panel
