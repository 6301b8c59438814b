/*
 * Resolves a control's OLE colours to RGB, paints solid areas and frames, and ties the control to
 * its font object. The constructor routes the font's change notice to FontChanged, so SetFont, the
 * bold and underline setters and the copy made in Attached share one path. Colour setters just
 * store the value and invalidate; translation waits until a colour is asked for.
 */
#include "platform/host/StyledControl.h"

#include "platform/gdi/Gdi.h"
#include "platform/host/Container.h"

namespace host {

COLORREF ToRgb(OLE_COLOR color) {
    COLORREF rgb = 0;
    return OleTranslateColor(color, 0, &rgb) == S_OK ? rgb : 0;
}

void FillWithColor(HDC hdc, const RECT& rect, COLORREF color) {
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(hdc, &rect, brush);
    DeleteObject(brush);
}

void EraseWithColor(HWND hwnd, HDC hdc, COLORREF color) {
    RECT client;
    GetClientRect(hwnd, &client);
    FillWithColor(hdc, client, color);
}

void FrameWithColor(HDC hdc, const RECT& rect, COLORREF color) {
    HBRUSH brush = CreateSolidBrush(color);
    // FillRect leaves out the right and bottom edges, so the last row inside rect starts at Bottom
    // - 1 and the last column at Right - 1.
    const RECT sides[] = {{rect.Left, rect.Top, rect.Right, rect.Top + 1},
                          {rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom},
                          {rect.Left, rect.Top, rect.Left + 1, rect.Bottom},
                          {rect.Right - 1, rect.Top, rect.Right, rect.Bottom}};
    for (const RECT& side : sides)
        FillRect(hdc, &side, brush);
    DeleteObject(brush);
}

StyledControl::StyledControl() : m_font(ole::MakeRef<StdFont>()) {
    m_font->SetChangeHandler([this] { FontChanged(); });
}

StyledControl::~StyledControl() {
    // Font() gives out counted references, so the font can outlive the control; a handler left in
    // place would call through a dangling this.
    m_font->SetChangeHandler(nullptr);
}

void StyledControl::Attached() {
    if (Parent()) m_font->Assign(*Parent()->ContainerFont());
}

void StyledControl::SetBackColor(OLE_COLOR color) {
    m_backColor = color;
    Invalidate();
}

void StyledControl::SetForeColor(OLE_COLOR color) {
    m_foreColor = color;
    Invalidate();
}

COLORREF StyledControl::BackRgb() const {
    return ToRgb(m_backColor);
}
COLORREF StyledControl::ForeRgb() const {
    return ToRgb(m_foreColor);
}

COLORREF StyledControl::TextRgb() const {
    return IsEnabledInTree() ? ForeRgb() : GetSysColor(COLOR_GRAYTEXT);
}

} // namespace host
