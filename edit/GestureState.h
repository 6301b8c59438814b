#pragma once
// What the pointer is over or dragging, kept across mouse notifications, under the field
// names the control's routines use; positions are view pixels unless a field says otherwise.
#include "platform/core/Geometry.h"
#include "platform/gdi/GdiTypes.h"

#include <cstdint>

namespace rgn {

enum class MouseMode : int32_t {
    Idle = 0,        // nothing a gesture can take
    GuideLine = 1,   // over or dragging a guide line
    Grip = 2,        // over or dragging a grip
    ElementDrag = 3, // dragging a whole element
    NewPoint = 4,    // the new-point marker may show on the selected element's edge
    RemovePoint = 5, // over a point grip while a point is to be removed
};

// MouseTarget when the pointer is over nothing a gesture can take.
constexpr int32_t kNoTarget = -1;

// The new-point marker: a disc of this radius, view pixels, about the pointer.
constexpr int32_t kDotMarkerRadius = 3;

struct GestureState {
    rgn::MouseMode MouseMode = rgn::MouseMode::Idle;
    // A guide line number or a grip number (both 1-based); with NewPoint 1 while the
    // marker shows and 0 once it is gone; kNoTarget for none.
    int32_t MouseTarget = 0;
    // Picture pixels during an element drag; (0, 0) when idle.
    POINTAPI LastPoint;
    // Not rounded; 0 after a release.
    float PanAnchorX = 0;
    float PanAnchorY = 0;
    // The outline of a point-grip drag, owned; 0 for none.
    HRGN RubberRegion = 0;
    // A box-grip drag has drawn at least one step, so its release resizes the element.
    bool BoxDragged = false;
    // The left button went down on the control and has not come up there since. A button
    // pressed elsewhere drags nothing here: its release would never come.
    bool LeftPressed = false;
    RECT DragBox;
    RECT DragStartBox;
};

} // namespace rgn
