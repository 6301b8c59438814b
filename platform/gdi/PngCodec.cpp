// PNG through libpng's simplified interface, which reads from memory within bounds and
// reports damage as a message instead of jumping out of our code.
#include "platform/gdi/Picture.h"

#include <algorithm>
#include <iterator>
#include <png.h>

namespace gdi {
namespace {

// libpng stops reading once it has the pixels, so a file cut after its image data would
// pass; a whole file ends with the end chunk.
bool HasEndChunk(std::span<const uint8_t> bytes) {
    static constexpr uint8_t kEnd[] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    return std::search(bytes.begin(), bytes.end(), std::begin(kEnd), std::end(kEnd)) != bytes.end();
}

} // namespace

ImageResult DecodePng(std::span<const uint8_t> bytes) {
    if (!HasEndChunk(bytes)) return ImageResult::Fail("PNG: truncated file");
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
        return ImageResult::Fail(std::string("PNG: ") + png.message);
    if (png.width == 0 || png.height == 0 || int64_t(png.width) * png.height > kMaxPicturePixels) {
        png_image_free(&png);
        return ImageResult::Fail("PNG: picture too large to load");
    }
    png.format = PNG_FORMAT_BGR;
    std::vector<uint8_t> bgr(PNG_IMAGE_SIZE(png));
    const png_color white{255, 255, 255};
    if (!png_image_finish_read(&png, &white, bgr.data(), 0, nullptr)) {
        std::string why = std::string("PNG: ") + png.message;
        png_image_free(&png);
        return ImageResult::Fail(why);
    }
    Image image{int32_t(png.width), int32_t(png.height), {}};
    image.pixels.resize(size_t(image.width) * size_t(image.height));
    for (size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = (uint32_t(bgr[3 * i + 2]) << 16) | (uint32_t(bgr[3 * i + 1]) << 8) | bgr[3 * i];
    return {std::move(image), {}};
}

std::vector<uint8_t> EncodePng(const Image& image) {
    if (image.width <= 0 || image.height <= 0) return {};
    std::vector<uint8_t> rgb(image.pixels.size() * 3);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        rgb[3 * i] = uint8_t(image.pixels[i] >> 16);
        rgb[3 * i + 1] = uint8_t(image.pixels[i] >> 8);
        rgb[3 * i + 2] = uint8_t(image.pixels[i]);
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(image.width);
    png.height = png_uint_32(image.height);
    png.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, rgb.data(), 0, nullptr)) return {};
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, rgb.data(), 0, nullptr)) return {};
    out.resize(size);
    return out;
}

} // namespace gdi
