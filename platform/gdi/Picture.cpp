/*
 * Moves pictures between files, memory, bitmaps and DCs. On the way in, a file is read whole, its
 * leading bytes choose the decoder, and the resulting image can be copied into a new bitmap
 * handle. On the way out, a DC's area is shifted to surface coordinates, clipped and copied into
 * an image, which is encoded as PNG and written. Failures come back as an error text, a zero
 * handle or an empty result.
 */
#include "platform/gdi/Picture.h"

#include "platform/gdi/Gdi.h"
#include "platform/gdi/Objects.h"
#include "platform/gdi/Surface.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace gdi {

ImageResult DecodePicture(std::span<const uint8_t> bytes) {
    static constexpr uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The size test comes first, as std::equal would read past a shorter buffer.
    if (bytes.size() >= 8 && std::equal(std::begin(kPngSignature), std::end(kPngSignature), bytes.begin()))
        return DecodePng(bytes);
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return DecodeBmp(bytes);
    return ImageResult::Fail("not a PNG or BMP picture");
}

ImageResult LoadPictureFile(const std::string& utf8Path) {
    std::ifstream in(utf8Path, std::ios::binary);
    if (!in) return ImageResult::Fail("cannot open " + utf8Path);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ImageResult result = DecodePicture(bytes);
    if (!result.image) result.error = utf8Path + ": " + result.error;
    return result;
}

HBITMAP CreateBitmapFromImage(const Image& image) {
    // The sign test guards the casts to size_t. The limit is inclusive: 8192 x 8192 is exactly 1
    // << 26 pixels and passes.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != size_t(image.width) * size_t(image.height) ||
        int64_t(image.width) * image.height > kMaxPicturePixels)
        return 0;
    // The pixels are copied, so the image may go away afterwards. The empty header marks an
    // ordinary, unselected object; a table without room gives 0.
    return Objects::Get()
        .bitmaps
        .Add(Bitmap{{}, image.width, image.height, PixelBuffer(image.pixels.begin(), image.pixels.end()), 0})
        .value_or(0);
}

Image CaptureSurface(const Surface& surface, const RECT& area) {
    // Right and bottom are exclusive. An area from -5 to 10 on a surface 8 wide becomes 0 to 8.
    const int32_t left = std::max(area.Left, 0), top = std::max(area.Top, 0);
    const int32_t right = std::min(area.Right, surface.width), bottom = std::min(area.Bottom, surface.height);
    Image image;
    if (!surface.pixels || right <= left || bottom <= top) return image;
    image.width = right - left;
    image.height = bottom - top;
    image.pixels.reserve(size_t(image.width) * size_t(image.height));
    // Copied row by row through Row(), so the image is packed without gaps whatever the spacing of
    // the surface's rows.
    for (int32_t y = top; y < bottom; ++y)
        image.pixels.insert(image.pixels.end(), surface.Row(y) + left, surface.Row(y) + right);
    return image;
}

std::optional<Image> CaptureDC(HDC hdc, const RECT& area) {
    const std::optional<Surface> surface = SurfaceOfDC(hdc);
    const std::optional<POINTAPI> origin = OriginOfDC(hdc);
    if (!surface || !origin) return std::nullopt;
    // With the origin at (10,20), the area (0,0,5,5) becomes (10,20,15,25).
    const RECT moved{area.Left + origin->X, area.Top + origin->Y, area.Right + origin->X,
                     area.Bottom + origin->Y};
    Image image = CaptureSurface(*surface, moved);
    if (image.pixels.empty()) return std::nullopt;
    return image;
}

bool WritePngFile(const Image& image, const std::string& utf8Path, std::string* error) {
    // Encoded before the file is opened, so an image that cannot be encoded leaves an existing
    // file untouched.
    const std::vector<uint8_t> png = EncodePng(image);
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (png.empty()) return fail("nothing to write");
    std::ofstream out(utf8Path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    // A failed open or write leaves the stream in a failed state, so this one test covers opening,
    // writing and flushing.
    if (!out.flush()) return fail("cannot write " + utf8Path);
    return true;
}

} // namespace gdi
