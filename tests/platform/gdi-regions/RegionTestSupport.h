#pragma once
// Masks, independent pixel oracles and the fixture of the region tests.
#include "platform/gdi/RegionApi.h"
#include "platform/gdi/RegionPriv.h"
#include "platform/gdi/ScanConvert.h"
#include "tests/support/LiveCountTest.h"
#include "tests/support/ShapeOracles.h"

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

// The pixels the boxes cover.
inline std::string FillMask(const gdi::Region& region, const RECT& window) {
    const int32_t w = window.Right - window.Left;
    const std::vector<char> grid = PaintedPixels(region, window);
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

using RegionTest = support::LiveCountTest;

} // namespace regiontest
