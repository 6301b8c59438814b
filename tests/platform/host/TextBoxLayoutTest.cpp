#include "platform/host/TextBoxLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(TextBoxLayout, TextStartsWhereItsAlignmentPutsItUntilItNoLongerFits) {
    using enum host::TextAlign;
    struct Case {
        int32_t textWidth, view;
        host::TextAlign alignment;
        int32_t scroll, start;
    } cases[] = {
        {30, 100, Left, 0, 0},      {30, 100, Right, 0, 69},   // the caret's pixel at 99
        {30, 100, Centre, 0, 35},   {31, 100, Centre, 0, 34},  // odd room: the extra pixel right
        {99, 100, Centre, 0, 0},    {100, 100, Centre, 7, -7}, // no room for the caret: scrolled
        {250, 100, Right, 40, -40},
    };
    for (const Case& c : cases)
        EXPECT_EQ(host::TextStart(c.textWidth, c.view, c.alignment, c.scroll), c.start)
            << c.textWidth << " in " << c.view << ", alignment " << int(c.alignment);
}

TEST(TextBoxLayout, ScrollMovesAsLittleAsShowsTheCaret) {
    struct Case {
        int32_t caretX, textWidth, view, scroll, expected;
    } cases[] = {
        {50, 80, 100, 30, 0},    // fits: never scrolled
        {150, 300, 100, 0, 51},  // right of the view: the caret's column becomes the last one
        {120, 300, 100, 60, 60}, // in view: stays
        {20, 300, 100, 60, 20},  // left of the view: the caret's column becomes the first one
        {300, 300, 100, 0, 201}, // at the end
        {0, 300, 100, 500, 0},   // a scroll past the end is brought back
    };
    for (const Case& c : cases)
        EXPECT_EQ(host::ScrollToShow(c.caretX, c.textWidth, c.view, c.scroll), c.expected)
            << "caret " << c.caretX << ", scroll " << c.scroll;
}

TEST(TextBoxLayout, ClicksGoToTheNearestBoundary) {
    const int32_t widths[] = {6, 6, 10};
    const std::vector<int32_t> prefix = host::PrefixWidths(widths);
    EXPECT_EQ(prefix, (std::vector<int32_t>{0, 6, 12, 22}));
    const std::pair<int32_t, int32_t> clicks[] = {{-5, 0}, {0, 0},  {2, 0},  {3, 1}, {8, 1},
                                                  {16, 2}, {17, 3}, {22, 3}, {90, 3}};
    for (auto [x, boundary] : clicks)
        EXPECT_EQ(host::BoundaryAt(prefix, x), boundary) << "x " << x;
    EXPECT_EQ(host::BoundaryAt(host::PrefixWidths({}), 10), 0);
}

} // namespace
