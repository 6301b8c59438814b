#pragma once
// Guide lines as the pointer meets them: dragged grips and boxes snap to them, the pointer
// picks one up within a pixel, and a released line lands on a whole map pixel. A grid is
// a run of evenly spaced lines.
#include "edit/PointerShapes.h"
#include "render/GuideLines.h"
#include "render/ViewMapping.h"

#include <cstdint>
#include <span>

namespace rgn {

// The lines as the view sees them. A coordinate snaps to a line strictly closer than
// guideDistance view pixels, so 0 snaps nothing.
struct GuideView {
    std::span<const GuideLine> lines;
    POINTAPI origin; // m_lOriginX, m_lOriginY
    double zoomFactor = 1;
    int32_t guideDistance = 5;
};

// A dragged grip at `view`: x against the vertical lines, y against the horizontal ones,
// in list order, each line compared with the value the earlier ones left.
[[nodiscard]] POINTAPI SnapToGuides(POINTAPI view, const GuideView& guides);

struct BoxSnap {
    int32_t dx = 0; // subtract from the box to put it on the line
    int32_t dy = 0;
    bool found = false;
    friend bool operator==(const BoxSnap&, const BoxSnap&) = default;
};

// A dragged box: the first vertical line near its left side, else its right side, gives
// dx; the first horizontal line near its top, else its bottom, gives dy.
[[nodiscard]] BoxSnap SnapBox(const RECT& box, const GuideView& guides);

struct GuideHit {
    int32_t line = 0; // 1-based; 0 for none
    int16_t pointer = kPointerArrow;
    friend bool operator==(const GuideHit&, const GuideHit&) = default;
};

// The first line within one pixel of the pointer (picture pixels), the line's own
// position rounded to picture pixels.
[[nodiscard]] GuideHit HitGuideLine(POINTAPI picture, std::span<const GuideLine> lines, double zoomFactor);

// The line drawn at view position `view` (x for a vertical line, y for a horizontal one)
// instead of its own, still across the whole map: where the pointer drags it.
[[nodiscard]] LineSegment DraggedGuideSegment(const GuideLine& line, const GuideLineFrame& frame,
                                              int32_t view);

// Where a line dragged to `lastPoint` (view pixels; x for a vertical line, y for a
// horizontal one) lands on the map, rounded.
[[nodiscard]] int32_t ReleasedGuidePosition(bool vertical, POINTAPI lastPoint, const ViewMapping& mapping);

// How many grid lines fit across a map of `mapSize` picture pixels: they lie at step,
// 2 x step, ... up to the last multiple strictly below the size in map pixels. A step of
// 0 or less gives none; error 11 for zoom 0 and error 6 when the last line would lie
// beyond 32 bits.
[[nodiscard]] int32_t GridLineCount(int32_t mapSize, double zoomFactor, int32_t step);

} // namespace rgn
