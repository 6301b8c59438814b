/*
 * Works out new point lists for an element without changing the one given. A free polygon is
 * searched edge by edge for a line near the new point, while a rectangle first snaps the point to
 * its sides and is then written out as a polygon. A refusal comes back as nullopt.
 */
#include "edit/VertexRules.h"

#include "platform/core/RuntimeError.h"

#include <cstdlib>

namespace rgn {

namespace {

constexpr double kEdgeTolerance = 2;
constexpr int64_t kSideSnap = 2;

bool OnEdgeLine(POINTAPI from, POINTAPI to, double a, double b) {
    const double d = from.X, e = to.X;
    if (d == e) return e - kEdgeTolerance <= a && a <= e + kEdgeTolerance;
    // The vertical case has returned above, so this never divides by zero.
    const double slope = (double(to.Y) - from.Y) / (e - d);
    const double line = to.Y - slope * e;
    // Compares where parallels through the point and along the edge cross x = 0, which is their
    // vertical distance. Beside an edge from (0, 0) to (1, 100), a point one pixel to the side is
    // 100 off and is refused.
    const double value = b - slope * a;
    return line - kEdgeTolerance <= value && value <= line + kEdgeTolerance;
}

int32_t SnapToSide(int32_t v, int32_t low, int32_t high) {
    // The difference is taken in 64 bits, as two far coordinates could overflow 32. The low side
    // wins when both are near: 2 between 0 and 3 goes to 0.
    if (std::abs(int64_t(v) - low) <= kSideSnap) return low;
    if (std::abs(int64_t(v) - high) <= kSideSnap) return high;
    return v;
}

} // namespace

bool StraddlesEdge(POINTAPI picture, const std::function<bool(POINTAPI)>& inside) {
    const int32_t x = picture.X, y = picture.Y;
    bool anyInside = false, anyOutside = false;
    for (const POINTAPI corner :
         {POINTAPI{x, y}, POINTAPI{x - 2, y}, POINTAPI{x - 2, y - 2}, POINTAPI{x, y - 2}})
        (inside(corner) ? anyInside : anyOutside) = true;
    return anyInside && anyOutside;
}

std::optional<std::vector<POINTAPI>> PolygonWithDot(std::span<const POINTAPI> points, POINTAPI dot) {
    for (size_t i = 0; i < points.size(); ++i) {
        // The remainder closes the polygon: the last edge runs back to point 0, and a dot on it
        // goes in at the end.
        const POINTAPI from = points[i], to = points[(i + 1) % points.size()];
        // NOTE: the slope through two equal points is 0 / 0, which ends the whole search.
        if (from == to) return std::nullopt;
        if (!OnEdgeLine(from, to, dot.X, dot.Y)) continue;
        std::vector<POINTAPI> out(points.begin(), points.end());
        out.insert(out.begin() + std::ptrdiff_t(i + 1), dot);
        return out;
    }
    return std::nullopt;
}

std::optional<std::vector<POINTAPI>> RectangleWithDot(std::span<const POINTAPI> points, POINTAPI dot) {
    if (points.size() < 2) core::Raise(core::kErrSubscript);
    const int32_t left = points[0].X, top = points[0].Y, right = points[1].X, bottom = points[1].Y;
    // Snapping makes the exact comparisons below work. In (0, 0), (10, 20) the dot (9, 5) becomes
    // (10, 5) and goes in at 3, between (10, 20) and (10, 0).
    const POINTAPI d{SnapToSide(dot.X, left, right), SnapToSide(dot.Y, top, bottom)};
    // The corners run left-top, left-bottom, right-bottom, right-top; the point goes in
    // after the corner its side starts from.
    size_t at;
    if (d.X == right && d.Y <= bottom)
        at = 3;
    else if (d.Y == bottom && d.X <= right)
        at = 2;
    else if (d.X == left && d.Y >= top)
        at = 1;
    else if (d.Y == top && d.X >= left)
        at = 4;
    else
        return std::nullopt;
    std::vector<POINTAPI> out{{left, top}, {left, bottom}, {right, bottom}, {right, top}};
    out.insert(out.begin() + std::ptrdiff_t(at), d);
    return out;
}

std::optional<std::vector<POINTAPI>> PointsWithoutDot(std::span<const POINTAPI> points, int32_t k) {
    // k is tested for being negative before the cast, which would turn it into a huge index.
    if (points.size() < 4 || k < 0 || size_t(k) >= points.size()) return std::nullopt;
    std::vector<POINTAPI> out(points.begin(), points.end());
    out.erase(out.begin() + k);
    return out;
}

} // namespace rgn
