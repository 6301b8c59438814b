#pragma once
// The Tools window's rules, with no platform calls: the colour palette's columns, the
// section icons and the stacking of the sections.
#include "platform/gdi/Picture.h"

#include <cstdint>
#include <span>
#include <vector>

namespace tools {

// The palette's colours (0xBBGGRR), one per column from black through red, yellow,
// green, cyan, blue and magenta; white ends it and is left out. At most `columns` of them.
[[nodiscard]] std::vector<int32_t> PaletteColumns(int32_t columns);

inline constexpr int32_t kIconSize = 9;
// A section title's icon: a minus in a box when open, a plus when closed.
[[nodiscard]] gdi::Image SectionIcon(bool open);

struct Section {
    float top = 0;
    float height = 0;
};

// The tops of sections 1 ... n-1 so that each starts where the one above ends; section 0
// keeps its top. Returns the bottom of the last.
float StackSections(std::span<Section> sections);

} // namespace tools
