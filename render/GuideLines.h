#pragma once
// Guide lines: horizontal and vertical lines at whole map-pixel positions, drawn across
// exactly the map at the current zoom, wherever the view is.
#include "platform/core/Geometry.h"
#include "platform/gdi/GdiTypes.h"

#include <cstdint>
#include <span>
#include <vector>

namespace rgn {

struct GuideLine {
    int32_t Position = 0; // map pixels: x of a vertical line, y of a horizontal one
    bool Vertical = false;
    friend bool operator==(const GuideLine&, const GuideLine&) = default;
};

// The lines in the order they were added; GuideLineCount is always GuideLines.size().
struct GuideLineStore {
    std::vector<GuideLine> GuideLines;
    int32_t GuideLineCount = 0;
};

// A line from `from` up to, not including, `to`, in view pixels.
struct LineSegment {
    POINTAPI from;
    POINTAPI to;
    friend bool operator==(const LineSegment&, const LineSegment&) = default;
};

// The map at the current zoom as the view sees it.
struct GuideLineFrame {
    double zoomFactor = 1;
    POINTAPI origin;       // m_lOriginX, m_lOriginY
    int32_t mapWidth = 0;  // BackgroundPictureWidth
    int32_t mapHeight = 0; // BackgroundPictureHeight
};

// x = nearest(Position x zoom - originX) for a vertical line, running from the map's top
// edge to its bottom edge; a horizontal line likewise across. Error 6 beyond 32 bits.
[[nodiscard]] LineSegment GuideLineSegment(const GuideLine& line, const GuideLineFrame& frame);

// Draws each line with the DC's pen and mix mode (MoveToEx, then LineTo).
void DrawLines(HDC hdc, std::span<const GuideLine> lines, const GuideLineFrame& frame);

} // namespace rgn
