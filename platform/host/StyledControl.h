#pragma once
// An intrinsic control's look: back and fore colour and a font of its own, which starts
// as a copy of its container's font. Changing any of them (the font's properties
// included) repaints the control.
#include "platform/host/Control.h"
#include "platform/host/StdFont.h"
#include "platform/ole/Types.h"

namespace host {

class StyledControl : public Control {
public:
    ~StyledControl() override;

    [[nodiscard]] OLE_COLOR BackColor() const { return m_backColor; }
    void SetBackColor(OLE_COLOR color);
    [[nodiscard]] OLE_COLOR ForeColor() const { return m_foreColor; }
    void SetForeColor(OLE_COLOR color);
    [[nodiscard]] ole::Ref<StdFont> Font() const { return m_font; }
    // Takes a copy of the font's properties.
    void SetFont(const StdFont& font) { m_font->Assign(font); }
    void SetFontBold(bool bold) { m_font->SetBold(bold); }
    void SetFontUnderline(bool underline) { m_font->SetUnderline(underline); }

protected:
    StyledControl();
    void Attached() override;
    // Font, size or style changed: repaint, and resize where the control sizes itself.
    virtual void FontChanged() { Invalidate(); }
    [[nodiscard]] COLORREF BackRgb() const;
    [[nodiscard]] COLORREF ForeRgb() const;
    // The fore colour, or the grey of disabled text.
    [[nodiscard]] COLORREF TextRgb() const;

private:
    OLE_COLOR m_backColor = 0x8000000F;
    OLE_COLOR m_foreColor = 0x80000012;
    ole::Ref<StdFont> m_font;
};

// Fills rect with a solid colour (no mix mode), as backgrounds are erased.
void FillWithColor(HDC hdc, const RECT& rect, COLORREF color);
// WM_ERASEBKGND: the window's whole client area in color.
void EraseWithColor(HWND hwnd, HDC hdc, COLORREF color);
// A one-pixel frame just inside rect.
void FrameWithColor(HDC hdc, const RECT& rect, COLORREF color);

// The RGB value of an OLE colour (system colours translated); black when it names none.
[[nodiscard]] COLORREF ToRgb(OLE_COLOR color);

} // namespace host
