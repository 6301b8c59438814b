/*
 * Checks the panel's arithmetic by itself, with no window or display: the space around the client,
 * the place beside the anchor, the close button, the sizing zones and the limits of the work area.
 * Most tests walk a table whose rows sit on both sides of a limit, and print the row's input when
 * one fails.
 */
#include "panel/PanelRules.h"

#include <gtest/gtest.h>

namespace {

using namespace panel;

TEST(PanelRules, ChromeAroundTheClient) {
    struct Case {
        int32_t borders;
        bool moveable;
        double caption;
        Chrome expected;
    };
    // Any border adds 3 pixels on each side, and a negative value counts as none. The caption adds
    // its height only when the panel is moveable, and style 2 puts one more pixel under it: 3 + 14
    // + 1 = 18. With 13.5 the sum 14.5 rounds to 14, which gives 17.
    const Case cases[] = {
        {0, false, 14, {0, 0}}, {0, true, 14, {0, 14}}, {-1, true, 6.4, {0, 6}},  {1, false, 14, {3, 3}},
        {1, true, 14, {3, 17}}, {2, true, 14, {3, 18}}, {2, true, 13.5, {3, 17}}, // 14.5 rounds to even
    };
    for (const Case& c : cases) {
        const Chrome chrome = ChromeOf(c.borders, c.moveable, c.caption);
        EXPECT_EQ(chrome.x0, c.expected.x0) << c.borders << " " << c.moveable << " " << c.caption;
        EXPECT_EQ(chrome.y0, c.expected.y0) << c.borders << " " << c.moveable << " " << c.caption;
        // x0 is used on the left, the right and the bottom, y0 at the top alone. With {3, 18} a
        // client of 100 by 50 needs 106 by 71, and ClientSizeFor must lead back to 100 by 50.
        const SIZE back = BackSizeFor(chrome, {100, 50});
        EXPECT_EQ(back.cx, 100 + 2 * chrome.x0);
        EXPECT_EQ(back.cy, 50 + chrome.x0 + chrome.y0);
        const SIZE client = ClientSizeFor(chrome, back);
        EXPECT_EQ(client.cx, 100);
        EXPECT_EQ(client.cy, 50);
    }
}

TEST(PanelRules, PlacedBelowTheAnchorWithinTheScreen) {
    const SIZE screen{1024, 768};
    struct Case {
        RECT anchor;
        POINT distance;
        SIZE panel;
        POINT expected;
    };
    // Below comes first: 730 + 60 = 790 passes 768, so the panel goes above, at 700 - 60 = 640. If
    // only the distance makes it too low, as in 700 + 40 + 60 = 800, it is pushed up to end at the
    // edge, at 708. With an anchor from 20 to 740 neither side has room, and it stays below
    // although it runs off the screen.
    const Case cases[] = {
        {{100, 100, 200, 130}, {0, 0}, {80, 60}, {100, 130}},
        {{100, 100, 200, 130}, {10, 5}, {80, 60}, {110, 135}},
        {{-50, -40, 10, -20}, {0, 0}, {80, 60}, {0, 0}},        // never above or left of 0
        {{1000, 100, 1020, 130}, {0, 0}, {80, 60}, {944, 130}}, // ends at the right edge
        {{100, 700, 200, 730}, {0, 0}, {80, 60}, {100, 640}},   // no room below: above
        {{100, 650, 200, 700}, {0, 40}, {80, 60}, {100, 708}},  // fits below without the distance
        {{100, 20, 200, 740}, {0, 0}, {80, 60}, {100, 740}},    // no room above either: stays
        {{0, 0, 0, 0}, {0, 0}, {80, 60}, {0, 0}},               // no anchor
    };
    for (const Case& c : cases) {
        const POINT at = PlaceBeside(c.anchor, c.distance, c.panel, screen);
        EXPECT_EQ(at.x, c.expected.x) << c.anchor.Left << "," << c.anchor.Top;
        EXPECT_EQ(at.y, c.expected.y) << c.anchor.Left << "," << c.anchor.Top;
    }
}

TEST(PanelRules, CloseButtonOfTheCaptionBar) {
    struct Case {
        double width, height; // twips
        RECT expected;
    };
    // At 15 twips to a pixel the first bar is 155 by 14. The button is 2 less than the bar's
    // height, 12, and ends one pixel before the right edge: 142 to 154.
    const Case cases[] = {
        {2325, 210, {142, 1, 154, 13}}, // 12 high: even
        {2325, 195, {143, 2, 154, 12}}, // 11 high: odd, moved down
        {2325, 95, {149, 0, 155, 6}},   // 4 high: one larger on every side
        {1500, 90, {94, 0, 100, 6}},    // 4 + 2 high
    };
    for (const Case& c : cases) {
        const RECT r = CloseButtonRect(c.width, c.height, 15);
        EXPECT_EQ(r.Left, c.expected.Left) << c.height;
        EXPECT_EQ(r.Top, c.expected.Top) << c.height;
        EXPECT_EQ(r.Right, c.expected.Right) << c.height;
        EXPECT_EQ(r.Bottom, c.expected.Bottom) << c.height;
    }
    // The right and bottom edges count as inside, so the corner 154, 13 is a hit, while 141 is one
    // pixel too far left.
    EXPECT_TRUE(InsideClose({142, 1, 154, 13}, 154, 13));
    EXPECT_FALSE(InsideClose({142, 1, 154, 13}, 141, 5));
}

// Zones run clockwise from 1 at the top left corner to 8 on the left edge, with 0 for the inside.
// The margin includes its limit: 90 and 1500 - 90 = 1410 are in it, 91 and 1409 are not. Opposite
// zones share a pointer, such as 8 for corners 1 and 5.
TEST(PanelRules, SizingZonesWithTheirPointers) {
    struct Case {
        double x, y;
        int16_t zone, pointer;
    };
    // A back area of 1500 x 900 twips; the margin is 90.
    const Case cases[] = {
        {0, 0, 1, 8},     {90, 90, 1, 8},    {91, 0, 2, 7},     {1409, 90, 2, 7}, {1410, 0, 3, 6},
        {1499, 91, 4, 9}, {1410, 809, 4, 9}, {1410, 810, 5, 8}, {91, 899, 6, 7},  {90, 810, 7, 6},
        {0, 91, 8, 9},    {750, 450, 0, 0},  {91, 91, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SizingZoneAt(c.x, c.y, 1500, 900), c.zone) << c.x << "," << c.y;
        EXPECT_EQ(ZonePointer(c.zone), c.pointer) << c.zone;
    }
}

// SizeBand moves just the edges that belong to the zone and may turn the band inside out: in zone
// 1 the top goes to 170, below the bottom at 150. NormalizeBand then swaps them. Zone 0 changes
// nothing.
TEST(PanelRules, TheBandFollowsTheZoneAndComesOutNormalized) {
    const RECT band{100, 100, 200, 150};
    const POINT cursor{120, 170};
    struct Case {
        int16_t zone;
        RECT expected;
    };
    const Case cases[] = {
        {1, {120, 170, 200, 150}}, {2, {100, 170, 200, 150}}, {3, {100, 170, 120, 150}},
        {4, {100, 100, 120, 150}}, {5, {100, 100, 120, 170}}, {6, {100, 100, 200, 170}},
        {7, {120, 100, 200, 170}}, {8, {120, 100, 200, 150}}, {0, {100, 100, 200, 150}},
    };
    for (const Case& c : cases) {
        const RECT sized = SizeBand(band, c.zone, cursor);
        EXPECT_EQ(sized, c.expected) << c.zone;
        const RECT normal = NormalizeBand(sized);
        EXPECT_LE(normal.Left, normal.Right) << c.zone;
        EXPECT_LE(normal.Top, normal.Bottom) << c.zone;
    }
}

// The size is measured from the top left corner, each direction by itself: 1024 - 900 leaves 124
// of the 200 asked for, while 600 + 100 still fits. In the second pair 740 - 700 leaves 40.
TEST(PanelRules, SizesEndAtTheWorkArea) {
    const RECT work{0, 0, 1024, 740};
    EXPECT_EQ(FitInWorkArea({900, 600, 950, 650}, {200, 100}, work).cx, 124);
    EXPECT_EQ(FitInWorkArea({900, 600, 950, 650}, {200, 100}, work).cy, 100);
    EXPECT_EQ(FitInWorkArea({900, 700, 950, 720}, {100, 100}, work).cx, 100);
    EXPECT_EQ(FitInWorkArea({900, 700, 950, 720}, {100, 100}, work).cy, 40);
}

// The word is found anywhere in the name and in either case, but just within the first 17
// characters. In the last name it begins at the 17th, so a single letter of it is seen.
TEST(PanelRules, FormClassNames) {
    EXPECT_TRUE(IsFormClass("TarnFormDC"));
    EXPECT_TRUE(IsFormClass("myform"));
    EXPECT_FALSE(IsFormClass("TarnMainWindow"));
    EXPECT_FALSE(IsFormClass("TarnPictureBox"));
    EXPECT_FALSE(IsFormClass("abcdefghijklmnopFORM")); // past the 17th character
}

} // namespace
