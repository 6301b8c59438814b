#pragma once
// Paints elements onto a device context: a fill in the back colour, a one-pixel frame in
// the border colour and the caption centred in the region's bounding box, horizontal in
// the font selected in the DC or turned by 90 degrees in the control's font. Painters
// made one after another on the same DC share nothing: each element paints over the
// ones before it.
#include "platform/gdi/GdiTypes.h"
#include "platform/host/FontScope.h"
#include "platform/host/StdFont.h"
#include "platform/ole/Types.h"

#include <optional>
#include <string>
#include <unordered_map>

namespace rgn {

// One element as painting reads it. Fill and frame take the colours as stored; the
// caption's colours are translated first.
struct ElementLook {
    HRGN region = 0;
    OLE_COLOR BackColor = 0;
    OLE_COLOR ForeColor = 0;
    OLE_COLOR BorderColor = 0;
    std::u16string Caption;
};

// One pass over one DC. The turned font is made the first time a vertical caption needs
// it and is selected only while captions are vertical; the font it displaced goes back
// and the turned font is deleted when the painter goes, with the brushes of the pass
// and the DC and font that measure captions.
class [[nodiscard]] ElementPainter {
public:
    // font measures every caption and is the source of the turned font.
    ElementPainter(HDC hdc, const host::StdFont& font);
    ~ElementPainter();
    ElementPainter(const ElementPainter&) = delete;
    ElementPainter& operator=(const ElementPainter&) = delete;

    // A region that is 0 or invalid gets nothing; an empty caption gets fill and frame only.
    // Returns the region's bounding box, which holds all it painted (empty for nothing).
    RECT Paint(const ElementLook& element);

private:
    HBRUSH BrushOf(OLE_COLOR color);
    [[nodiscard]] SIZE Measure(const std::u16string& caption);
    void DrawCaption(const RECT& box, const std::u16string& caption);
    void UseTurnedFont(bool turned);

    HDC m_hdc;
    const host::StdFont& m_font;
    HFONT m_turnedFont = 0;
    HGDIOBJ m_keptFont = 0;
    bool m_turnedSelected = false;
    std::unordered_map<OLE_COLOR, HBRUSH> m_brushes; // solid, one per colour
    HDC m_measureDc = 0;
    std::optional<host::FontScope> m_measureFont;
};

// PaintRgn with a solid brush of the colour as stored; the brush goes before it returns.
void FillElementRegion(HDC hdc, HRGN region, OLE_COLOR color);

} // namespace rgn
