// The view without scroll bars: the whole window less its border, never scrolled.
// FIXME: goes when the scroll bars join TarnRgn (render/TRGNScroll.cpp updates the view
// through m_cScroll).
#include "control/TRGN.h"
#include "platform/user/User.h"

void TRGN::UpdateViewport() {
    RECT window{};
    GetWindowRect(hWnd(), &window);
    const int32_t inset = BorderStyle() != 0 ? 4 : 0;
    m_layers.m_lViewWidth = window.Right - window.Left - inset;
    m_layers.m_lViewHeight = window.Bottom - window.Top - inset;
    m_layers.m_lScrollX = 0;
    m_layers.m_lScrollY = 0;
}
