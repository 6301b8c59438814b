/*
 * Holds the one process-wide object store behind GDI handles and fills it with the predefined
 * pens, brushes, fonts and the 1x1 bitmap. The constructor adds these to the same tables that
 * serve other objects and keeps their handles for lookup by index. Header and Target then turn a
 * handle or a DC back into the data behind it.
 */
#include "platform/gdi/Objects.h"

#include "platform/gdi/Colors.h"

#include <cstring>

namespace gdi {
namespace {

constexpr ObjectHeader kStock{true, 0};

LOGFONTA StockFont(LONG height, LONG weight) {
    LOGFONTA lf;
    lf.lfHeight = height;
    lf.lfWeight = weight;
    std::strcpy(lf.lfFaceName, "Tahoma");
    return lf;
}

} // namespace

Objects& Objects::Get() {
    // Built on the first call, so the constructor must not reach Get() itself: re-entering a
    // static's initialisation is undefined.
    static Objects objects;
    return objects;
}

// The tables are new, so every stock object finds room.
Objects::Objects() {
    auto brush = [&](COLORREF color) { return brushes.Add(Brush{kStock, BS_SOLID, color, 0}).value(); };
    auto pen = [&](int style, COLORREF color) { return pens.Add(Pen{kStock, style, 1, color}).value(); };
    m_stock[WHITE_BRUSH] = brush(RGB(255, 255, 255));
    m_stock[LTGRAY_BRUSH] = brush(RGB(192, 192, 192));
    m_stock[GRAY_BRUSH] = brush(RGB(128, 128, 128));
    m_stock[DKGRAY_BRUSH] = brush(RGB(64, 64, 64));
    m_stock[BLACK_BRUSH] = brush(RGB(0, 0, 0));
    m_stock[NULL_BRUSH] = brushes.Add(Brush{kStock, BS_NULL, 0, 0}).value();
    m_stock[WHITE_PEN] = pen(PS_SOLID, RGB(255, 255, 255));
    m_stock[BLACK_PEN] = pen(PS_SOLID, RGB(0, 0, 0));
    m_stock[NULL_PEN] = pen(PS_NULL, 0);
    // The system font is a bold sans with a 16-pixel cell, the GUI font 8 point.
    m_stock[SYSTEM_FONT] = fonts.Add(Font{kStock, StockFont(16, FW_BOLD), nullptr}).value();
    // A negative height asks for character height instead of cell height: 8 point at 96 dpi is 8 *
    // 96 / 72 = 10.67, rounded to 11.
    m_stock[DEFAULT_GUI_FONT] = fonts.Add(Font{kStock, StockFont(-11, FW_NORMAL), nullptr}).value();
    for (int i = 0; i < int(m_sysColorBrushes.size()); ++i)
        m_sysColorBrushes[size_t(i)] = brush(GetSysColor(i));
    m_defaultBitmap = bitmaps.Add(Bitmap{kStock, 1, 1, PixelBuffer(1, 0), 0}).value();
}

HGDIOBJ Objects::Stock(int index) const {
    // Slots the constructor did not fill hold 0 too.
    return index >= 0 && index < int(m_stock.size()) ? m_stock[size_t(index)] : 0;
}

ObjectHeader* Objects::Header(HGDIOBJ h) {
    switch (core::KindOf(h)) {
    case core::HandleKind::Pen: {
        Pen* p = pens.Get(h);
        return p ? &p->header : nullptr;
    }
    case core::HandleKind::Brush: {
        Brush* b = brushes.Get(h);
        return b ? &b->header : nullptr;
    }
    case core::HandleKind::Font: {
        Font* f = fonts.Get(h);
        return f ? &f->header : nullptr;
    }
    case core::HandleKind::Bitmap: {
        Bitmap* b = bitmaps.Get(h);
        return b ? &b->header : nullptr;
    }
    default:
        return nullptr;
    }
}

Surface Objects::Target(const DeviceContext& dc) {
    // A surface DC ignores its bitmap field; a memory DC looks its bitmap up on each call, so a
    // newly selected one takes effect at once.
    if (!dc.memory) return dc.surface;
    Bitmap* bitmap = bitmaps.Get(dc.bitmap);
    return bitmap ? bitmap->View() : Surface{};
}

} // namespace gdi
