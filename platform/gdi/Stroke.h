#pragma once
// The pixels pens lay down, as regions in DC coordinates. Only the part inside `limit`
// is traced, so a line across a huge drawing costs what is visible of it.
#include "platform/gdi/GdiDefs.h"
#include "platform/gdi/Region.h"

#include <span>
#include <vector>

namespace gdi {

// Builds a region from any rectangles (overlapping or empty ones allowed).
[[nodiscard]] Region RegionFromRects(const std::vector<RECT>& rects);

// A one-pixel line: the start pixel is drawn, the end pixel is not (Bresenham).
[[nodiscard]] Region ThinLine(POINTAPI from, POINTAPI to, const RECT& limit);

// A pen wider than one pixel along a polyline (closed: back to the first point),
// centred on the ideal line, with round ends and round joins.
[[nodiscard]] Region WideStroke(std::span<const POINTAPI> points, int width, bool closed, const RECT& limit);

// The minor-axis offset of step `step` of a line that moves `delta` along its minor
// axis in `steps` steps along its major axis (the axis of the larger move, x on a
// tie): the nearest whole pixel, an exact half going to the larger coordinate.
[[nodiscard]] int64_t MinorOffset(int64_t step, int64_t delta, int64_t steps);

// Doubled offset of a wide pen's centre from the ideal line, on both axes.
[[nodiscard]] int EvenWidthShift(int width);

} // namespace gdi
