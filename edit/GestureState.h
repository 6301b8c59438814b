#pragma once
// What the pointer is over or dragging, kept across mouse notifications, under the field
// names the control's routines use; positions are view pixels unless a field says otherwise.
#include "platform/core/Geometry.h"
#include "platform/gdi/GdiTypes.h"

#include <cstdint>

namespace rgn {

// MouseMode values.
constexpr int32_t kMouseIdle = 0;        // nothing a gesture can take
constexpr int32_t kMouseGuideLine = 1;   // over or dragging a guide line
constexpr int32_t kMouseGrip = 2;        // over or dragging a grip
constexpr int32_t kMouseElementDrag = 3; // dragging a whole element
constexpr int32_t kMouseNewPoint = 4;    // the new-point marker is shown on the selected element's edge
constexpr int32_t kMouseRemovePoint = 5; // over a point grip while a point is to be removed

// MouseTarget when the pointer is over nothing a gesture can take.
constexpr int32_t kNoTarget = -1;

struct GestureState {
    int32_t MouseMode = kMouseIdle;
    // A guide line number or a grip number (both 1-based), 1 while the new-point marker
    // shows; kNoTarget for none.
    int32_t MouseTarget = 0;
    // Picture pixels during an element drag; (0, 0) when idle.
    POINTAPI LastPoint;
    // Not rounded; 0 after a release.
    float PanAnchorX = 0;
    float PanAnchorY = 0;
    // The outline of a point-grip drag, owned. NOTE: a box-grip drag stores the selected
    // element's index here instead, as the mark that the box moved; that is no region.
    HRGN RubberRegion = 0;
    RECT DragBox;
    RECT DragStartBox;
};

} // namespace rgn
