#pragma once
// What a left press and a release do, decided from the gesture state alone. A plan names
// the step the control takes and the mode and target it leaves behind; the step itself
// (drawing, changing the element, raising events) is the control's.
#include "edit/GestureState.h"

#include <cstdint>

namespace rgn {

enum class PressStep {
    EndFindModes,  // FindDotForAdd and FindDotForRemove cleared
    LiftGuideLine, // the line comes off the surface; the window stays inverting until the release
    AddPoint,      // AddDot at LastPoint and the selection redrawn, then as EndAddMode
    EndAddMode,    // LastPoint (0, 0), FindDotForAdd cleared
    RemovePoint,   // RemoveDot of point target - 1; the target becomes kNoTarget when it succeeds
    TakeDragBox,   // DragBox = the selected element's view box; the drag starts with the next move
    DropGrip,      // a grip with nothing selected is refused
};

struct PressPlan {
    PressStep step = PressStep::EndFindModes;
    rgn::MouseMode mode = rgn::MouseMode::Idle;
    int32_t target = kNoTarget;
    friend bool operator==(const PressPlan&, const PressPlan&) = default;
};

[[nodiscard]] PressPlan PlanLeftPress(const GestureState& state, bool editMode, bool hasSelection);

enum class ReleaseStep {
    None,           // nothing besides MouseUp and the click's selection
    StoreGuideLine, // the dragged line lands on its map position and goes back on the surface
    DropGrip,       // DragBox and LastPoint reset: the grip was not dragged or nothing is selected
    StoreBox,       // the element takes the dragged box
    StorePoint,     // the dragged point is stored and the outline region freed
    EndElementDrag, // EndDrag, then the element's shift is stored
    StorePointEdit, // the point the press added or removed reaches the picture; FindDotForRemove cleared
    EndPointEdit,   // FindDotForRemove cleared
};

struct ReleasePlan {
    ReleaseStep step = ReleaseStep::None;
    rgn::MouseMode mode = rgn::MouseMode::Idle;
    int32_t target = kNoTarget;
    bool mouseUp = false; // MouseUp is raised and a click selects the hover element
    friend bool operator==(const ReleasePlan&, const ReleasePlan&) = default;
};

// A release of any button but the right one, which does nothing at all.
[[nodiscard]] ReleasePlan PlanRelease(const GestureState& state, bool hasSelection, bool selectionBox);

} // namespace rgn
