#pragma once
// Selects a pen, brush, font or bitmap into a DC for the length of a scope and selects
// the object it replaced back on the way out, early returns and exceptions included.
//
//   gdi::ScopedSelect pen(hdc, myPen);
//   if (!pen.Selected()) return;
//
// Regions are not selectable this way: selecting one copies it as the clip and leaves
// nothing to select back.
#include "platform/gdi/GdiTypes.h"

namespace gdi {

class [[nodiscard]] ScopedSelect {
public:
    ScopedSelect(HDC hdc, HGDIOBJ object);
    ~ScopedSelect();
    ScopedSelect(const ScopedSelect&) = delete;
    ScopedSelect& operator=(const ScopedSelect&) = delete;

    [[nodiscard]] bool Selected() const { return m_previous != 0; }
    [[nodiscard]] HGDIOBJ Previous() const { return m_previous; }

private:
    HDC m_hdc;
    HGDIOBJ m_previous = 0;
};

} // namespace gdi
