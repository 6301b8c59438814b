#pragma once
// The one door to the regions' internals: pixman's header and the pixman region inside
// a Region. Only the drawing part's own sources and its white-box tests come in here;
// every other header of the part stays free of pixman.
#include "platform/gdi/Region.h"

#include <new>
#include <pixman.h>

namespace gdi {

class RegionPriv {
public:
    [[nodiscard]] static pixman_region32_t* Pixman(Region& region) {
        return std::launder(reinterpret_cast<pixman_region32_t*>(region.m_raw));
    }
    [[nodiscard]] static const pixman_region32_t* Pixman(const Region& region) {
        return std::launder(reinterpret_cast<const pixman_region32_t*>(region.m_raw));
    }

private:
    static_assert(sizeof(pixman_region32_t) == sizeof(Region::m_raw));
    static_assert(alignof(pixman_region32_t) <= alignof(Region));
};

} // namespace gdi
