// Bytes as a shape: the first picks the kind and the frame, the rest give coordinates in
// it, so long outlines cross themselves often; a flat frame makes their edges cross
// far apart. Every pixel the region fills, and every pixel its point test accepts, must
// be what the pixel rule says.
#include "platform/gdi/Region.h"
#include "tests/support/ShapeOracles.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

struct Frame {
    int32_t width, height; // coordinates in [-4, side - 4); the window one pixel wider
    [[nodiscard]] int32_t X(uint8_t byte) const { return int32_t(byte % width) - 4; }
    [[nodiscard]] int32_t Y(uint8_t byte) const { return int32_t(byte % height) - 4; }
    [[nodiscard]] RECT Window() const { return {-5, -5, width - 3, height - 3}; }
};

constexpr Frame kSquare{40, 40}, kFlat{256, 10};

template <class Inside> void Check(const gdi::Region& region, const RECT& window, Inside&& inside) {
    const std::vector<char> filled = regiontest::PaintedPixels(region, window);
    const int32_t w = window.Right - window.Left;
    for (int32_t y = window.Top; y < window.Bottom; ++y)
        for (int32_t x = window.Left; x < window.Right; ++x) {
            const bool expected = inside(x, y);
            const bool fill = filled[size_t(y - window.Top) * size_t(w) + size_t(x - window.Left)] != 0;
            if (fill != expected || region.Contains(x, y) != expected) std::abort();
        }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 5) return 0;
    const uint8_t kind = data[0] % 4;
    const Frame& frame = data[0] & 4 ? kFlat : kSquare;
    const RECT window = frame.Window();
    const uint8_t* bytes = data + 1;
    const size_t count = size - 1;
    if (kind < 2) { // a polygon, winding or alternate
        const int mode = kind == 0 ? WINDING : ALTERNATE;
        std::vector<POINTAPI> points(count / 2);
        for (size_t i = 0; i < points.size(); ++i)
            points[i] = {frame.X(bytes[2 * i]), frame.Y(bytes[2 * i + 1])};
        const gdi::Region region = gdi::Region::Polygon(points, mode);
        Check(region, window,
              [&](int32_t x, int32_t y) { return regiontest::PolygonOracle(points, mode, x, y); });
        return 0;
    }
    const RECT box{frame.X(bytes[0]), frame.Y(bytes[1]), frame.X(bytes[2]), frame.Y(bytes[3])};
    if (kind == 2) {
        const gdi::Region region = gdi::Region::Ellipse(box);
        Check(region, window,
              [&](int32_t x, int32_t y) { return regiontest::RoundRectOracle(box, 1 << 30, 1 << 30, x, y); });
        return 0;
    }
    // Corner sizes of either sign, up to past the box.
    const int32_t cw = count > 4 ? int32_t(int8_t(bytes[4])) : 0,
                  ch = count > 5 ? int32_t(int8_t(bytes[5])) : 0;
    const gdi::Region region = gdi::Region::RoundRect(box, cw, ch);
    Check(region, window,
          [&](int32_t x, int32_t y) { return regiontest::RoundRectOracle(box, cw, ch, x, y); });
    return 0;
}
