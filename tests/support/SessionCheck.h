#pragma once
// The end-to-end tests' common check: a session program run on the headless screen and
// then on a real display (SDL under Xvfb, input by xdotool) prints the expected log both
// times and leaves the same pixels on both screens. The pictures stay in dir.
#include "platform/gdi/Picture.h"
#include "tests/support/Session.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace support {

// A picture a session wrote; empty, and a failure, when it cannot be read.
inline gdi::Image SessionPicture(const std::string& path) {
    gdi::ImageResult loaded = gdi::LoadPictureFile(path);
    EXPECT_TRUE(loaded.image) << path << ": " << loaded.error;
    return loaded.image ? *loaded.image : gdi::Image{};
}

inline bool SamePixels(const gdi::Image& a, const gdi::Image& b) {
    return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

inline void ExpectBothScreensAgree(const std::string& session, const std::string& dir,
                                   const std::string& headlessLog) {
    std::system(("mkdir -p '" + dir + "'").c_str());
    const CommandOutput headless = RunCommand("'" + session + "' --headless '" + dir + "/headless.png'");
    ASSERT_EQ(headless.status, 0) << headless.output;
    EXPECT_EQ(headless.output, headlessLog);
    const CommandOutput real =
        RunCommand("xvfb-run -a -s '-screen 0 1024x768x24' '" + session + "' --xdotool '" + dir + "/x.png'");
    ASSERT_EQ(real.status, 0) << real.output;
    EXPECT_EQ(real.output, headless.output);

    const gdi::ImageResult expected = gdi::LoadPictureFile(dir + "/headless.png");
    const gdi::ImageResult actual = gdi::LoadPictureFile(dir + "/x.png");
    ASSERT_TRUE(expected.image) << expected.error;
    ASSERT_TRUE(actual.image) << actual.error;
    ASSERT_EQ(actual.image->width, expected.image->width);
    ASSERT_EQ(actual.image->height, expected.image->height);
    EXPECT_TRUE(actual.image->pixels == expected.image->pixels) << "see " << dir;
}

} // namespace support
