#pragma once
// Exact comparison of a rendering with its golden PNG in the test's TARN_GOLDEN_DIR. With
// TARN_REGEN_GOLDEN=1 (scripts/regen-golden.sh) the rendering becomes the golden image.
// On a mismatch the actual image and a diff (differing pixels red, the rest faded) are
// written to the build folder and the first differing pixel is reported.
#include "platform/gdi/Picture.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace support {

inline void ExpectMatchesGolden(const gdi::Image& actual, const std::string& name) {
    const std::string golden = std::string(TARN_GOLDEN_DIR) + "/" + name + ".png";
    if (const char* regen = std::getenv("TARN_REGEN_GOLDEN"); regen && std::string(regen) == "1") {
        std::string error;
        ASSERT_TRUE(gdi::WritePngFile(actual, golden, &error)) << error;
        std::printf("wrote %s\n", golden.c_str());
        return;
    }
    const gdi::ImageResult expected = gdi::LoadPictureFile(golden);
    ASSERT_TRUE(expected.image) << expected.error << " (scripts/regen-golden.sh makes it)";
    const gdi::Image& e = *expected.image;
    ASSERT_EQ(actual.width, e.width) << name;
    ASSERT_EQ(actual.height, e.height) << name;
    gdi::Image diff = actual;
    int differing = 0, firstX = -1, firstY = -1;
    for (int32_t y = 0; y < e.height; ++y)
        for (int32_t x = 0; x < e.width; ++x) {
            uint32_t& d = diff.pixels[size_t(y) * size_t(e.width) + size_t(x)];
            if (actual.At(x, y) == e.At(x, y)) {
                d = 0xC0C0C0 | ((d >> 2) & 0x3F3F3F);
                continue;
            }
            if (differing++ == 0) firstX = x, firstY = y;
            d = 0xFF0000;
        }
    if (differing == 0) return;
    const std::filesystem::path out(TARN_GOLDEN_OUT);
    std::filesystem::create_directories(out);
    gdi::WritePngFile(actual, (out / (name + ".actual.png")).string());
    gdi::WritePngFile(diff, (out / (name + ".diff.png")).string());
    char first[128];
    std::snprintf(first, sizeof first, "first at (%d,%d): expected 0x%06X, actual 0x%06X", firstX, firstY,
                  e.At(firstX, firstY), actual.At(firstX, firstY));
    ADD_FAILURE() << name << ": " << differing << " pixels differ, " << first << "; see " << out.string();
}

} // namespace support
