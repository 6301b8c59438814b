/*
 * Places guide lines on the view by zooming their position and subtracting the origin, then draws
 * them with what the DC has selected.
 */
#include "render/GuideLines.h"

#include "platform/core/Rounding.h"
#include "platform/gdi/Gdi.h"

namespace rgn {

LineSegment GuideLineSegment(const GuideLine& line, const GuideLineFrame& frame) {
    const POINTAPI o = frame.origin;
    if (line.Vertical) {
        // Position 10 at zoom 2 with o.X 5 gives x = 15.
        const int32_t x = core::RoundToInt32(line.Position * frame.zoomFactor - o.X);
        return {{x, -o.Y}, {x, frame.mapHeight - o.Y}};
    }
    const int32_t y = core::RoundToInt32(line.Position * frame.zoomFactor - o.Y);
    return {{-o.X, y}, {frame.mapWidth - o.X, y}};
}

void DrawLines(HDC hdc, std::span<const GuideLine> lines, const GuideLineFrame& frame) {
    for (const GuideLine& line : lines) {
        const LineSegment segment = GuideLineSegment(line, frame);
        MoveToEx(hdc, segment.from.X, segment.from.Y, nullptr);
        // LineTo leaves out its end pixel, so the far edge coordinate stays unpainted.
        LineTo(hdc, segment.to.X, segment.to.Y);
    }
}

} // namespace rgn
