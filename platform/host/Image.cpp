#include "platform/host/Image.h"

#include "platform/gdi/Gdi.h"
#include "platform/host/StyledControl.h"

namespace host {

Image::Image() = default;

void Image::SetPicture(ole::Ref<StdPicture> picture) {
    m_picture = std::move(picture);
    Invalidate();
}

void Image::SetBorderStyle(int16_t style) {
    m_borderStyle = style ? 1 : 0;
    Invalidate();
}

void Image::PaintOnContainer(HDC hdc) {
    RECT r = PixelRect();
    if (m_borderStyle) {
        FrameWithColor(hdc, r, GetSysColor(COLOR_WINDOWFRAME));
        r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    }
    if (m_picture && r.Right > r.Left && r.Bottom > r.Top)
        DrawPicture(hdc, *m_picture, r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
}

} // namespace host
