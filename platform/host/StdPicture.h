#pragma once
// The picture object of the automation runtime: a PNG or BMP image at its natural size.
// It keeps the file it was made from (what a property bag stores) and makes its bitmap
// handle on first use; the bitmap goes with the picture.
#include "platform/gdi/Picture.h"
#include "platform/ole/Dispatch.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace host {

constexpr int32_t kErrInvalidPicture = 481;

class StdPicture : public ole::Dispatch {
public:
    // Error 481 ("Invalid picture", with the reason) for bytes that are no picture.
    [[nodiscard]] static ole::Ref<StdPicture> FromFileBytes(std::string bytes);
    // LoadPicture: error 53 for a missing file, 481 for one that is no picture.
    [[nodiscard]] static ole::Ref<StdPicture> Load(const std::filesystem::path& path);
    // A picture of pixels drawn by the program; its file is the PNG of them.
    [[nodiscard]] static ole::Ref<StdPicture> FromImage(gdi::Image image);
    ~StdPicture() override;

    [[nodiscard]] const ole::MemberTable& Members() const override;

    // The bitmap (0 when it cannot be made); the picture owns it.
    [[nodiscard]] int32_t Handle() const;
    [[nodiscard]] int16_t Type() const { return 1; } // a bitmap
    // Natural size in HIMETRIC (0.01 mm), as the picture object reports it.
    [[nodiscard]] int32_t Width() const;
    [[nodiscard]] int32_t Height() const;
    [[nodiscard]] int32_t PixelWidth() const { return m_image.width; }
    [[nodiscard]] int32_t PixelHeight() const { return m_image.height; }

    [[nodiscard]] const gdi::Image& Image() const { return m_image; }
    [[nodiscard]] const std::string& FileBytes() const { return m_file; }
    [[nodiscard]] bool SameAs(const StdPicture& other) const;

    StdPicture(gdi::Image image, std::string file);

private:
    gdi::Image m_image;
    std::string m_file;
    mutable HBITMAP m_bitmap = 0;
};

// Draws the picture at its natural size with its top-left corner at x, y, cut to at most
// width x height pixels.
void DrawPicture(HDC hdc, const StdPicture& picture, int32_t x, int32_t y, int32_t width, int32_t height);

} // namespace host
