/*
 * Builds picture objects from encoded bytes, a file or raw pixels, and copies them onto a device
 * context. Load hands its bytes to FromFileBytes, which decodes them, while FromImage works the
 * other way and encodes pixels to PNG; both routes end in one constructor holding image and bytes
 * side by side. The GDI bitmap is made from the image when Handle is first called, which drawing
 * also does, and is deleted by the destructor.
 */
#include "platform/host/StdPicture.h"

#include "platform/core/CodePage.h"
#include "platform/core/RuntimeError.h"
#include "platform/gdi/Gdi.h"
#include "platform/host/FileErrors.h"
#include "platform/ole/Binding.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>

namespace host {

namespace {

std::span<const uint8_t> AsBytes(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// An inch is 2540 HIMETRIC units and 96 pixels here, and MulDiv rounds to the nearest unit: 96
// pixels give 2540, and 10 give 265 (264.58 rounded).
int32_t ToHimetric(int32_t pixels) {
    return MulDiv(pixels, 2540, 96);
}

} // namespace

StdPicture::StdPicture(gdi::Image image, std::string file)
    : m_image(std::move(image)), m_file(std::move(file)) {}

StdPicture::~StdPicture() {
    if (m_bitmap) DeleteObject(m_bitmap);
}

// Decoding reads the bytes before they are moved into the picture, so the stored file is exactly
// the input. A failed decode raises before a picture exists.
ole::Ref<StdPicture> StdPicture::FromFileBytes(std::string bytes) {
    gdi::ImageResult result = gdi::DecodePicture(AsBytes(bytes));
    if (!result.image)
        core::Raise(kErrInvalidPicture, u"StdPicture", u"Invalid picture: " + core::Utf8ToWide(result.error));
    return ole::MakeRef<StdPicture>(std::move(*result.image), std::move(bytes));
}

ole::Ref<StdPicture> StdPicture::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) RaiseFileError(ENOENT, path);
    return FromFileBytes(std::string(std::istreambuf_iterator<char>(in), {}));
}

ole::Ref<StdPicture> StdPicture::FromImage(gdi::Image image) {
    std::vector<uint8_t> png = gdi::EncodePng(image);
    return ole::MakeRef<StdPicture>(std::move(image), std::string(png.begin(), png.end()));
}

const ole::MemberTable& StdPicture::Members() const {
    // The picture object's standard dispatch identifiers.
    static const ole::MemberTable table(u"StdPicture",
                                        {
                                            ole::PropertyGet<&StdPicture::Handle>(u"Handle", 0),
                                            ole::PropertyGet<&StdPicture::Type>(u"Type", 3),
                                            ole::PropertyGet<&StdPicture::Width>(u"Width", 4),
                                            ole::PropertyGet<&StdPicture::Height>(u"Height", 5),
                                        });
    return table;
}

// A bitmap that could not be made leaves m_bitmap at 0, so the next call tries again.
int32_t StdPicture::Handle() const {
    if (!m_bitmap) m_bitmap = gdi::CreateBitmapFromImage(m_image);
    return int32_t(m_bitmap);
}

int32_t StdPicture::Width() const {
    return ToHimetric(m_image.width);
}

int32_t StdPicture::Height() const {
    return ToHimetric(m_image.height);
}

// Compares decoded pixels, not file bytes, so a BMP and a PNG of the same image can match. The
// sizes are needed too: 2 x 6 and 3 x 4 images hold equally many pixels.
bool StdPicture::SameAs(const StdPicture& other) const {
    return m_image.width == other.m_image.width && m_image.height == other.m_image.height &&
           m_image.pixels == other.m_image.pixels;
}

void DrawPicture(HDC hdc, const StdPicture& picture, int32_t x, int32_t y, int32_t width, int32_t height) {
    HDC pictureDC = CreateCompatibleDC(hdc);
    {
        // The inner block ends the selection before DeleteDC runs, so the picture's bitmap is not
        // still selected into a DC being deleted.
        gdi::ScopedSelect select(pictureDC, HBITMAP(picture.Handle()));
        BitBlt(hdc, x, y, std::min(width, picture.PixelWidth()), std::min(height, picture.PixelHeight()),
               pictureDC, 0, 0, SRCCOPY);
    }
    DeleteDC(pictureDC);
}

} // namespace host
