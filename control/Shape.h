#pragma once
// What the points of each shape kind mean: the default geometries of new elements, the
// points a kind needs, the zoom, and the one rule that turns a kind and its points into
// a region call.
//   plgNormal          0 ... last: the vertices              polygon, WINDING
//   plgElliptic        0, 1: the corners of the bounding box  ellipse
//   plgRectangle       0, 1: the corners                      rectangle
//   plgRoundRectangle  0, 1: the corners; 2: width and height of the corner ellipse
//   any other kind     no shape
// Points beyond those a kind uses are kept but play no part.
#include "control/ElementRecord.h"
#include "platform/core/Geometry.h"
#include "platform/gdi/GdiTypes.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace rgn {

// 3, 2, 2, 3 for the four shapes; 0 for any other kind.
[[nodiscard]] int32_t MinimumPoints(PLG_TYPE kind);

// The geometry a new element of the kind gets when it is given no points; none for a
// kind that is not a shape.
[[nodiscard]] std::vector<POINTAPI> DefaultGeometry(PLG_TYPE kind);

// A point array as a host hands it over.
struct GivenPoints {
    int32_t lowerBound = 0;
    std::vector<POINTAPI> points;
};

// The points of a new element: no array or fewer than two points give the kind's default
// geometry; an array that does not start at index 0, or holds fewer points than the
// kind needs, is refused (nullopt).
[[nodiscard]] std::optional<std::vector<POINTAPI>> NewElementPoints(PLG_TYPE kind,
                                                                    const std::optional<GivenPoints>& given);

// Each coordinate times the zoom, rounded half to even; error 6 outside 32 bits.
[[nodiscard]] POINTAPI ZoomPoint(POINTAPI point, double zoom);

enum class RegionShape { None, Polygon, Ellipse, Rectangle, RoundRectangle };

// Which region call makes an element's region, with which arguments.
struct RegionPlan {
    RegionShape shape = RegionShape::None;
    std::vector<POINTAPI> vertices; // Polygon, filled by fillMode
    int fillMode = WINDING;
    RECT corners;            // the other shapes: (X0, Y0, X1, Y1) as the points give them
    int32_t cornerWidth = 0; // RoundRectangle
    int32_t cornerHeight = 0;
    friend bool operator==(const RegionPlan&, const RegionPlan&) = default;
};

// The region of a shape at a zoom, every coordinate used (the corner size included)
// zoomed by ZoomPoint. A kind that is not a shape, or fewer points than the kind
// needs, gives no region.
[[nodiscard]] RegionPlan DescribeElementRegion(PLG_TYPE kind, std::span<const POINTAPI> points,
                                               double zoom = 1);

} // namespace rgn
