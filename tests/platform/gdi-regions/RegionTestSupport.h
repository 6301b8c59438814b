#pragma once
// Masks, independent pixel oracles and the fixture of the region tests.
#include "platform/gdi/RegionApi.h"
#include "platform/gdi/RegionPriv.h"
#include "platform/gdi/ScanConvert.h"
#include "tests/support/LiveCountTest.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <span>
#include <string>
#include <vector>

namespace regiontest {

// Rows of '#' (in) and '.' (out) over [window.Left, window.Right) x [window.Top, window.Bottom),
// each row after a newline so the result reads like a raw string literal starting on a new line.
template <class Inside> std::string MaskOf(const RECT& window, Inside&& inside) {
    std::string out;
    for (int32_t y = window.Top; y < window.Bottom; ++y) {
        out += '\n';
        for (int32_t x = window.Left; x < window.Right; ++x)
            out += inside(x, y) ? '#' : '.';
    }
    return out;
}

// The pixels the boxes cover, painted box by box as a fill would.
inline std::string FillMask(const gdi::Region& region, const RECT& window) {
    const int32_t w = window.Right - window.Left;
    std::vector<char> grid(size_t(w) * size_t(window.Bottom - window.Top), 0);
    region.ForEachBox([&](const RECT& b) {
        for (int32_t y = std::max(b.Top, window.Top); y < std::min(b.Bottom, window.Bottom); ++y)
            for (int32_t x = std::max(b.Left, window.Left); x < std::min(b.Right, window.Right); ++x)
                grid[size_t(y - window.Top) * size_t(w) + size_t(x - window.Left)] = 1;
    });
    return MaskOf(window, [&](int32_t x, int32_t y) {
        return grid[size_t(y - window.Top) * size_t(w) + size_t(x - window.Left)] != 0;
    });
}

inline std::string HitMask(const gdi::Region& region, const RECT& window) {
    return MaskOf(window, [&](int32_t x, int32_t y) { return region.Contains(x, y); });
}

// True when the boxes are exactly what pixman's own validation makes of them.
inline bool IsCanonical(const gdi::Region& region) {
    std::vector<pixman_box32_t> boxes;
    region.ForEachBox([&](const RECT& b) { boxes.push_back({b.Left, b.Top, b.Right, b.Bottom}); });
    pixman_region32_t rebuilt;
    pixman_region32_init_rects(&rebuilt, boxes.data(), int(boxes.size()));
    pixman_region32_t copy;
    pixman_region32_init(&copy);
    pixman_region32_copy(&copy, gdi::RegionPriv::Pixman(region));
    const bool ok = pixman_region32_selfcheck(&copy) && pixman_region32_equal(&rebuilt, gdi::RegionPriv::Pixman(region));
    pixman_region32_fini(&copy);
    pixman_region32_fini(&rebuilt);
    return ok;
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

using RegionTest = support::LiveCountTest;

} // namespace regiontest
