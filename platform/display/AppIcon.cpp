/*
 * Paints the icon from a character map, one letter per pixel, by translating each letter to a
 * 0xAARRGGBB value in a flat array returned by value.
 */
#include "platform/display/AppIcon.h"

#include <cstddef>

namespace display {

// Each row string must hold kAppIconSize characters, because the loops index them without checking
// the length.
std::array<uint32_t, kAppIconSize * kAppIconSize> AppIconPixels() {
    // s sky, w snow, r rock, g slope, b lake, l the lake's light; blank is clear.
    static const char* const kRows[kAppIconSize] = {
        "   ssssssssss   ", "  sssssswsssss  ", " ssssssswwsssss ", "sssssssrrwssssss",
        "ssssssrrrrwsssss", "sssssrrrrrrrssss", "ssssrrrgrrrrrsss", "sssrrggggrrrrrss",
        "ssgggggggggrrrgs", "sgggbbbbbbbggggs", "ggbbbllbbbbbbggg", "gbbbbbbbllbbbbgg",
        "ggbbbbbbbbbbbggg", " gggbbbbbbbggggg", "  ggggggggggggg ", "   gggggggggg   "};
    std::array<uint32_t, kAppIconSize * kAppIconSize> pixels{};
    for (int y = 0; y < kAppIconSize; ++y)
        for (int x = 0; x < kAppIconSize; ++x) {
            // Zero has alpha 0, so a blank, or a letter without a case below, comes out fully
            // transparent.
            uint32_t colour = 0;
            switch (kRows[y][x]) {
            case 's':
                colour = 0xFF9CC8EC;
                break;
            case 'w':
                colour = 0xFFFFFFFF;
                break;
            case 'r':
                colour = 0xFF8A8478;
                break;
            case 'g':
                colour = 0xFF3C8C3C;
                break;
            case 'b':
                colour = 0xFF1E5AA8;
                break;
            case 'l':
                colour = 0xFF78AAE6;
                break;
            default:
                break;
            }
            // Row-major index: the 'w' at x = 8, y = 2 lands at 2 * 16 + 8 = 40.
            pixels[std::size_t(y * kAppIconSize + x)] = colour;
        }
    return pixels;
}

} // namespace display
