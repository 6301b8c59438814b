/*
 * Draws a caption straight onto the container's device context and, with auto-size on, keeps the
 * pixel rectangle as large as the measured text. Changes to the caption or the font refit the
 * rectangle before they invalidate it, and changes of look alone just invalidate.
 */
#include "platform/host/Label.h"

#include "platform/core/CodePage.h"
#include "platform/gdi/Gdi.h"
#include "platform/host/FontScope.h"

namespace host {

Label::Label() = default;

void Label::Attached() {
    StyledControl::Attached();
    m_caption = Name();
    FitToText();
}

void Label::SetCaption(std::u16string caption) {
    m_caption = std::move(caption);
    FitToText();
    Invalidate();
}

void Label::SetAutoSize(bool autoSize) {
    m_autoSize = autoSize;
    FitToText();
}

void Label::SetBackStyle(int16_t style) {
    m_backStyle = style;
    Invalidate();
}

void Label::SetAlignment(int16_t alignment) {
    m_alignment = alignment;
    Invalidate();
}

void Label::FontChanged() {
    FitToText();
    Invalidate();
}

void Label::FitToText() {
    if (!m_autoSize) return;
    // The top-left corner stays put and the right and bottom edges move to fit the text.
    SIZE size = MeasureText(*Font(), m_caption);
    const RECT& r = PixelRect();
    SetPixelRect({r.Left, r.Top, r.Left + size.cx, r.Top + size.cy});
}

void Label::PaintOnContainer(HDC hdc) {
    RECT r = PixelRect();
    if (m_backStyle == 1) {
        FillWithColor(hdc, r, BackRgb());
    }
    FontScope font(hdc, *Font());
    int oldMode = SetBkMode(hdc, TRANSPARENT);
    COLORREF oldColor = SetTextColor(hdc, TextRgb());
    UINT format = m_alignment == 1 ? DT_RIGHT : m_alignment == 2 ? DT_CENTER : DT_LEFT;
    // An auto-sized label is already as wide as its text, so just the fixed width needs word
    // breaks.
    if (!m_autoSize) format |= DT_WORDBREAK;
    std::string text = core::WideToAnsi(m_caption);
    DrawTextA(hdc, text.c_str(), int(text.size()), &r, format);
    // The device context is the caller's, so its colour and mode are put back.
    SetTextColor(hdc, oldColor);
    SetBkMode(hdc, oldMode);
}

} // namespace host
