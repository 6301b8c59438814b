#pragma once
// What the tool reads off an element's points: the points its kind draws from, its box,
// a polygon's area, the outline other formats get, and the kinds' names.
#include "control/ElementRecord.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace tarnmap {

// "polygon", "ellipse", "rectangle", "roundRectangle"; empty for a kind that is no shape.
[[nodiscard]] std::string_view KindName(PLG_TYPE kind);
[[nodiscard]] std::optional<PLG_TYPE> KindOfName(std::string_view name);

// The points the shape is made from: every point of a polygon, the two corners of the
// others; none when there are fewer than the kind needs or the kind is no shape.
[[nodiscard]] std::span<const POINTAPI> ShapePoints(const rgn::ElementRecord& record);

// The smallest rectangle holding the points (Right and Bottom inclusive); none for no points.
[[nodiscard]] std::optional<RECT> BoxOf(std::span<const POINTAPI> points);

// The area a polygon's outline encloses, whatever its direction.
[[nodiscard]] double PolygonArea(std::span<const POINTAPI> points);

// The outline as a closed ring of positions: a polygon's points and a rectangle's, an
// ellipse's and a rounded rectangle's four corners, each with the first position again last.
[[nodiscard]] std::vector<POINTAPI> Ring(const rgn::ElementRecord& record);

// An OLE colour as "#rrggbb", system colours as the platform shows them.
[[nodiscard]] std::string CssColour(uint32_t oleColour);

} // namespace tarnmap
