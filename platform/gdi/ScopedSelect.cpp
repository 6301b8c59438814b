/*
 * Swaps an object into a DC and back; a zero m_previous, as for regions, skips the restore.
 */
#include "platform/gdi/ScopedSelect.h"

#include "platform/gdi/Gdi.h"

namespace gdi {

ScopedSelect::ScopedSelect(HDC hdc, HGDIOBJ object) : m_hdc(hdc) {
    if (core::KindOf(object) != core::HandleKind::Region) m_previous = SelectObject(hdc, object);
}

ScopedSelect::~ScopedSelect() {
    if (m_previous) SelectObject(m_hdc, m_previous);
}

} // namespace gdi
