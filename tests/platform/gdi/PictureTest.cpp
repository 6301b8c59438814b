// Picture readers and the PNG writer: round trips, and damaged files refused.
#include "platform/gdi/Picture.h"

#include "tests/support/GdiFixture.h"

namespace gdi::test {
namespace {

using support::GdiFixture;
using support::kWhite;

// Appends the low 16 bits with the low byte first, the order BMP uses, so 0x1234 becomes 34 12.
// The casts drop any higher bits.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// A BMP as the platform writes them: file header, 40-byte info header, padded rows.
std::vector<uint8_t> MakeBmp(const Image& image, int bits, bool topDown, uint32_t compression = 0) {
    // Rows are rounded up to a multiple of four bytes. Three pixels at 24 bits are 72 bits: (72 +
    // 31) / 32 = 3 words, so 12 bytes hold 9 bytes of colour.
    const uint32_t rowBytes = ((uint32_t(image.width) * bits + 31) / 32) * 4;
    std::vector<uint8_t> out{'B', 'M'};
    // The 14-byte file header and the 40-byte info header make 54. With compression 3, three
    // 4-byte colour masks follow them and the pixels start at 66.
    const uint32_t pixelsAt = 54 + (compression == 3 ? 12 : 0);
    Put32(out, pixelsAt + rowBytes * uint32_t(image.height));
    Put32(out, 0);
    Put32(out, pixelsAt);
    Put32(out, 40);
    Put32(out, uint32_t(image.width));
    // A negative height is how a BMP says that its first stored row is the top one.
    Put32(out, uint32_t(topDown ? -image.height : image.height));
    Put16(out, 1);
    Put16(out, uint32_t(bits));
    Put32(out, compression);
    for (int i = 0; i < 5; ++i)
        Put32(out, 0);
    // The masks go red, green, blue and describe the same layout the pixel loop writes: blue in
    // the lowest byte.
    if (compression == 3) {
        Put32(out, 0xFF0000);
        Put32(out, 0xFF00);
        Put32(out, 0xFF);
    }
    for (int32_t row = 0; row < image.height; ++row) {
        // A bottom-up file stores the last row first: with height 2, row 0 is taken from y = 1.
        const int32_t y = topDown ? row : image.height - 1 - row;
        const size_t start = out.size();
        for (int32_t x = 0; x < image.width; ++x) {
            const uint32_t p = image.At(x, y);
            out.insert(out.end(), {uint8_t(p), uint8_t(p >> 8), uint8_t(p >> 16)});
            if (bits == 32) out.push_back(0xAA); // unused byte
        }
        // Padding is counted from the start of the row, not of the file, because the 54 header
        // bytes are not a multiple of four.
        out.resize(start + rowBytes, 0);
    }
    return out;
}

// Derives each colour from the pixel's own place, so swapped rows, columns or channels show up: x
// = 2, y = 1 gives 0x503C5A. Keep x at 6 or less and y at 4 or less, or a product passes 255 and
// spills into the next channel.
Image Sample(int32_t width, int32_t height) {
    Image image{width, height, {}};
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            image.pixels.push_back(uint32_t(x * 40) << 16 | uint32_t(y * 60) << 8 | 0x5A);
    return image;
}

TEST(PictureTest, BmpRowsComeOutTopToBottom) {
    const Image sample = Sample(3, 2); // 24-bit rows of 9 bytes carry 3 bytes of padding
    const struct {
        int bits;
        bool topDown;
        uint32_t compression;
    } kinds[] = {{24, false, 0}, {24, true, 0}, {32, false, 0}, {32, true, 0}, {32, false, 3}};
    for (const auto& kind : kinds) {
        const ImageResult result = DecodePicture(MakeBmp(sample, kind.bits, kind.topDown, kind.compression));
        ASSERT_TRUE(result.image) << kind.bits << " " << kind.topDown << ": " << result.error;
        EXPECT_EQ(result.image->width, 3);
        EXPECT_EQ(result.image->height, 2);
        EXPECT_EQ(result.image->pixels, sample.pixels) << kind.bits << " " << kind.topDown;
    }
}

TEST(PictureTest, PngRoundTripKeepsEveryPixel) {
    const Image sample = Sample(5, 4);
    const std::vector<uint8_t> png = EncodePng(sample);
    ASSERT_FALSE(png.empty());
    const ImageResult back = DecodePicture(png);
    ASSERT_TRUE(back.image) << back.error;
    EXPECT_EQ(back.image->width, 5);
    EXPECT_EQ(back.image->height, 4);
    EXPECT_EQ(back.image->pixels, sample.pixels);
    EXPECT_TRUE(EncodePng(Image{}).empty());
}

TEST(PictureTest, TruncatedAndDamagedFilesAreRefused) {
    // Four 24-bit pixels fill a 12-byte row exactly, so the BMP has no padding and even its last
    // byte is picture data. That is why each shorter length can be expected to fail.
    const Image sample = Sample(4, 3);
    const std::vector<std::vector<uint8_t>> files = {MakeBmp(sample, 24, false), EncodePng(sample)};
    for (const std::vector<uint8_t>& file : files) {
        // Every shorter prefix; copied so that reading past the end would be caught.
        for (size_t length = 0; length < file.size(); ++length) {
            const std::vector<uint8_t> cut(file.begin(), file.begin() + ptrdiff_t(length));
            const ImageResult result = DecodePicture(cut);
            EXPECT_FALSE(result.image) << "length " << length;
            EXPECT_FALSE(result.error.empty()) << "length " << length;
        }
    }
    std::vector<uint8_t> damaged = files[1];
    damaged[damaged.size() / 2] ^= 0xFF; // the data no longer matches its checksum
    EXPECT_FALSE(DecodePicture(damaged).image);

    const struct {
        std::vector<uint8_t> bytes;
        const char* error;
    } refused[] = {
        {MakeBmp(sample, 24, false, 1), "BMP: compressed pictures not supported"},
        {{'G', 'I', 'F', '8', '9', 'a'}, "not a PNG or BMP picture"},
    };
    for (const auto& r : refused)
        EXPECT_EQ(DecodePicture(r.bytes).error, r.error);
    std::vector<uint8_t> eightBit = MakeBmp(sample, 24, false);
    // Byte 28 is the low byte of the bit count, 14 bytes into the info header that starts at 14.
    eightBit[28] = 8;
    EXPECT_EQ(DecodePicture(eightBit).error, "BMP: only 24- and 32-bit pictures");
    std::vector<uint8_t> huge = MakeBmp(sample, 24, false);
    // The width field starts at byte 18, so this sets its top byte and the width becomes
    // 0x7F000004.
    huge[21] = 0x7F; // width near 2^31
    EXPECT_EQ(DecodePicture(huge).error, "BMP: picture too large to load");
    EXPECT_FALSE(LoadPictureFile("/nonexistent/picture.png").error.empty());
}

using PictureDcTest = GdiFixture;

TEST_F(PictureDcTest, PicturesBecomeBitmapsOfTheirNaturalSize) {
    const Image sample = Sample(3, 2);
    HBITMAP picture = CreateBitmapFromImage(sample);
    ASSERT_NE(picture, 0u);
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, picture);
    // Asks for 16 x 16 pixels from a 3 x 2 bitmap; only the six that exist may reach the target.
    EXPECT_TRUE(BitBlt(dc, 5, 6, 16, 16, source, 0, 0, SRCCOPY));
    const std::optional<Image> copy = CaptureDC(dc, RECT{5, 6, 8, 8});
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->pixels, sample.pixels);
    EXPECT_EQ(GetPixel(dc, 8, 6), kWhite) << "nothing beyond the picture";
    EXPECT_FALSE(CaptureDC(dc, RECT{20, 20, 30, 30})) << "outside the surface";
    // The old bitmap goes back first, since GDI expects an object to be out of every DC before it
    // is deleted.
    SelectObject(source, old);
    DeleteDC(source);
    DeleteObject(picture);
    EXPECT_EQ(CreateBitmapFromImage(Image{}), 0u);
}

} // namespace
} // namespace gdi::test
