// Our own reader of uncompressed 24- and 32-bit BMP files. Every field is read through
// bounds-checked accessors and every size is worked out in 64 bits before use.
#include "platform/gdi/Picture.h"

namespace gdi {
namespace {

constexpr size_t kFileHeader = 14;
constexpr uint32_t kInfoHeader = 40; // the smallest header with 32-bit sizes
constexpr uint32_t BI_RGB = 0;
constexpr uint32_t BI_BITFIELDS = 3;

// A little-endian view of the file that does not own its bytes. U16, U32 and At index directly, so
// a Has covering the same bytes must have succeeded first.
class Bytes {
public:
    explicit Bytes(std::span<const uint8_t> bytes) : m_bytes(bytes) {}
    [[nodiscard]] bool Has(uint64_t offset, uint64_t count) const {
        // Subtracting after the first test keeps a huge offset and count from wrapping round, as
        // their sum could.
        return offset <= m_bytes.size() && count <= m_bytes.size() - offset;
    }
    [[nodiscard]] uint32_t U16(size_t at) const { return m_bytes[at] | (uint32_t(m_bytes[at + 1]) << 8); }
    [[nodiscard]] uint32_t U32(size_t at) const { return U16(at) | (U16(at + 2) << 16); }
    [[nodiscard]] const uint8_t* At(size_t at) const { return m_bytes.data() + at; }

private:
    std::span<const uint8_t> m_bytes;
};

} // namespace

ImageResult DecodeBmp(std::span<const uint8_t> data) {
    const Bytes bytes(data);
    if (!bytes.Has(0, kFileHeader + 4) || data[0] != 'B' || data[1] != 'M')
        return ImageResult::Fail("BMP: not a bitmap file");
    const uint32_t pixelsAt = bytes.U32(10), headerSize = bytes.U32(14);
    if (headerSize < kInfoHeader) return ImageResult::Fail("BMP: header kind not supported");
    // With at least 40 bytes of header present, the fixed fields read below, the last ending at
    // byte 34, are all in range.
    if (!bytes.Has(kFileHeader, headerSize)) return ImageResult::Fail("BMP: truncated header");
    const int32_t width = int32_t(bytes.U32(18)), height = int32_t(bytes.U32(22));
    const uint32_t planes = bytes.U16(26), bits = bytes.U16(28), compression = bytes.U32(30);
    if (planes != 1 || (bits != 24 && bits != 32))
        return ImageResult::Fail("BMP: only 24- and 32-bit pictures");
    if (compression == BI_BITFIELDS) {
        // The masks follow a 40-byte header and lie inside the larger ones.
        const size_t masks = kFileHeader + kInfoHeader;
        if (bits != 32 || !bytes.Has(masks, 12)) return ImageResult::Fail("BMP: bad bit fields");
        // Only the masks that match the plain byte order pass, so one copying loop serves both
        // kinds.
        if (bytes.U32(masks) != 0xFF0000 || bytes.U32(masks + 4) != 0xFF00 || bytes.U32(masks + 8) != 0xFF)
            return ImageResult::Fail("BMP: bit fields other than 8-8-8 not supported");
    } else if (compression != BI_RGB) {
        return ImageResult::Fail("BMP: compressed pictures not supported");
    }
    // Widened before negating, because the lowest 32-bit height has no positive 32-bit
    // counterpart.
    const int64_t rows = height < 0 ? -int64_t(height) : height;
    if (width <= 0 || rows == 0) return ImageResult::Fail("BMP: empty picture");
    // Tested before the resize below, so that a header alone cannot demand a huge allocation.
    if (int64_t(width) * rows > kMaxPicturePixels) return ImageResult::Fail("BMP: picture too large to load");
    // Rows are padded to whole 4-byte units: 3 pixels of 24 bits give (72 + 31) / 32 = 3 units, or
    // 12 bytes, 9 of them pixels.
    const uint64_t rowBytes = ((uint64_t(width) * bits + 31) / 32) * 4;
    // This one test covers each row the loop reads.
    if (!bytes.Has(pixelsAt, rowBytes * uint64_t(rows)))
        return ImageResult::Fail("BMP: truncated pixel data");

    Image image{width, int32_t(rows), {}};
    image.pixels.resize(size_t(width) * size_t(rows));
    const size_t step = bits / 8;
    for (int64_t y = 0; y < rows; ++y) {
        // With 3 rows stored bottom-up, output row 0 comes from stored row 2.
        const int64_t stored = height < 0 ? y : rows - 1 - y; // bottom-up unless the height is negative
        const uint8_t* in = bytes.At(size_t(pixelsAt + uint64_t(stored) * rowBytes));
        uint32_t* out = image.pixels.data() + size_t(y) * size_t(width);
        // Bytes come as blue, green, red: 10 20 30 in hex becomes 0x302010. A fourth byte is
        // skipped by the step, and the top byte of the result stays 0.
        for (int32_t x = 0; x < width; ++x, in += step)
            out[x] = (uint32_t(in[2]) << 16) | (uint32_t(in[1]) << 8) | in[0];
    }
    return {std::move(image), {}};
}

} // namespace gdi
