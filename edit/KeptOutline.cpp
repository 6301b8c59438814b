/*
 * Owns one region at a time: Keep frees the old one before storing the new.
 */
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

void KeptOutline::Free() {
    // The member is zeroed as its handle is taken, so a second Free deletes nothing.
    if (m_outline) DeleteObject(std::exchange(m_outline, HRGN(0)));
}

} // namespace rgn
