#pragma once
// The shapes' pixel rule evaluated straight from its statement, one sample at a time, and
// the pixels a region's boxes paint: both sides of the region tests and the region fuzz
// target.
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/Region.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <utility>
#include <vector>

namespace regiontest {

// One flag per pixel of window, row by row: set where a box of the region lies, painted
// box by box as a fill would.
inline std::vector<char> PaintedPixels(const gdi::Region& region, const RECT& window) {
    const int32_t w = window.Right - window.Left;
    std::vector<char> grid(size_t(w) * size_t(window.Bottom - window.Top), 0);
    region.ForEachBox([&](const RECT& b) {
        for (int32_t y = std::max(b.Top, window.Top); y < std::min(b.Bottom, window.Bottom); ++y)
            for (int32_t x = std::max(b.Left, window.Left); x < std::min(b.Right, window.Right); ++x)
                grid[size_t(y - window.Top) * size_t(w) + size_t(x - window.Left)] = 1;
    });
    return grid;
}

// The polygon rule evaluated straight from its statement: the sample (x + 0.5, y + 0.5)
// against each edge's exact crossing, a crossing exactly at the sample counting as left of it.
inline bool PolygonOracle(std::span<const POINTAPI> points, int mode, int32_t x, int32_t y) {
    if (points.size() < 3) return false;
    int64_t wind = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        POINTAPI a = points[i], b = points[(i + 1) % points.size()];
        int dir = 1;
        if (a.Y > b.Y) {
            std::swap(a, b);
            dir = -1;
        }
        if (!(a.Y <= y && y < b.Y)) continue;
        const __int128 dy = int64_t(b.Y) - a.Y, dx = int64_t(b.X) - a.X;
        // crossing <= sample, both doubled and multiplied by dy > 0
        if (2 * a.X * dy + (2 * int64_t(y) + 1 - 2 * int64_t(a.Y)) * dx <= (2 * int64_t(x) + 1) * dy)
            wind += dir;
    }
    return mode == WINDING ? wind != 0 : (wind & 1) != 0;
}

// The rounded rectangle as the union of its two straight bands and four corner ellipses,
// in doubled coordinates (samples at odd values), inscribed in [l, r-1) x [t, b-1).
inline bool RoundRectOracle(const RECT& box, int64_t w, int64_t h, int32_t x, int32_t y) {
    const int64_t l = std::min(box.Left, box.Right), r = std::max(box.Left, box.Right);
    const int64_t t = std::min(box.Top, box.Bottom), b = std::max(box.Top, box.Bottom);
    if (r - l <= 1 || b - t <= 1) return false;
    w = std::min(std::abs(w), r - l);
    h = std::min(std::abs(h), b - t);
    if (w <= 1 || h <= 1) return l <= x && x < r - 1 && t <= y && y < b - 1;
    const int64_t sx = 2 * int64_t(x) + 1, sy = 2 * int64_t(y) + 1, a = w - 1, c = h - 1;
    const int64_t x1 = 2 * l + a, x2 = 2 * (r - 1) - a, y1 = 2 * t + c, y2 = 2 * (b - 1) - c;
    if (x1 - a < sx && sx < x2 + a && y1 <= sy && sy <= y2) return true;
    if (x1 <= sx && sx <= x2 && y1 - c < sy && sy < y2 + c) return true;
    for (int64_t cx : {x1, x2})
        for (int64_t cy : {y1, y2}) {
            const __int128 ex = sx - cx, ey = sy - cy;
            if (ex * ex * c * c + ey * ey * a * a < __int128(a) * a * c * c) return true;
        }
    return false;
}

} // namespace regiontest
