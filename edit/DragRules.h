#pragma once
// What the pointer does with grips and whole elements: which grip it is over, how a
// dragged box grip moves the box, and the points an element gets when a box or element
// drag is released. Box grips are numbered 1 to 8 from the top-left corner clockwise, as
// GripLayout places them.
#include "edit/GestureState.h"
#include "model/PlgType.h"
#include "platform/core/Geometry.h"
#include "render/ViewMapping.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace rgn {

struct GripHover {
    rgn::MouseMode mode = rgn::MouseMode::Idle;
    int32_t target = kNoTarget;
    std::optional<int16_t> pointer; // none: the pointer keeps its shape
    friend bool operator==(const GripHover&, const GripHover&) = default;
};

// The state a move takes from the first grip under the pointer (0-based, -1 for none).
[[nodiscard]] GripHover PlanGripHover(int32_t grip, bool selectionBox, bool findDotForRemove);

// The pointer's map position, unrounded, as "x y" in the general number format.
[[nodiscard]] std::u16string PointerMapText(POINTAPI view, const ViewMapping& mapping);

// The box with the sides that box grip `grip` moves put at `view`; other grips move none.
[[nodiscard]] RECT DragBoxGrip(RECT box, int32_t grip, POINTAPI view);

struct NormalBox {
    RECT box;
    bool swapped = false; // a grip was dragged past the opposite side
    friend bool operator==(const NormalBox&, const NormalBox&) = default;
};

[[nodiscard]] NormalBox NormaliseBox(RECT box);

// A rectangle's, ellipse's or rounded rectangle's points after its box (view pixels) was
// dragged by `grip`: both corners after a swap, else only the coordinates the grip names.
// Points past the second (a rounded rectangle's corner size) stay. Error 9 for fewer than
// two points.
[[nodiscard]] std::vector<POINTAPI> PointsFromBox(std::span<const POINTAPI> points, const NormalBox& dragged,
                                                  int32_t grip, const ViewMapping& mapping);

// A free polygon's points scaled from its old box (picture pixels) into the new one (view
// pixels, normalised); none when the old box has no width or height or a point leaves
// 32 bits.
[[nodiscard]] std::optional<std::vector<POINTAPI>> ScalePolygonToBox(std::span<const POINTAPI> points,
                                                                     const RECT& oldBox, const RECT& newBox,
                                                                     const ViewMapping& mapping);

// The map-pixel shift of an element whose box moved from `startBox` to `box` (view
// pixels), rounded.
[[nodiscard]] POINTAPI DragShift(const RECT& box, const RECT& startBox, double zoomFactor);

// Every point moved by `shift`; of a rounded rectangle only the two corners.
[[nodiscard]] std::vector<POINTAPI> ShiftPoints(std::span<const POINTAPI> points, PLG_TYPE type,
                                                POINTAPI shift);

} // namespace rgn
