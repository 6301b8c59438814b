/*
 * Grants a requested dot mode only when the selected element's number lies between 1 and the count
 * and its type allows it; the pair's other member is always false.
 */
#include "control/DotModes.h"

namespace rgn {

namespace {

bool HasSelection(const DotSelection& s) {
    return s.selectedElement >= 1 && s.selectedElement <= s.elementsCount;
}

} // namespace

DotModes SetFindDotForAdd(const DotSelection& selection, bool value) {
    const PLG_TYPE kind = selection.selectedType;
    return {value && HasSelection(selection) && kind != plgElliptic && kind != plgRoundRectangle, false};
}

DotModes SetFindDotForRemove(const DotSelection& selection, bool value) {
    return {false, value && HasSelection(selection) && selection.selectedType == plgNormal};
}

} // namespace rgn
