/*
 * Turns an element's stored points into window pixels through one ViewMapping, keeping their
 * order.
 */
#include "render/ElementView.h"

#include "render/ViewMapping.h"

namespace rgn {

std::vector<POINTAPI> ViewPointsOf(PLG_TYPE kind, std::span<const POINTAPI> points, double zoomFactor,
                                   POINTAPI origin) {
    const ViewMapping mapping{origin, zoomFactor};
    std::vector<POINTAPI> view;
    view.reserve(points.size());
    for (POINTAPI p : points)
        view.push_back(mapping.ViewFromMap(p.X, p.Y));
    // Size 10, zoom 2, origin 30: the mapping gives -10, adding 30 gives 20.
    if (kind == plgRoundRectangle && view.size() > 2) view[2] = {view[2].X + origin.X, view[2].Y + origin.Y};
    return view;
}

} // namespace rgn
