/*
 * Maps the mouse mode and target, with a few flags from the caller, to one press or release step;
 * neither function changes the state. The two are linked through the target: a press that adds or
 * removes a point leaves kNoTarget behind, and the release reads that to tell whether there is an
 * edit to store.
 */
#include "edit/GestureRules.h"

namespace rgn {

PressPlan PlanLeftPress(const GestureState& state, bool editMode, bool hasSelection) {
    const int32_t target = state.MouseTarget;
    // Target 0 passes this test on purpose: under NewPoint it means the marker is gone, and that
    // press still has to end the add mode.
    if (target <= kNoTarget) return {};
    switch (state.MouseMode) {
    case MouseMode::GuideLine:
        if (editMode) return {PressStep::LiftGuideLine, MouseMode::GuideLine, target};
        break;
    case MouseMode::NewPoint:
        if (target == 1) return {PressStep::AddPoint, MouseMode::NewPoint, kNoTarget};
        return {PressStep::EndAddMode, MouseMode::NewPoint, target};
    case MouseMode::RemovePoint:
        return {PressStep::RemovePoint, MouseMode::RemovePoint, target};
    case MouseMode::Grip:
        if (hasSelection) return {PressStep::TakeDragBox, MouseMode::Grip, target};
        return {PressStep::DropGrip, MouseMode::Idle, kNoTarget};
    case MouseMode::Idle:
    case MouseMode::ElementDrag:
        break;
    }
    return {};
}

ReleasePlan PlanRelease(const GestureState& state, bool hasSelection, bool selectionBox) {
    switch (state.MouseMode) {
    // A dragged line or element is stored once: the gesture is over, and the release of
    // another button held with it is a release of nothing.
    case MouseMode::GuideLine:
        return {ReleaseStep::StoreGuideLine, MouseMode::Idle, kNoTarget, true};
    case MouseMode::Grip: {
        // The evidence of a drag differs by grip kind: a drawn step for a box, an existing outline
        // region for a point. A grip released without it is dropped, so the element keeps its
        // shape.
        const bool dragged = selectionBox ? state.BoxDragged : state.RubberRegion != 0;
        if (!hasSelection || !dragged) return {ReleaseStep::DropGrip, MouseMode::Idle, kNoTarget, false};
        return {selectionBox ? ReleaseStep::StoreBox : ReleaseStep::StorePoint, MouseMode::Idle, kNoTarget,
                false};
    }
    case MouseMode::ElementDrag:
        return {ReleaseStep::EndElementDrag, MouseMode::Idle, kNoTarget, false};
    case MouseMode::NewPoint:
    case MouseMode::RemovePoint: {
        const bool pointChanged = state.MouseTarget == kNoTarget;
        return {pointChanged ? ReleaseStep::StorePointEdit : ReleaseStep::EndPointEdit, MouseMode::Idle,
                kNoTarget, true};
    }
    case MouseMode::Idle:
        break;
    }
    // The mode and target go back as they came, so what the pointer hovers over survives the
    // release.
    return {ReleaseStep::None, state.MouseMode, state.MouseTarget, true};
}

} // namespace rgn
