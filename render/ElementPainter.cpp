#include "render/ElementPainter.h"

#include "platform/core/CodePage.h"
#include "platform/gdi/Gdi.h"
#include "platform/host/FontScope.h"
#include "platform/host/Screen.h"
#include "render/CaptionPlacement.h"
#include "render/mAPIAndCallbacks.h"

namespace rgn {

namespace {

// Tenths of a degree: the text runs upwards.
constexpr LONG kTurnedEscapement = 900;

HBRUSH SolidBrush(OLE_COLOR color) {
    LOGBRUSH look{BS_SOLID, color, 0};
    return CreateBrushIndirect(&look);
}

void FrameElementRegion(HDC hdc, HRGN region, OLE_COLOR color) {
    HBRUSH brush = SolidBrush(color);
    FrameRgn(hdc, region, brush, 1, 1);
    DeleteObject(brush);
}

} // namespace

void FillElementRegion(HDC hdc, HRGN region, OLE_COLOR color) {
    HBRUSH brush = SolidBrush(color);
    {
        gdi::ScopedSelect select(hdc, brush);
        PaintRgn(hdc, region);
    }
    DeleteObject(brush);
}

ElementPainter::ElementPainter(HDC hdc, const host::StdFont& font) : m_hdc(hdc), m_font(font) {}

ElementPainter::~ElementPainter() {
    UseTurnedFont(false);
    if (m_turnedFont) DeleteObject(m_turnedFont);
}

void ElementPainter::Paint(const ElementLook& element) {
    FillElementRegion(m_hdc, element.region, element.BackColor);
    FrameElementRegion(m_hdc, element.region, element.BorderColor);
    RECT box;
    if (GetRgnBox(element.region, &box) == ERROR) return;
    SetBkColor(m_hdc, COLORREF(TranslateColor(element.BackColor)));
    SetTextColor(m_hdc, COLORREF(TranslateColor(element.ForeColor)));
    if (!element.Caption.empty()) DrawCaption(box, element.Caption);
}

void ElementPainter::DrawCaption(const RECT& box, const std::u16string& caption) {
    const SIZE measured = host::MeasureText(m_font, caption);
    const double tppX = host::Screen::TwipsPerPixelX();
    const double tppY = host::Screen::TwipsPerPixelY();
    const CaptionPlacement place = PlaceCaption(box, {measured.cx * tppX, measured.cy * tppY, tppX, tppY});
    UseTurnedFont(place.vertical);
    const std::string ansi = core::WideToAnsi(caption);
    ExtTextOutA(m_hdc, place.at.X, place.at.Y, ETO_CLIPPED, &box, ansi.c_str(), UINT(ansi.size()), nullptr);
}

void ElementPainter::UseTurnedFont(bool turned) {
    if (turned == m_turnedSelected) return;
    if (!turned) {
        SelectObject(m_hdc, m_keptFont);
        m_turnedSelected = false;
        return;
    }
    if (!m_turnedFont) {
        LOGFONTA look;
        FontToLogFont(m_font, m_hdc, look);
        look.lfEscapement = kTurnedEscapement;
        m_turnedFont = CreateFontIndirectA(&look);
    }
    const HGDIOBJ kept = SelectObject(m_hdc, m_turnedFont);
    if (!kept) return;
    m_keptFont = kept;
    m_turnedSelected = true;
}

} // namespace rgn
