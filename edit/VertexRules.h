#pragma once
// Adding and removing points of an element, and the edge test the new-point marker
// follows. Points are map pixels. Each rule gives the element's new point list, or none
// when it refuses; the caller changes the element.
#include "platform/core/Geometry.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace rgn {

// The 2-pixel square above and left of the pointer (picture pixels) straddles the edge:
// of its four corners at least one is inside the region and one outside.
[[nodiscard]] bool StraddlesEdge(POINTAPI picture, const std::function<bool(POINTAPI)>& inside);

// A free polygon with `dot` inserted after the first vertex whose edge line (the whole
// line, not only the segment) passes within 2 pixels: measured across for a vertical
// edge, vertically for any other. None when no edge line holds it, and when the search
// meets two equal neighbouring points, which give no line.
[[nodiscard]] std::optional<std::vector<POINTAPI>> PolygonWithDot(std::span<const POINTAPI> points,
                                                                  POINTAPI dot);

// A rectangle (left, top), (right, bottom) as a five-point polygon with `dot`, snapped to
// a side within 2 pixels, on its right, bottom, left or top side, tried in that order.
// None when it lies on no side; error 9 for fewer than two points.
[[nodiscard]] std::optional<std::vector<POINTAPI>> RectangleWithDot(std::span<const POINTAPI> points,
                                                                    POINTAPI dot);

// The points without point k; none when k names no point or fewer than four are left to
// take from, since a polygon keeps three.
[[nodiscard]] std::optional<std::vector<POINTAPI>> PointsWithoutDot(std::span<const POINTAPI> points,
                                                                    int32_t k);

} // namespace rgn
