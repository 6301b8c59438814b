/*
 * Settles which points a new element starts with and turns a kind and its points into the plan of
 * a region call, without making the region. MinimumPoints is the shared gate: NewElementPoints
 * replaces or refuses short arrays by it, and DescribeElementRegion returns an empty plan below
 * it, which keeps its fixed point indexes in range. No state is kept between calls.
 */
#include "control/Shape.h"

#include "platform/core/Rounding.h"

namespace rgn {

int32_t MinimumPoints(PLG_TYPE kind) {
    switch (kind) {
    case plgNormal:
    case plgRoundRectangle:
        return 3;
    case plgElliptic:
    case plgRectangle:
        return 2;
    default:
        return 0;
    }
}

std::vector<POINTAPI> DefaultGeometry(PLG_TYPE kind) {
    switch (kind) {
    case plgNormal:
        return {{0, 0}, {50, 0}, {25, 25}};
    case plgElliptic:
    case plgRectangle:
        return {{0, 0}, {50, 50}};
    case plgRoundRectangle:
        return {{0, 0}, {50, 50}, {20, 30}};
    default:
        return {};
    }
}

std::optional<std::vector<POINTAPI>> NewElementPoints(PLG_TYPE kind,
                                                      const std::optional<GivenPoints>& given) {
    if (!given) return DefaultGeometry(kind);
    // Tested before the count, so even an empty array is refused when its lower bound is not 0.
    if (given->lowerBound != 0) return std::nullopt;
    const auto count = static_cast<int64_t>(given->points.size());
    // One point for plgNormal gives the default triangle, while two fall to the next test and are
    // refused, as 2 < 3. A kind whose minimum is 0 keeps its points as given, even none.
    if (count < 2 && MinimumPoints(kind) > 0) return DefaultGeometry(kind);
    if (count < MinimumPoints(kind)) return std::nullopt;
    return given->points;
}

POINTAPI ZoomPoint(POINTAPI point, double zoom) {
    // At zoom 0.5, 5 becomes 2 and 7 becomes 4.
    return {core::RoundToInt32(point.X * zoom), core::RoundToInt32(point.Y * zoom)};
}

RegionPlan DescribeElementRegion(PLG_TYPE kind, std::span<const POINTAPI> points, double zoom) {
    RegionPlan plan;
    const int32_t needed = MinimumPoints(kind);
    if (needed == 0 || static_cast<int64_t>(points.size()) < needed) return plan;
    if (kind == plgNormal) {
        plan.shape = RegionShape::Polygon;
        // At zoom 1 every product is the coordinate itself: a map read in is not rounded point by point.
        if (zoom == 1) {
            plan.vertices.assign(points.begin(), points.end());
            return plan;
        }
        plan.vertices.reserve(points.size());
        for (POINTAPI p : points)
            plan.vertices.push_back(ZoomPoint(p, zoom));
        return plan;
    }
    const POINTAPI a = ZoomPoint(points[0], zoom);
    const POINTAPI b = ZoomPoint(points[1], zoom);
    plan.corners = {a.X, a.Y, b.X, b.Y};
    switch (kind) {
    case plgElliptic:
        plan.shape = RegionShape::Ellipse;
        break;
    case plgRectangle:
        plan.shape = RegionShape::Rectangle;
        break;
    // Only plgRoundRectangle gets here, and its minimum of 3 makes points[2] valid.
    default: {
        const POINTAPI corner = ZoomPoint(points[2], zoom);
        plan.shape = RegionShape::RoundRectangle;
        plan.cornerWidth = corner.X;
        plan.cornerHeight = corner.Y;
    }
    }
    return plan;
}

} // namespace rgn
