#include "edit/KeptOutline.h"

#include "platform/gdi/Gdi.h"

#include <utility>

namespace rgn {

KeptOutline::~KeptOutline() {
    Free();
}

void KeptOutline::Keep(const OutlineKey& key, HRGN outline) {
    Free();
    m_key = key;
    m_outline = outline;
}

HRGN KeptOutline::Take(const OutlineKey& key) {
    if (m_key == key) return std::exchange(m_outline, HRGN(0));
    Free();
    return 0;
}

void KeptOutline::Free() {
    if (m_outline) DeleteObject(std::exchange(m_outline, HRGN(0)));
}

} // namespace rgn
