// The press and release decisions of the pointer gestures, row by row of their
// transition table.
#include "edit/GestureRules.h"

#include <gtest/gtest.h>

namespace rgn {
namespace {

// Sets just the mode and the target; the other fields keep the defaults of GestureState. The press
// table needs no more than that, while the release table fills in RubberRegion and BoxDragged
// itself afterwards.
GestureState State(MouseMode mode, int32_t target) {
    GestureState state;
    state.MouseMode = mode;
    state.MouseTarget = target;
    return state;
}

// PlanLeftPress is compared as a whole plan: the step to run plus the mode and target that follow
// it. A target at or below kNoTarget decides first, so Grip with kNoTarget ends the find modes
// although something is selected. After that the mode decides, with one more condition for some
// modes: a guide line is lifted only in edit mode, and a grip is taken only with a selection.
TEST(GestureRules, ALeftPressStartsOrEndsTheGestureItFinds) {
    struct Row {
        const char* what;
        MouseMode mode;
        // What the number means depends on the mode. For NewPoint it tells whether the marker is
        // shown: 1 adds a point and clears the target, 0 ends the add mode and leaves the target
        // at 0.
        int32_t target;
        bool editMode, hasSelection;
        PressPlan plan;
    };
    // Shared by the rows where the press finds nothing to take. It resets both mode and target, so
    // a leftover such as ElementDrag with target 0 does not live on into the new press.
    const PressPlan endFindModes{PressStep::EndFindModes, MouseMode::Idle, kNoTarget};
    const Row rows[] = {
        {"over nothing", MouseMode::Idle, kNoTarget, true, true, endFindModes},
        {"no target outweighs the mode", MouseMode::Grip, kNoTarget, true, true, endFindModes},
        {"below no target", MouseMode::NewPoint, -5, true, true, endFindModes},
        {"on a guide line",
         MouseMode::GuideLine,
         2,
         true,
         true,
         {PressStep::LiftGuideLine, MouseMode::GuideLine, 2}},
        {"on a guide line out of edit mode", MouseMode::GuideLine, 2, false, true, endFindModes},
        {"on a grip", MouseMode::Grip, 3, true, true, {PressStep::TakeDragBox, MouseMode::Grip, 3}},
        {"on a grip with nothing selected",
         MouseMode::Grip,
         3,
         true,
         false,
         {PressStep::DropGrip, MouseMode::Idle, kNoTarget}},
        {"with the marker shown",
         MouseMode::NewPoint,
         1,
         true,
         true,
         {PressStep::AddPoint, MouseMode::NewPoint, kNoTarget}},
        {"after the marker went",
         MouseMode::NewPoint,
         0,
         true,
         true,
         {PressStep::EndAddMode, MouseMode::NewPoint, 0}},
        {"on a point to remove",
         MouseMode::RemovePoint,
         4,
         true,
         true,
         {PressStep::RemovePoint, MouseMode::RemovePoint, 4}},
        {"idle with target 0", MouseMode::Idle, 0, true, true, endFindModes},
        {"after an element drag", MouseMode::ElementDrag, 0, true, true, endFindModes},
    };
    for (const Row& row : rows)
        EXPECT_EQ(PlanLeftPress(State(row.mode, row.target), row.editMode, row.hasSelection), row.plan)
            << row.what;
}

// The release must tell a real drag from a mere click on a grip, and the evidence depends on the
// kind of grip. With a selection box BoxDragged counts, without one a nonzero RubberRegion does.
// So rubber 7 with boxDragged false stores a point when selectionBox is false, but drops the grip
// when it is true.
TEST(GestureRules, AReleaseStoresWhatTheGestureDragged) {
    struct Row {
        const char* what;
        MouseMode mode;
        int32_t target;
        // Only zero or nonzero matters to the plan, so 7 stands for an outline without a real
        // region behind it.
        HRGN rubber;
        bool boxDragged, hasSelection, selectionBox;
        ReleasePlan plan;
    };
    // Expected where a grip was held but nothing can be stored: no drag, the other kind of drag,
    // or no selection.
    const ReleasePlan dropGrip{ReleaseStep::DropGrip, MouseMode::Idle, kNoTarget, false};
    const Row rows[] = {
        {"a guide line",
         MouseMode::GuideLine,
         2,
         0,
         false,
         true,
         true,
         {ReleaseStep::StoreGuideLine, MouseMode::Idle, kNoTarget, true}},
        {"a dragged box grip",
         MouseMode::Grip,
         3,
         0,
         true,
         true,
         true,
         {ReleaseStep::StoreBox, MouseMode::Idle, kNoTarget, false}},
        {"a box grip not dragged", MouseMode::Grip, 3, 0, false, true, true, dropGrip},
        {"an outline is no box drag", MouseMode::Grip, 3, 7, false, true, true, dropGrip},
        {"a dragged point grip",
         MouseMode::Grip,
         3,
         7,
         false,
         true,
         false,
         {ReleaseStep::StorePoint, MouseMode::Idle, kNoTarget, false}},
        {"a point grip not dragged", MouseMode::Grip, 3, 0, false, true, false, dropGrip},
        {"a box drag is no point drag", MouseMode::Grip, 3, 0, true, true, false, dropGrip},
        {"a grip with nothing selected", MouseMode::Grip, 3, 7, true, false, false, dropGrip},
        {"an element drag",
         MouseMode::ElementDrag,
         kNoTarget,
         0,
         false,
         true,
         true,
         {ReleaseStep::EndElementDrag, MouseMode::Idle, kNoTarget, false}},
        {"after a point was added",
         MouseMode::NewPoint,
         kNoTarget,
         0,
         false,
         true,
         false,
         {ReleaseStep::StorePointEdit, MouseMode::Idle, kNoTarget, true}},
        {"after a point was removed",
         MouseMode::RemovePoint,
         kNoTarget,
         0,
         false,
         true,
         false,
         {ReleaseStep::StorePointEdit, MouseMode::Idle, kNoTarget, true}},
        {"after a removal failed",
         MouseMode::RemovePoint,
         4,
         0,
         false,
         true,
         false,
         {ReleaseStep::EndPointEdit, MouseMode::Idle, kNoTarget, true}},
        {"a click",
         MouseMode::Idle,
         kNoTarget,
         0,
         false,
         true,
         true,
         {ReleaseStep::None, MouseMode::Idle, kNoTarget, true}},
        {"a click after the marker went",
         MouseMode::Idle,
         0,
         0,
         false,
         false,
         true,
         {ReleaseStep::None, MouseMode::Idle, 0, true}},
    };
    // The target also carries the outcome of a point edit to the release. RemovePoint with
    // kNoTarget stores the edit, while RemovePoint still holding 4 means the removal failed, and
    // the edit ends without being stored.
    for (const Row& row : rows) {
        GestureState state = State(row.mode, row.target);
        state.RubberRegion = row.rubber;
        state.BoxDragged = row.boxDragged;
        EXPECT_EQ(PlanRelease(state, row.hasSelection, row.selectionBox), row.plan) << row.what;
    }
}

} // namespace
} // namespace rgn
