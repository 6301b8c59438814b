#pragma once
// Draws on a DC through a region only, for the length of a scope. The DCs it is used on
// carry no clip of their own, so none is left when the scope ends.
#include "platform/gdi/Gdi.h"

namespace rgn {

class [[nodiscard]] ClipScope {
public:
    // The clip is a copy: area stays the caller's.
    ClipScope(HDC hdc, HRGN area) : m_hdc(hdc) { SelectClipRgn(m_hdc, area); }
    ClipScope(HDC hdc, const RECT& area) : m_hdc(hdc) {
        const HRGN region = CreateRectRgn(area.Left, area.Top, area.Right, area.Bottom);
        SelectClipRgn(m_hdc, region);
        DeleteObject(region);
    }
    ~ClipScope() { SelectClipRgn(m_hdc, 0); }
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

private:
    HDC m_hdc;
};

} // namespace rgn
