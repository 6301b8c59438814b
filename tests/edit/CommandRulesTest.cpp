// The keyboard and menu commands' rules, and resizing by command.
#include "edit/CommandRules.h"

#include "edit/ResizeRules.h"
#include "platform/core/RuntimeError.h"
#include "tests/support/AutomationCalls.h"

#include <gtest/gtest.h>

namespace rgn {
namespace {

// The shift state is matched as a whole value, not bit by bit: 3, which is Shift with Ctrl, gets
// no block instead of falling into the Shift or the Ctrl one.
TEST(CommandRules, ShiftAloneChoosesTheBlock) {
    const std::pair<int16_t, KeyBlock> rows[] = {
        {0, KeyBlock::Plain}, {1, KeyBlock::Shift}, {2, KeyBlock::Ctrl},  {3, KeyBlock::None},
        {4, KeyBlock::None},  {5, KeyBlock::None},  {6, KeyBlock::None},  {-1, KeyBlock::None},
    };
    for (const auto& [shift, block] : rows)
        EXPECT_EQ(BlockOf(shift), block) << shift;
}

TEST(CommandRules, ArrowsStepTheSelectionAndMoveByOnePixelInTheirDirection) {
    struct Row {
        int16_t key;
        std::optional<eDirection> arrow;
        int32_t fromThree; // SteppedSelection(3, arrow)
        // The vertical step comes first and the horizontal second: Left is {0, -1} and Up is {-1,
        // 0}.
        MoveSteps move;
    };
    const Row rows[] = {
        {37, eLeft, 2, {0, -1}},
        {38, eUp, 2, {-1, 0}},
        {39, eRight, 4, {0, 1}},
        {40, eDown, 4, {1, 0}},
    };
    for (const Row& row : rows) {
        ASSERT_EQ(ArrowOf(row.key), row.arrow) << row.key;
        EXPECT_EQ(SteppedSelection(3, *row.arrow), row.fromThree) << row.key;
        EXPECT_EQ(MoveStepsOf(*row.arrow), row.move) << row.key;
    }
    // 36 and 41 sit directly outside the arrow codes 37 to 40, so they catch a range that is one
    // too wide.
    for (int16_t other : {36, 41, 46, 16, 0})
        EXPECT_EQ(ArrowOf(other), std::nullopt) << other;
    // From no selection Up asks for -1, out of range; Down for 1.
    EXPECT_EQ(SteppedSelection(0, eUp), -1);
    EXPECT_EQ(SteppedSelection(0, eDown), 1);
    // Stepping past the largest index wraps round to the smallest value and raises no error,
    // unlike ResizeCorner, which reports an overflow.
    EXPECT_EQ(SteppedSelection(INT32_MAX, eDown), INT32_MIN);
}

// The codes are those of the keys, which equal the upper-case letters: 67 is C, 86 is V.
TEST(CommandRules, CtrlLettersReachTheirMenuCommands) {
    const std::pair<int16_t, std::optional<MenuCommand>> rows[] = {
        {67, MenuCommand::Copy}, {86, MenuCommand::Paste}, {69, MenuCommand::EditMode},
        {83, MenuCommand::Save}, {68, std::nullopt},       {46, std::nullopt},
        {99, std::nullopt}, // a lower-case c is no key code
    };
    for (const auto& [key, command] : rows)
        EXPECT_EQ(CtrlShortcutOf(key), command) << key;
    // The history's letters reach no menu command, and the menu's letters no history command.
    const std::pair<int16_t, std::optional<HistoryCommand>> history[] = {
        {90, HistoryCommand::Undo}, {89, HistoryCommand::Redo}, {67, std::nullopt},
        {86, std::nullopt},         {122, std::nullopt},
    };
    for (const auto& [key, command] : history) {
        EXPECT_EQ(CtrlHistoryKeyOf(key), command) << key;
        // A key known to both tables would make the outcome depend on which one is asked first, so
        // each history key must be unknown to CtrlShortcutOf.
        if (command) {
            EXPECT_EQ(CtrlShortcutOf(key), std::nullopt) << key;
        }
    }
}

// Menu indexes count from 1, and an index outside 1 to 4 gives plgNothing, not an error. The
// caption's number is the argument plus one.
TEST(CommandRules, AddEntriesMakeTheirKindAndNumberTheCaption) {
    const std::pair<int16_t, PLG_TYPE> kinds[] = {
        {1, plgNormal}, {2, plgElliptic}, {3, plgRectangle}, {4, plgRoundRectangle},
        {0, plgNothing}, {5, plgNothing}, {-1, plgNothing},
    };
    for (const auto& [index, kind] : kinds)
        EXPECT_EQ(MenuIndexToType(index), kind) << index;
    EXPECT_EQ(NewElementCaption(0), u"Element 1");
    EXPECT_EQ(NewElementCaption(3), u"Element 4");
    // The sum must be formed in more than 32 bits: INT32_MAX plus one has to read 2147483648 and
    // not turn negative.
    EXPECT_EQ(NewElementCaption(INT32_MAX), u"Element 2147483648");
}

// The left top corner stays put whatever the direction. Without just, the step is added to or
// taken from the side: Left by 3 moves the right side from 50 to 47. With just, the step is the
// new width or height itself: Down with 40 puts the bottom at 20 + 40 = 60, and Left and Right
// then give the same corner. The second number in the result matches the arrow's key code, 37 to
// 40.
TEST(ResizeRules, OnlyTheRightOrBottomSideMovesByTheTable) {
    struct Row {
        // A plain integer and not eDirection, so that the rows can pass 4 and -1, which name no
        // direction and must give no result.
        int32_t direction;
        int16_t step;
        bool just;
        std::optional<ResizeStep> result;
    };
    // The box (10, 20)-(50, 40).
    const Row rows[] = {
        {eLeft, 3, false, ResizeStep{{47, 40}, 37}},
        {eUp, 3, false, ResizeStep{{50, 37}, 38}},
        {eRight, 3, false, ResizeStep{{53, 40}, 39}},
        {eDown, 3, false, ResizeStep{{50, 43}, 40}},
        {eLeft, 40, true, ResizeStep{{50, 40}, 37}},
        {eUp, 5, true, ResizeStep{{50, 25}, 38}},
        {eRight, 40, true, ResizeStep{{50, 40}, 39}},
        {eRight, 15, true, ResizeStep{{25, 40}, 39}},
        {eDown, 40, true, ResizeStep{{50, 60}, 40}},
        // Past the left side: nothing checks for a proper box.
        {eLeft, 45, false, ResizeStep{{5, 40}, 37}},
        {eRight, -3, false, ResizeStep{{47, 40}, 39}},
        {4, 3, false, std::nullopt},
        {-1, 3, true, std::nullopt},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ResizeCorner({10, 20}, {50, 40}, row.step, row.direction, row.just), row.result)
            << row.direction << " by " << row.step << " just " << row.just;
    // 2147483640 + 10 is three past the largest 32-bit value, so the call must raise the overflow
    // error and not return a wrapped corner.
    const auto past32Bits = [] { return ResizeCorner({0, 0}, {2147483640, 0}, 10, eRight, false); };
    EXPECT_EQ(support::ErrorOf(past32Bits), core::kErrOverflow);
}

TEST(ResizeRules, TheMapSideIsThePictureSideOverTheZoomRoundedHalfToEven) {
    struct Row {
        int32_t side;
        double zoom;
        int32_t mapSide;
    };
    // The halves show the rounding: 301 / 2 = 150.5 goes down to 150, while 303 / 2 = 151.5 goes
    // up to 152. Rounding halves up would give 151 for the first.
    const Row rows[] = {{300, 2, 150}, {301, 2, 150}, {303, 2, 152}, {0, 3, 0}, {100, 0.5, 200}, {7, 3, 2}};
    for (const Row& row : rows)
        EXPECT_EQ(ActiveSide(row.side, row.zoom), row.mapSide) << row.side << " / " << row.zoom;
    // A zoom of zero must raise the division error; a bare floating-point division would give
    // infinity instead.
    EXPECT_EQ(support::ErrorOf([] { return ActiveSide(300, 0); }), core::kErrDivisionByZero);
}

} // namespace
} // namespace rgn
