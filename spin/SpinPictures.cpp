#include "spin/SpinPictures.h"

namespace spin {

namespace {

struct Palette {
    uint32_t face;
    uint32_t arrow;
};

constexpr Palette kNormal{0xE4E4E4, 0x303030};
constexpr Palette kHover{0xCCE4F7, 0x10589C};

// The arrow's rows, tip first: 1, 3, 5 and 7 pixels wide around the middle column.
constexpr int32_t kArrowRows = 4;

} // namespace

gdi::Image ButtonPicture(SpinButton button, bool hover) {
    const Palette colours = hover ? kHover : kNormal;
    gdi::Image image{kButtonPictureWidth, kButtonPictureHeight,
                     std::vector<uint32_t>(size_t(kButtonPictureWidth * kButtonPictureHeight), colours.face)};
    const int32_t middle = kButtonPictureWidth / 2;
    // Both arrows sit one row off the centre, towards the other button.
    const int32_t tipRow = button == SpinButton::Up ? 2 : kButtonPictureHeight - 3;
    const int32_t towardsBase = button == SpinButton::Up ? 1 : -1;
    for (int32_t row = 0; row < kArrowRows; ++row) {
        const int32_t y = tipRow + row * towardsBase;
        for (int32_t x = middle - row; x <= middle + row; ++x)
            image.pixels[size_t(y * kButtonPictureWidth + x)] = colours.arrow;
    }
    return image;
}

} // namespace spin
