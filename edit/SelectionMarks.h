#pragma once
// The marks of the selected element, drawn straight onto the window; the next copy of
// the off-screen surface wipes them. As a box (SelectionBox True) they are the element's
// bounding rectangle, inverted; along the outline they are a white 2-pixel frame with
// its outer ring inverted. In edit mode the grips follow: inverted squares, which the
// pointer gestures hit-test.
#include "edit/GripLayout.h"
#include "platform/gdi/GdiTypes.h"

#include <span>
#include <vector>

namespace rgn {

struct MarkRequest {
    bool selectionBox = true;
    bool editMode = false;
    HRGN outline = 0;                 // view pixels; 0 when the kind has no outline
    const RECT* viewBox = nullptr;    // the element's box in view pixels; null when unknown
    std::span<const POINTAPI> points; // the element's points in view pixels
};

// Draws the marks on hdc and leaves its pen, brush and mix mode as they were. Returns
// the grips' squares in grip order; none outside edit mode.
std::vector<RECT> DrawSelectionMarks(HDC hdc, const MarkRequest& request);

} // namespace rgn
