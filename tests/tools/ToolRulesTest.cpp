/*
 * Checks the Tools window's calculations without opening a window: the palette's colours, the
 * stacking of sections and the icons for open and closed. Colours have red in the low byte, so
 * 0x0000FF is red.
 */
#include "tools/ToolRules.h"

#include <gtest/gtest.h>

namespace {

TEST(Palette, RunsFromBlackThroughTheHuesAndStopsBeforeWhite) {
    const std::vector<int32_t> all = tools::PaletteColumns(1000);
    ASSERT_EQ(all.size(), 360u);
    struct Case {
        size_t column;
        int32_t colour;
    };
    // Each column adds 5 to a channel: column 51 has red at 51 * 5 = 255, column 52 starts green
    // at 5. The last column has green at 250, one step short of white.
    for (const Case& c : {Case{0, 0x000000}, Case{1, 0x000005}, Case{51, 0x0000FF}, Case{52, 0x0005FF},
                          Case{102, 0x00FFFF}, Case{359, 0xFFFAFF}}) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(all[c.column], c.colour);
    }
    // The hues in order: red, yellow, green, cyan, blue, magenta.
    for (int32_t hue : {0x0000FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF0000, 0xFF00FF})
        EXPECT_NE(std::find(all.begin(), all.end(), hue), all.end()) << std::hex << hue;
}

TEST(Palette, ANarrowBoxTakesOnlyTheColumnsItHolds) {
    const std::vector<int32_t> narrow = tools::PaletteColumns(100);
    EXPECT_EQ(narrow.size(), 100u);
    const std::vector<int32_t> all = tools::PaletteColumns(1000);
    EXPECT_EQ(narrow, std::vector<int32_t>(all.begin(), all.begin() + 100));
}

// Old tops after the first are ignored: 870 + 195 = 1065, then 1065 + 915 = 1980. The third
// section has height 0, so the fourth starts at 1980 too.
TEST(Sections, FollowEachOtherAndTheFirstKeepsItsTop) {
    std::vector<tools::Section> sections{{870, 195}, {1500, 915}, {2460, 0}, {3450, 1635}, {5130, 1065}};
    EXPECT_FLOAT_EQ(tools::StackSections(sections), 870 + 195 + 915 + 0 + 1635 + 1065);
    EXPECT_FLOAT_EQ(sections[0].top, 870);
    EXPECT_FLOAT_EQ(sections[1].top, 1065);
    EXPECT_FLOAT_EQ(sections[2].top, 1980);
    EXPECT_FLOAT_EQ(sections[3].top, 1980);
    EXPECT_FLOAT_EQ(sections[4].top, 3615);
}

TEST(SectionIcons, OpenShowsAMinusClosedAPlus) {
    const gdi::Image open = tools::SectionIcon(true);
    const gdi::Image closed = tools::SectionIcon(false);
    ASSERT_EQ(open.width, tools::kIconSize);
    EXPECT_EQ(open.At(4, 4), closed.At(4, 4));
    EXPECT_NE(open.At(4, 2), closed.At(4, 2)); // the plus's upright
    EXPECT_EQ(open.At(2, 4), open.At(0, 0));   // ink: the bar and the box
}

} // namespace
