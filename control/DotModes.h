#pragma once
// The one-shot vertex modes: adding a point to the selected element's outline, and
// removing one of a free polygon's points. Setting either mode switches both off
// first, so at most one is armed; a mode is armed only for a selected element of a
// kind that can take the edit.
#include "model/PlgType.h"

#include <cstdint>

namespace rgn {

struct DotModes {
    bool findDotForAdd = false;
    bool findDotForRemove = false;
    friend bool operator==(const DotModes&, const DotModes&) = default;
};

struct DotSelection {
    int32_t selectedElement = 0;
    int32_t elementsCount = 0;
    PLG_TYPE selectedType = plgNothing;
};

// Points can be added to polygons and rectangles (which become polygons); an ellipse
// and a round rectangle have no corners to add between.
[[nodiscard]] DotModes SetFindDotForAdd(const DotSelection& selection, bool value);
// Only a free polygon has points that can go.
[[nodiscard]] DotModes SetFindDotForRemove(const DotSelection& selection, bool value);

} // namespace rgn
