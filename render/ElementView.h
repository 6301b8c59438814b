#pragma once
// An element's points in view pixels, for painting it straight onto the window: every
// point at nearest(map x zoom - origin). Point 2 of a rounded rectangle is the corner's
// size, not a place: it gets the origin back, which leaves it at about size x zoom.
#include "model/PlgType.h"
#include "platform/core/Geometry.h"

#include <span>
#include <vector>

namespace rgn {

// Error 6 for a point beyond 32 bits.
[[nodiscard]] std::vector<POINTAPI> ViewPointsOf(PLG_TYPE kind, std::span<const POINTAPI> points,
                                                 double zoomFactor, POINTAPI origin);

} // namespace rgn
