#include "platform/host/Frame.h"

#include "platform/gdi/Gdi.h"
#include "platform/host/FontScope.h"

namespace host {

namespace {

constexpr const char* kFrameClass = "TarnFrame";
// Where the caption starts, and the room left around it on the border line.
constexpr int32_t kCaptionLeft = 8;
constexpr int32_t kCaptionPad = 1;

} // namespace

Frame::Frame() : WindowedContainer(kFrameClass) {}

Frame::~Frame() = default;

void Frame::Attached() {
    WindowedContainer::Attached();
    m_caption = Name();
}

void Frame::SetCaption(std::u16string caption) {
    m_caption = std::move(caption);
    Invalidate();
}

void Frame::SetBorderStyle(int16_t style) {
    m_borderStyle = style ? 1 : 0;
    Invalidate();
}

void Frame::PaintClient(HDC hdc, const RECT& update) {
    RECT client;
    GetClientRect(Hwnd(), &client);
    SIZE text = MeasureText(*Font(), m_caption);
    if (m_borderStyle) {
        RECT border{client.Left, client.Top + text.cy / 2, client.Right, client.Bottom};
        DrawEdge(hdc, &border, EDGE_ETCHED, BF_RECT);
    }
    if (!m_caption.empty()) {
        RECT caption{kCaptionLeft - kCaptionPad, 0, kCaptionLeft + text.cx + kCaptionPad, text.cy};
        FillWithColor(hdc, caption, BackRgb());
        DrawTextLine(hdc, *Font(), TextRgb(), {kCaptionLeft, 0}, client, m_caption);
    }
    PaintWindowlessControls(hdc, update);
}

} // namespace host
