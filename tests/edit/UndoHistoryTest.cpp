// The undo stacks with a stand-in step: a list of edit numbers, so merges and order show.
#include "edit/UndoHistory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rgn {
namespace {

// Absorb appends the later numbers, so a merged step lists its edits oldest first, while separate
// steps come back from UndoAll newest first.
struct Edits {
    std::vector<int> numbers;
    void Absorb(Edits&& later) { numbers.insert(numbers.end(), later.numbers.begin(), later.numbers.end()); }
};

// Undoes everything there is, giving each step's numbers in the order undone.
std::vector<std::vector<int>> UndoAll(UndoHistory<Edits>& history) {
    std::vector<std::vector<int>> undone;
    // A null NextUndo ends the loop. The numbers are copied before Undone, which takes the step
    // off the undo side and leaves it to be redone.
    while (const Edits* step = history.NextUndo()) {
        undone.push_back(step->numbers);
        history.Undone();
    }
    return undone;
}

using Steps = std::vector<std::vector<int>>;

TEST(UndoHistory, TheLimitKeepsTheNewestStepsAndZeroKeepsNone) {
    struct Row {
        int32_t limit;
        Steps undone; // after recording edits 1 ... 4
    };
    // With a limit of 3, the fourth edit pushes out edit 1; a limit above the number of edits
    // drops nothing.
    const Row rows[] = {
        {0, {}},
        {1, {{4}}},
        {3, {{4}, {3}, {2}}},
        {100, {{4}, {3}, {2}, {1}}},
    };
    for (const Row& row : rows) {
        UndoHistory<Edits> history;
        history.SetLimit(row.limit);
        for (int edit = 1; edit <= 4; ++edit)
            history.Record({{edit}});
        EXPECT_EQ(history.CanUndo(), !row.undone.empty()) << row.limit;
        EXPECT_EQ(UndoAll(history), row.undone) << row.limit;
        // Checked for limit 0 alone, since with the other limits UndoAll has just left steps to
        // redo.
        EXPECT_FALSE(history.CanRedo() && row.limit == 0) << "history off keeps nothing to redo";
    }
}

TEST(UndoHistory, LoweringTheLimitKeepsTheNewestUndoStepsFirst) {
    UndoHistory<Edits> history;
    for (int edit = 1; edit <= 5; ++edit)
        history.Record({{edit}});
    history.Undone(); // 5 and 4 to redo
    history.Undone();
    // At this point 1, 2 and 3 can be undone, 4 and 5 redone. A limit of 2 is filled by 3 and 2,
    // so step 1 goes as well as both redo steps.
    history.SetLimit(2);
    EXPECT_FALSE(history.CanRedo()) << "undo and redo steps together stay within the limit";
    EXPECT_EQ(UndoAll(history), (Steps{{3}, {2}}));
    // UndoAll moved both steps to the redo side; two redos bring them back, 2 and then 3, so the
    // limit of 1 below has undo steps to trim and keeps 3.
    history.Redone();
    history.Redone();
    EXPECT_FALSE(history.CanRedo());
    history.SetLimit(1);
    EXPECT_EQ(UndoAll(history), (Steps{{3}}));
}

TEST(UndoHistory, ANewStepClearsRedoAndRedoGoesBackInOrder) {
    UndoHistory<Edits> history;
    history.Record({{1}});
    history.Record({{2}});
    history.Undone();
    history.Undone();
    // Redo starts with the step undone last, so 1 returns first and 2 is next. Recording 3 then
    // discards 2 and leaves 1 and 3.
    history.Redone();
    EXPECT_EQ(history.NextRedo()->numbers, std::vector<int>{2});
    history.Record({{3}});
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(UndoAll(history), (Steps{{3}, {1}}));
}

TEST(UndoHistory, OnlyTheSameKeyRightAfterItselfMerges) {
    // Only the addresses of these two matter: they stand for the edited elements in the keys, and
    // their values are never read.
    int a = 0, b = 0;
    const MergeKey moveA{1, &a}, moveB{1, &b}, resizeA{2, &a};
    struct Row {
        const char* name;
        std::vector<std::optional<MergeKey>> keys; // edit i + 1 carries keys[i]
        bool undoBeforeLast;                      // an undo and redo before the last edit
        Steps undone;
    };
    const Row rows[] = {
        {"a run", {moveA, moveA, moveA}, false, {{1, 2, 3}}},
        {"other element", {moveA, moveB, moveA}, false, {{3}, {2}, {1}}},
        {"other kind", {moveA, resizeA, resizeA}, false, {{2, 3}, {1}}},
        {"no key between", {moveA, std::nullopt, moveA}, false, {{3}, {2}, {1}}},
        {"keyless never merge", {std::nullopt, std::nullopt}, false, {{2}, {1}}},
        {"an undo ends the run", {moveA, moveA}, true, {{2}, {1}}},
    };
    for (const Row& row : rows) {
        UndoHistory<Edits> history;
        for (size_t i = 0; i < row.keys.size(); ++i) {
            // The undo and redo leave the same steps in place but end the run, so the last edit
            // starts a step of its own despite its equal key.
            if (row.undoBeforeLast && i + 1 == row.keys.size()) {
                history.Undone();
                history.Redone();
            }
            history.Record({{int(i) + 1}}, row.keys[i]);
        }
        EXPECT_EQ(UndoAll(history), row.undone) << row.name;
    }
}

TEST(UndoHistory, ClearForgetsBothWaysAndEndsARun) {
    int a = 0;
    UndoHistory<Edits> history;
    history.Record({{1}}, MergeKey{1, &a});
    history.Record({{2}});
    // Leaves one step on each side, so Clear has both an undo and a redo to forget.
    history.Undone();
    history.Clear();
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
    // Edit 3 carries the key of the forgotten edit 1 and starts a fresh step; edit 4 follows
    // directly with the same key and joins it.
    history.Record({{3}}, MergeKey{1, &a});
    history.Record({{4}}, MergeKey{1, &a});
    EXPECT_EQ(UndoAll(history), (Steps{{3, 4}}));
}

} // namespace
} // namespace rgn
