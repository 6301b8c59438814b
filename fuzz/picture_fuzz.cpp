// Drives both picture readers with arbitrary bytes: nothing may be read outside the
// buffer, and whatever is accepted must be a whole image.
#include "platform/gdi/Picture.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace {

void Check(const gdi::ImageResult& result) {
    if (result.image) {
        const gdi::Image& image = *result.image;
        if (image.width <= 0 || image.height <= 0 ||
            image.pixels.size() != size_t(image.width) * size_t(image.height) || !result.error.empty())
            __builtin_trap();
    } else if (result.error.empty()) {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    Check(gdi::DecodePng(bytes));
    Check(gdi::DecodeBmp(bytes));
    Check(gdi::DecodePicture(bytes));
    return 0;
}
