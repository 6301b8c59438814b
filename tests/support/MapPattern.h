#pragma once
// The test map: a picture whose every pixel differs from the others (up to 4096 x 4096),
// so that any view of it shows where it looks from.
#include "platform/gdi/Picture.h"

#include <cstdint>

namespace support {

[[nodiscard]] constexpr uint32_t MapPixel(int32_t x, int32_t y) {
    return uint32_t((x & 0xFF) << 16 | (y & 0xFF) << 8 | (x >> 8) << 4 | (y >> 8));
}

[[nodiscard]] inline gdi::Image MapImage(int32_t width, int32_t height) {
    gdi::Image image{width, height, {}};
    image.pixels.reserve(size_t(width) * size_t(height));
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            image.pixels.push_back(MapPixel(x, y));
    return image;
}

} // namespace support
