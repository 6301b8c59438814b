/*
 * Computes the palette colours, the section icons and the section positions from plain values, so
 * each function depends on its arguments alone.
 */
#include "tools/ToolRules.h"

namespace tools {

std::vector<int32_t> PaletteColumns(int32_t columns) {
    std::vector<int32_t> colours;
    int32_t r = 0, g = 0, b = 0;
    // Each channel moves in steps of 5 and reaching an end hands over to the next. Red fills at
    // column 51, yellow comes at 102, and white would be column 360, so at most 360 colours are
    // returned.
    int32_t dr = 5, dg = 0, db = 0;
    for (int32_t x = 0; x < columns; ++x) {
        const int32_t colour = r + 256 * g + 65536 * b;
        if (colour == 0xFFFFFF) break;
        colours.push_back(colour);
        r += dr;
        if (r >= 256) {
            r = 255, dr = 0, dg = 5;
        } else if (r < 0) {
            r = 0, db = 5, dr = 0;
        }
        g += dg;
        if (g >= 256) {
            g = 255, dr = -5, dg = 0;
        } else if (g < 0) {
            g = 0, dr = 5, dg = 0;
        }
        if (b + db < 256) {
            b += db;
        } else {
            b = 255, db = 0, dg = -5;
        }
    }
    return colours;
}

gdi::Image SectionIcon(bool open) {
    constexpr uint32_t kFace = 0xFFFFFF;
    constexpr uint32_t kInk = 0x404040;
    gdi::Image image{kIconSize, kIconSize, std::vector<uint32_t>(size_t(kIconSize * kIconSize), kFace)};
    auto put = [&](int32_t x, int32_t y) { image.pixels[size_t(y * kIconSize + x)] = kInk; };
    for (int32_t i = 0; i < kIconSize; ++i) {
        put(i, 0), put(i, kIconSize - 1), put(0, i), put(kIconSize - 1, i);
    }
    // With 9 pixels a side the middle is 4, and the strokes run from 2 to 6, clear of the border.
    const int32_t middle = kIconSize / 2;
    for (int32_t i = 2; i < kIconSize - 2; ++i) {
        put(i, middle);
        if (!open) put(middle, i);
    }
    return image;
}

float StackSections(std::span<Section> sections) {
    // Must run from top to bottom, since each top uses the one just computed. A section of height
    // 0 takes no room.
    for (size_t i = 1; i < sections.size(); ++i)
        sections[i].top = sections[i - 1].top + sections[i - 1].height;
    return sections.empty() ? 0 : sections.back().top + sections.back().height;
}

} // namespace tools
