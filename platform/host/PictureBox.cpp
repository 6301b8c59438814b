/*
 * Shows a picture and lets callers draw over it, through one of two device contexts. The window's
 * own is taken in Realized and given back in Unrealize; the memory one exists while AutoRedraw is
 * on and there is a window. hDC picks the memory one when present, drawing goes there, and
 * invalidating the window makes PaintClient copy the bitmap to the screen. Without the bitmap,
 * drawing goes straight to the window and the Paint event redraws it.
 */
#include "platform/host/PictureBox.h"

#include "platform/core/CodePage.h"
#include "platform/core/Rounding.h"
#include "platform/core/RuntimeError.h"
#include "platform/gdi/Gdi.h"
#include "platform/host/FontScope.h"
#include "platform/host/Units.h"

#include <algorithm>

namespace host {

namespace {

constexpr const char* kPictureBoxClass = "TarnPictureBox";

} // namespace

PictureBox::PictureBox() : WindowedContainer(kPictureBoxClass) {}

PictureBox::~PictureBox() {
    // Has to run here, while this class's Unrealize can still be reached; in the base destructor
    // the override no longer applies and the bitmap and window context would stay behind.
    Unrealize();
}

DWORD PictureBox::ExStyle() const {
    return m_borderStyle ? WS_EX_CLIENTEDGE : 0;
}

void PictureBox::SetAutoRedraw(bool autoRedraw) {
    m_autoRedraw = autoRedraw;
    // Without a window there is nothing to make a bitmap from, so just the flag is kept and
    // Realized acts on it.
    if (!Hwnd()) return;
    autoRedraw ? MakeBitmap() : FreeBitmap();
    Invalidate();
}

void PictureBox::SetAutoSize(bool autoSize) {
    m_autoSize = autoSize;
    FitToPicture();
}

void PictureBox::SetBorderStyle(int16_t style) {
    m_borderStyle = style ? 1 : 0;
    ReapplyStyle();
    FitToPicture();
}

void PictureBox::SetScaleMode(ScaleUnit mode) {
    if (mode != ScaleUnit::Twips && mode != ScaleUnit::Pixels) core::Raise(core::kErrInvalidPropertyValue);
    m_scaleMode = mode;
}

void PictureBox::SetPicture(ole::Ref<StdPicture> picture) {
    m_picture = std::move(picture);
    FitToPicture();
    // With a bitmap, the new picture must be painted into it, which also wipes what was drawn
    // there before.
    if (m_memDC) Cls();
    Invalidate();
}

void PictureBox::FitToPicture() {
    if (!m_autoSize || !m_picture) return;
    // The border takes an edge on both sides: with an edge of 2 pixels, a picture 100 wide needs a
    // box 104 wide.
    int32_t border = m_borderStyle ? 2 * GetSystemMetrics(SM_CXEDGE) : 0;
    const RECT& r = PixelRect();
    SetPixelRect({r.Left, r.Top, r.Left + m_picture->PixelWidth() + border,
                  r.Top + m_picture->PixelHeight() + border});
}

SIZE PictureBox::ClientSize() const {
    RECT client{};
    // Without a window the size stays 0 by 0.
    if (Hwnd()) GetClientRect(Hwnd(), &client);
    return {client.Right, client.Bottom};
}

void PictureBox::DrawBackground(HDC hdc, const RECT& area) const {
    FillWithColor(hdc, area, BackRgb());
    if (m_picture) DrawPicture(hdc, *m_picture, 0, 0, m_picture->PixelWidth(), m_picture->PixelHeight());
}

void PictureBox::MakeBitmap() {
    // A new bitmap keeps what the old one held where both reach.
    SIZE size = ClientSize();
    HDC memDC = CreateCompatibleDC(m_windowDC);
    // The client area may be empty, so the bitmap is made at least 1 by 1.
    HBITMAP bitmap =
        CreateCompatibleBitmap(m_windowDC, std::max<LONG>(size.cx, 1), std::max<LONG>(size.cy, 1));
    HGDIOBJ old = SelectObject(memDC, bitmap);
    RECT all{0, 0, size.cx, size.cy};
    DrawBackground(memDC, all);
    if (m_memDC) BitBlt(memDC, 0, 0, size.cx, size.cy, m_memDC, 0, 0, SRCCOPY);
    // The old bitmap is the source of the copy above, so it goes after the copy and before the
    // members take the new handles.
    FreeBitmap();
    m_memDC = memDC;
    m_bitmap = bitmap;
    m_oldBitmap = old;
    SetTextColor(m_memDC, ForeRgb());
    SetBkColor(m_memDC, BackRgb());
}

void PictureBox::FreeBitmap() {
    if (!m_memDC) return;
    // A bitmap cannot be deleted while selected, so the original one goes back into the context
    // first.
    SelectObject(m_memDC, m_oldBitmap);
    DeleteObject(m_bitmap);
    DeleteDC(m_memDC);
    m_memDC = 0;
    m_bitmap = 0;
    m_oldBitmap = 0;
}

void PictureBox::Realized() {
    // MakeBitmap needs this context to create a compatible one, so it is taken first.
    m_windowDC = GetDC(Hwnd());
    WindowedContainer::Realized();
    if (m_autoRedraw) MakeBitmap();
    FitToPicture();
}

void PictureBox::Unrealize() {
    if (!Hwnd()) return;
    // The context is released while its window still exists, so the base class comes last.
    FreeBitmap();
    if (m_windowDC) ReleaseDC(Hwnd(), m_windowDC);
    m_windowDC = 0;
    WindowedContainer::Unrealize();
}

void PictureBox::PixelRectChanged() {
    WindowedControl::PixelRectChanged();
    if (m_memDC) {
        SIZE size = ClientSize();
        auto bitmapSize = gdi::SurfaceOfBitmap(m_bitmap);
        // The bitmap grows but does not shrink, so drawings survive a smaller size: one of 200 by
        // 100 is kept at 150 by 100 and replaced at 250 by 100.
        if (!bitmapSize || bitmapSize->width < size.cx || bitmapSize->height < size.cy) MakeBitmap();
    }
    if (Hwnd() && Resize) Resize();
}

HDC PictureBox::hDC() const {
    return m_memDC ? m_memDC : m_windowDC;
}

float PictureBox::ScaleX(int32_t px) const {
    return m_scaleMode == ScaleUnit::Pixels ? float(px) : PixelsToTwips(px);
}
float PictureBox::ScaleY(int32_t px) const {
    return ScaleX(px);
}

int32_t PictureBox::ToPixels(float units) const {
    return m_scaleMode == ScaleUnit::Pixels ? core::RoundToInt32(units) : TwipsToPixels(units);
}

float PictureBox::ScaleWidth() const {
    return ScaleX(ClientSize().cx);
}
float PictureBox::ScaleHeight() const {
    return ScaleY(ClientSize().cy);
}

int32_t PictureBox::Point(float x, float y) const {
    int32_t px = ToPixels(x), py = ToPixels(y);
    SIZE size = ClientSize();
    // A colour has its top byte clear, so -1 cannot be mistaken for one.
    if (px < 0 || py < 0 || px >= size.cx || py >= size.cy || !hDC()) return -1;
    COLORREF c = GetPixel(hDC(), px, py);
    return c == CLR_INVALID ? -1 : int32_t(c);
}

void PictureBox::Line(float x1, float y1, float x2, float y2, int32_t color) {
    HDC hdc = hDC();
    if (!hdc) return;
    HPEN pen = CreatePen(PS_SOLID, 1, color == -1 ? ForeRgb() : ToRgb(OLE_COLOR(color)));
    {
        // The block ends the selection before the pen is deleted.
        gdi::ScopedSelect select(hdc, pen);
        MoveToEx(hdc, ToPixels(x1), ToPixels(y1), nullptr);
        LineTo(hdc, ToPixels(x2), ToPixels(y2));
    }
    DeleteObject(pen);
    // A line in the bitmap shows after the next paint; one drawn on the window's context is
    // already visible. No erase is needed, as the bitmap is copied over.
    if (m_memDC) InvalidateRect(Hwnd(), nullptr, FALSE);
}

void PictureBox::Cls() {
    SIZE size = ClientSize();
    RECT all{0, 0, size.cx, size.cy};
    if (m_memDC) DrawBackground(m_memDC, all);
    Invalidate();
}

void PictureBox::Cls(const RECT& area) {
    if (!m_memDC) return;
    const HRGN clip = CreateRectRgn(area.Left, area.Top, area.Right, area.Bottom);
    // The context keeps a copy of the region, so the handle can be deleted at once. The clip holds
    // the picture, which is drawn whole from the corner, inside the area.
    SelectClipRgn(m_memDC, clip);
    DeleteObject(clip);
    DrawBackground(m_memDC, area);
    SelectClipRgn(m_memDC, 0);
}

float PictureBox::TextWidth(std::u16string_view text) const {
    return ScaleX(MeasureText(*Font(), text).cx);
}
float PictureBox::TextHeight(std::u16string_view text) const {
    return ScaleY(MeasureText(*Font(), text).cy);
}

void PictureBox::PaintClient(HDC hdc, const RECT& update) {
    // With neither bitmap nor picture nothing is filled here, and the background is left to the
    // erase message, which HandleMessage then passes on.
    if (m_memDC) {
        BitBlt(hdc, update.Left, update.Top, update.Right - update.Left, update.Bottom - update.Top, m_memDC,
               update.Left, update.Top, SRCCOPY);
    } else if (m_picture) {
        DrawBackground(hdc, update);
    }
    PaintWindowlessControls(hdc, update);
    if (!m_autoRedraw && Paint) Paint();
}

LRESULT PictureBox::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_ERASEBKGND && m_memDC) return 1; // the bitmap covers everything
    return WindowedControl::HandleMessage(msg, wParam, lParam);
}

} // namespace host
