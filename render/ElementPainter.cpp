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

void PaintWith(HDC hdc, HRGN region, HBRUSH brush) {
    gdi::ScopedSelect select(hdc, brush);
    PaintRgn(hdc, region);
}

} // namespace

void FillElementRegion(HDC hdc, HRGN region, OLE_COLOR color) {
    HBRUSH brush = SolidBrush(color);
    PaintWith(hdc, region, brush);
    DeleteObject(brush);
}

ElementPainter::ElementPainter(HDC hdc, const host::StdFont& font) : m_hdc(hdc), m_font(font) {}

ElementPainter::~ElementPainter() {
    UseTurnedFont(false);
    if (m_turnedFont) DeleteObject(m_turnedFont);
    for (const auto& [color, brush] : m_brushes)
        DeleteObject(brush);
    m_measureFont.reset();
    if (m_measureDc) DeleteDC(m_measureDc);
}

HBRUSH ElementPainter::BrushOf(OLE_COLOR color) {
    // NOTE: a brush per element per paint burnt through the brush table's slots (each
    // retires after 256 uses) in a few thousand repaints of a big map; elements share
    // few colours, so one brush per colour per pass is enough.
    auto [at, added] = m_brushes.try_emplace(color, 0);
    if (added) at->second = SolidBrush(color);
    return at->second;
}

SIZE ElementPainter::Measure(const std::u16string& caption) {
    // What host::MeasureText answers, through one DC and font kept for the pass.
    if (!m_measureDc) {
        m_measureDc = CreateCompatibleDC(0);
        m_measureFont.emplace(m_measureDc, m_font);
    }
    SIZE size{};
    const std::string ansi = core::WideToAnsi(caption);
    GetTextExtentPoint32A(m_measureDc, ansi.c_str(), int(ansi.size()), &size);
    return size;
}

RECT ElementPainter::Paint(const ElementLook& element) {
    PaintWith(m_hdc, element.region, BrushOf(element.BackColor));
    FrameRgn(m_hdc, element.region, BrushOf(element.BorderColor), 1, 1);
    RECT box;
    if (GetRgnBox(element.region, &box) == ERROR) return {};
    SetBkColor(m_hdc, COLORREF(TranslateColor(element.BackColor)));
    SetTextColor(m_hdc, COLORREF(TranslateColor(element.ForeColor)));
    // The caption is clipped to the box, so the box holds everything painted.
    if (!element.Caption.empty()) DrawCaption(box, element.Caption);
    return box;
}

void ElementPainter::DrawCaption(const RECT& box, const std::u16string& caption) {
    const SIZE measured = Measure(caption);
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
