/*
 * A linear walk that asks for a region only when its turn comes, so elements behind the hit cost
 * nothing.
 */
#include "edit/HitTest.h"

#include "platform/gdi/RegionApi.h"

namespace rgn {

int32_t HitTestElement(std::span<const int32_t> topToBottom, const std::function<HRGN(int32_t)>& regionOf,
                       POINTAPI picture) {
    for (const int32_t index : topToBottom)
        if (PtInRegion(regionOf(index), picture.X, picture.Y)) return index;
    return 0;
}

} // namespace rgn
