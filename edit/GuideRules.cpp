#include "edit/GuideRules.h"

#include "platform/core/Rounding.h"
#include "platform/core/RuntimeError.h"

#include <cmath>
#include <limits>

namespace rgn {

namespace {

// Not rounded: snapping compares with the exact place.
double ViewPosition(const GuideLine& line, const GuideView& guides) {
    return line.Position * guides.zoomFactor - (line.Vertical ? guides.origin.X : guides.origin.Y);
}

bool Near(double coordinate, double position, const GuideView& guides) {
    return std::abs(coordinate - position) < guides.guideDistance;
}

// The distance from the nearer of a box's two sides to the line, when one is near.
bool SideOffset(int32_t low, int32_t high, double position, const GuideView& guides, double& offset) {
    if (Near(low, position, guides))
        offset = low - position;
    else if (Near(high, position, guides))
        offset = high - position;
    else
        return false;
    return true;
}

} // namespace

POINTAPI SnapToGuides(POINTAPI view, const GuideView& guides) {
    for (const GuideLine& line : guides.lines) {
        int32_t& coordinate = line.Vertical ? view.X : view.Y;
        const double position = ViewPosition(line, guides);
        if (Near(coordinate, position, guides)) coordinate = core::RoundToInt32(position);
    }
    return view;
}

BoxSnap SnapBox(const RECT& box, const GuideView& guides) {
    double dx = 0, dy = 0;
    bool foundX = false, foundY = false;
    for (const GuideLine& line : guides.lines) {
        if (foundX && foundY) break;
        const double position = ViewPosition(line, guides);
        if (line.Vertical && !foundX)
            foundX = SideOffset(box.Left, box.Right, position, guides, dx);
        else if (!line.Vertical && !foundY)
            foundY = SideOffset(box.Top, box.Bottom, position, guides, dy);
    }
    return {core::RoundToInt32(dx), core::RoundToInt32(dy), foundX || foundY};
}

GuideHit HitGuideLine(POINTAPI picture, std::span<const GuideLine> lines, double zoomFactor) {
    for (size_t i = 0; i < lines.size(); ++i) {
        const int64_t c = core::RoundToInt32(lines[i].Position * zoomFactor);
        const int64_t d = lines[i].Vertical ? picture.X : picture.Y;
        if (d - 2 < c && c < d + 2)
            return {int32_t(i + 1), lines[i].Vertical ? kPointerSizeWE : kPointerSizeNS};
    }
    return {};
}

LineSegment DraggedGuideSegment(const GuideLine& line, const GuideLineFrame& frame, int32_t view) {
    LineSegment segment = GuideLineSegment(line, frame);
    int32_t& from = line.Vertical ? segment.from.X : segment.from.Y;
    int32_t& to = line.Vertical ? segment.to.X : segment.to.Y;
    from = to = view;
    return segment;
}

int32_t ReleasedGuidePosition(bool vertical, POINTAPI lastPoint, const ViewMapping& mapping) {
    return core::RoundToInt32(vertical ? mapping.MapX(lastPoint.X) : mapping.MapY(lastPoint.Y));
}

int32_t GridLineCount(int32_t mapSize, double zoomFactor, int32_t step) {
    if (zoomFactor == 0) core::Raise(core::kErrDivisionByZero);
    if (step <= 0) return 0;
    // A line is added while the one before it lies below `limit`.
    const double limit = mapSize / zoomFactor - step;
    if (!(limit > 0)) return 0;
    constexpr double kLargest = std::numeric_limits<int32_t>::max();
    // The last line lies at or beyond the limit.
    if (limit > kLargest) core::Raise(core::kErrOverflow);
    // count = ceil(limit / step) exactly: every (count - 1) x step and count x step here is an
    // integer below 2^53, and a rounded quotient never crosses one of them, since the gap
    // between such a product and its neighbouring double, divided by step, exceeds half a unit
    // in the last place of the quotient.
    const auto count = int64_t(std::ceil(limit / step));
    if (double(count) * step > kLargest) core::Raise(core::kErrOverflow);
    return int32_t(count);
}

} // namespace rgn
