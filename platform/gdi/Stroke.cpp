/*
 * Works out which pixels a line or polyline covers and returns them as a region. Thin lines are
 * stepped one pixel at a time along their major axis; wide ones are cut into segments, and a
 * Capsule traces each segment row by row. Both paths gather rectangles one row high and end in
 * RegionFromRects, which unites them, so neighbouring segments may cover the same pixels at a
 * join.
 */
#include "platform/gdi/Stroke.h"

#include "platform/gdi/RegionPriv.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace gdi {
namespace {

using Wide = __int128;

// Division in C++ truncates toward zero, so an inexact negative quotient is lowered by one: -3 / 2
// gives -1 and becomes -2, while -4 / 2 stays -2.
int64_t FloorDiv(int64_t a, int64_t b) { // b > 0
    int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

// A pen of doubled radius `radius` swept along the doubled-coordinate segment a-b.
// Pixel (x, y) has its centre at doubled (2x, 2y); it is covered when that centre lies
// within the pen's radius of the segment, the boundary included.
class Capsule {
public:
    Capsule(int64_t ax, int64_t ay, int64_t bx, int64_t by, int64_t radius)
        : m_ax(ax), m_ay(ay), m_bx(bx), m_by(by), m_radius(radius) {}

    // Everything stays in integers: distances are compared squared, and the perpendicular one as
    // cross * cross against r2 * length2, which avoids a division and a root. Coordinate
    // differences near 100 000 already take cross * cross to about 10^20, past 64 bits, hence
    // Wide.
    [[nodiscard]] bool Covers(int64_t x, int64_t y) const {
        const Wide px = 2 * Wide(x), py = 2 * Wide(y);
        const Wide dx = m_bx - m_ax, dy = m_by - m_ay;
        const Wide vx = px - m_ax, vy = py - m_ay;
        const Wide r2 = Wide(m_radius) * m_radius;
        const Wide length2 = dx * dx + dy * dy;
        const Wide dot = vx * dx + vy * dy;
        // The nearest point is the start itself, also for a segment of no length. A dot of width 3
        // at (0, 0) has r2 = 9: pixel (1, 1) gives 4 + 4 = 8 and is in, (2, 0) gives 16 and is
        // out.
        if (length2 == 0 || dot <= 0) return vx * vx + vy * vy <= r2;
        if (dot >= length2) {
            const Wide wx = px - m_bx, wy = py - m_by;
            return wx * wx + wy * wy <= r2;
        }
        const Wide cross = vx * dy - vy * dx;
        return cross * cross <= r2 * length2;
    }

    // Appends the covered pixels of the capsule that lie inside `limit`, row by row.
    void Trace(const RECT& limit, std::vector<RECT>& out) const {
        // The negated FloorDiv rounds up, to the first row whose doubled centre is in reach: a
        // segment at 0 with radius 3 starts at row -1 and ends at row 1.
        const int64_t top = std::max<int64_t>(limit.Top, -FloorDiv(-(std::min(m_ay, m_by) - m_radius), 2));
        const int64_t bottom =
            std::min<int64_t>(limit.Bottom - 1, FloorDiv(std::max(m_ay, m_by) + m_radius, 2));
        for (int64_t y = top; y <= bottom; ++y)
            TraceRow(y, limit, out);
    }

private:
    // The covered pixels of a row are one run that holds the point of the row nearest
    // the segment; find a covered pixel near it, then grow the run within the limit.
    void TraceRow(int64_t y, const RECT& limit, std::vector<RECT>& out) const {
        double nearest;
        // On a horizontal segment many points are equally near, so the one closest to the middle
        // of the limit is taken; Left + Right is that middle, already doubled.
        if (m_ay == m_by) {
            const double mid = double(limit.Left) + double(limit.Right);
            nearest = std::clamp(mid, double(std::min(m_ax, m_bx)), double(std::max(m_ax, m_bx)));
        } else {
            // Rows above or below the segment clamp to its nearer end.
            const double t = std::clamp(double(2 * y - m_ay) / double(m_by - m_ay), 0.0, 1.0);
            nearest = double(m_ax) + t * double(m_bx - m_ax);
        }
        const int64_t guess = int64_t(std::floor(nearest / 2));
        int64_t seed = 0;
        bool found = false;
        for (int64_t x = guess - 1; x <= guess + 2 && !found; ++x)
            if (Covers(x, y)) seed = x, found = true;
        if (!found) return;
        const int64_t left = limit.Left, right = int64_t(limit.Right) - 1;
        if (left > right) return;
        // Since the run has no gaps, a seed outside the limit needs one test at the border: with
        // seed 50 and last column 39, an uncovered 39 means that nothing further left is covered
        // either.
        const int64_t start = std::clamp(seed, left, right);
        if (start != seed && !Covers(start, y)) return;
        int64_t lo = start, hi = start;
        while (lo > left && Covers(lo - 1, y))
            --lo;
        while (hi < right && Covers(hi + 1, y))
            ++hi;
        out.push_back(RECT{int32_t(lo), int32_t(y), int32_t(hi + 1), int32_t(y + 1)});
    }

    int64_t m_ax, m_ay, m_bx, m_by, m_radius;
};

} // namespace

Region RegionFromRects(const std::vector<RECT>& rects) {
    std::vector<pixman_box32_t> boxes;
    boxes.reserve(rects.size());
    for (const RECT& r : rects)
        if (r.Left < r.Right && r.Top < r.Bottom) boxes.push_back({r.Left, r.Top, r.Right, r.Bottom});
    Region region;
    if (boxes.empty()) return region;
    // The default region is released first because init_rects overwrites the structure without
    // freeing what it held.
    pixman_region32_fini(RegionPriv::Pixman(region));
    // On failure an empty region is set up, so the caller still gets an initialised one.
    if (!pixman_region32_init_rects(RegionPriv::Pixman(region), boxes.data(), int(boxes.size())))
        pixman_region32_init(RegionPriv::Pixman(region));
    return region;
}

// Needs steps > 0. Half-way cases: step 1 of 2 with delta 1 gives floor(4 / 4) = 1, with delta -1
// floor(0 / 4) = 0.
int64_t MinorOffset(int64_t step, int64_t delta, int64_t steps) {
    // Nearest, halves toward the larger coordinate.
    return FloorDiv(2 * step * delta + steps, 2 * steps);
}

Region ThinLine(POINTAPI from, POINTAPI to, const RECT& limit) {
    const int64_t dx = int64_t(to.X) - from.X, dy = int64_t(to.Y) - from.Y;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const int64_t steps = xMajor ? std::llabs(dx) : std::llabs(dy);
    // Without steps there is no pixel before the undrawn end, and MinorOffset would divide by
    // zero.
    if (steps == 0) return Region();
    const int64_t major0 = xMajor ? from.X : from.Y, minor0 = xMajor ? from.Y : from.X;
    const int64_t direction = (xMajor ? dx : dy) > 0 ? 1 : -1;
    const int64_t minorDelta = xMajor ? dy : dx;
    const int64_t lo = xMajor ? limit.Left : limit.Top, hi = xMajor ? limit.Right : limit.Bottom;
    const int64_t minorLo = xMajor ? limit.Top : limit.Left, minorHi = xMajor ? limit.Bottom : limit.Right;
    // Steps whose major coordinate lies in [lo, hi).
    int64_t first, last;
    if (direction > 0) {
        first = std::max<int64_t>(0, lo - major0);
        last = std::min<int64_t>(steps, hi - major0);
    } else {
        // Running backward from 10 over [0, 5), first is 6 (major 4) and last is 11, so the final
        // step is 10 (major 0).
        first = std::max<int64_t>(0, major0 - hi + 1);
        last = std::min<int64_t>(steps, major0 - lo + 1);
    }
    std::vector<RECT> rects;
    for (int64_t i = first; i < last; ++i) {
        const int64_t major = major0 + direction * i, minor = minor0 + MinorOffset(i, minorDelta, steps);
        if (minor < minorLo || minor >= minorHi) continue;
        const int32_t x = int32_t(xMajor ? major : minor), y = int32_t(xMajor ? minor : major);
        // Joins neighbours in a row, on either side since the line may run left: (0, 0) to (4, 1)
        // yields two rectangles of two pixels each.
        if (!rects.empty() && rects.back().Top == y &&
            (rects.back().Right == x || rects.back().Left == x + 1)) {
            rects.back().Left = std::min(rects.back().Left, x);
            rects.back().Right = std::max(rects.back().Right, x + 1);
        } else {
            rects.push_back(RECT{x, y, x + 1, y + 1});
        }
    }
    return RegionFromRects(rects);
}

// With width 2 the centre moves to doubled (1, 1), and a dot at (0, 0) covers pixels 0 and 1 on
// both axes.
int EvenWidthShift(int width) {
    // An even pen has no centre pixel: its extra half lies right of and below the line.
    return width % 2 == 0 ? 1 : 0;
}

Region WideStroke(std::span<const POINTAPI> points, int width, bool closed, const RECT& limit) {
    if (points.empty()) return Region();
    const int64_t shift = EvenWidthShift(width);
    auto doubled = [&](const POINTAPI& p) {
        return std::pair{2 * int64_t(p.X) + shift, 2 * int64_t(p.Y) + shift};
    };
    std::vector<RECT> rects;
    auto trace = [&](const POINTAPI& a, const POINTAPI& b) {
        auto [ax, ay] = doubled(a);
        auto [bx, by] = doubled(b);
        // The width serves as the radius because the coordinates are doubled: a pen 3 wide has
        // radius 1.5, doubled 3.
        Capsule(ax, ay, bx, by, width).Trace(limit, rects);
    };
    if (points.size() == 1) trace(points[0], points[0]);
    for (size_t i = 0; i + 1 < points.size(); ++i)
        trace(points[i], points[i + 1]);
    // With two points the closing segment would only retrace the first.
    if (closed && points.size() > 2) trace(points.back(), points.front());
    return RegionFromRects(rects);
}

} // namespace gdi
