#pragma once
// Pictures in (PNG, and BMP by our own reader) and screenshots out (PNG).
//
// Readers take a memory buffer and never read outside it; a damaged, truncated or
// unsupported file gives a result without an image and with a readable error, never an
// exception. Images larger than kMaxPicturePixels are refused rather than allocated.
#include "platform/gdi/GdiDefs.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace gdi {

struct Surface;

constexpr int64_t kMaxPicturePixels = int64_t(1) << 26;

// Pixels 0x00RRGGBB, rows top to bottom.
struct Image {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;

    [[nodiscard]] uint32_t At(int32_t x, int32_t y) const {
        return pixels[size_t(y) * size_t(width) + size_t(x)];
    }
};

struct ImageResult {
    std::optional<Image> image;
    std::string error; // empty when image holds one

    [[nodiscard]] static ImageResult Fail(std::string why) { return {std::nullopt, std::move(why)}; }
};

// Transparent PNG pixels are laid over white.
[[nodiscard]] ImageResult DecodePng(std::span<const uint8_t> bytes);
// 24- and 32-bit uncompressed BMP (or 32-bit with the standard bit fields), bottom-up
// or top-down.
[[nodiscard]] ImageResult DecodeBmp(std::span<const uint8_t> bytes);
// Either format, told apart by its signature.
[[nodiscard]] ImageResult DecodePicture(std::span<const uint8_t> bytes);
[[nodiscard]] ImageResult LoadPictureFile(const std::string& utf8Path);

// A bitmap of the image's natural size; 0 when the image is empty or too large.
[[nodiscard]] HBITMAP CreateBitmapFromImage(const Image& image);
// A copy of the pixels of a DC's area (DC coordinates), cut to its surface; nullopt for
// a bad handle or an area outside the surface.
[[nodiscard]] std::optional<Image> CaptureDC(HDC hdc, const RECT& area);
[[nodiscard]] Image CaptureSurface(const Surface& surface, const RECT& area);

// An empty vector when the image is empty.
[[nodiscard]] std::vector<uint8_t> EncodePng(const Image& image);
// False with `error` filled when the file cannot be written.
bool WritePngFile(const Image& image, const std::string& utf8Path, std::string* error = nullptr);

} // namespace gdi
