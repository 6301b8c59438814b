/*
 * Works out what dragging with the pointer does to an element, without touching the element
 * itself. For a resize, DragBoxGrip moves box sides in view pixels and NormaliseBox puts them back
 * in order. PointsFromBox or ScalePolygonToBox then turns the box into map points. For a move,
 * DragShift converts the box's displacement to map units and ShiftPoints adds it. Grips count from
 * 1, clockwise from the top left corner, except in PlanGripHover's argument, which counts from 0.
 */
#include "edit/DragRules.h"

#include "edit/PointerShapes.h"
#include "platform/core/NumberText.h"
#include "platform/core/Rounding.h"
#include "platform/core/RuntimeError.h"

#include <algorithm>
#include <array>
#include <utility>

namespace rgn {

namespace {

// The sides a grip acts on. With all four false, a box or point list passes through unchanged.
struct Sides {
    bool left, top, right, bottom;
};

// By grip number - 1.
constexpr std::array<Sides, 8> kDraggedSides{{{true, true, false, false},
                                              {false, true, false, false},
                                              {false, true, true, false},
                                              {false, false, true, false},
                                              {false, false, true, true},
                                              {false, false, false, true},
                                              {true, false, false, true},
                                              {true, false, false, false}}};

// The box sides a release stores: left and top into point 0, right and bottom into
// point 1. NOTE: a middle grip stores its whole corner point, not only the side it moved.
constexpr std::array<Sides, 8> kStoredSides{{{true, true, false, false},
                                             {true, true, false, false},
                                             {false, true, true, false},
                                             {false, false, true, true},
                                             {false, false, true, true},
                                             {false, false, true, true},
                                             {true, false, false, true},
                                             {true, true, false, false}}};

// In the same clockwise order as the tables above; opposite grips share a shape.
constexpr std::array<int16_t, 8> kBoxGripPointers{kPointerSizeNWSE, kPointerSizeNS,   kPointerSizeNESW,
                                                  kPointerSizeWE,   kPointerSizeNWSE, kPointerSizeNS,
                                                  kPointerSizeNESW, kPointerSizeWE};

// An unknown grip gives no sides instead of reading outside the table.
Sides SidesOf(const std::array<Sides, 8>& table, int32_t grip) {
    if (grip < 1 || grip > 8) return {};
    return table[size_t(grip - 1)];
}

} // namespace

// Takes a grip index from 0, negative for none, and reports the number from 1 that the side tables
// expect.
GripHover PlanGripHover(int32_t grip, bool selectionBox, bool findDotForRemove) {
    if (grip < 0) return {.pointer = kPointerArrow};
    if (selectionBox) {
        // An index past the eight box grips still yields Grip mode, but with no pointer shape.
        const auto pointer = grip < 8 ? std::optional(kBoxGripPointers[size_t(grip)]) : std::nullopt;
        return {MouseMode::Grip, grip + 1, pointer};
    }
    // Tested after the selection box, so point removal never applies to a box's grips.
    if (findDotForRemove) return {MouseMode::RemovePoint, grip + 1, kPointerRemove};
    return {MouseMode::Grip, grip + 1, kPointerMove};
}

std::u16string PointerMapText(POINTAPI view, const ViewMapping& mapping) {
    return core::FormatGeneral(mapping.MapX(view.X)) + u" " + core::FormatGeneral(mapping.MapY(view.Y));
}

// The result may be inside out: a box from 10 to 50 whose right side (grip 4) is dragged to 5 has
// Left 10 and Right 5. NormaliseBox puts that right.
RECT DragBoxGrip(RECT box, int32_t grip, POINTAPI view) {
    const Sides sides = SidesOf(kDraggedSides, grip);
    if (sides.left) box.Left = view.X;
    if (sides.top) box.Top = view.Y;
    if (sides.right) box.Right = view.X;
    if (sides.bottom) box.Bottom = view.Y;
    return box;
}

// Crossing on either axis sets swapped. Equal sides do not count, so a box of zero width keeps its
// flag clear.
NormalBox NormaliseBox(RECT box) {
    bool swapped = false;
    if (box.Left > box.Right) {
        std::swap(box.Left, box.Right);
        swapped = true;
    }
    if (box.Top > box.Bottom) {
        std::swap(box.Top, box.Bottom);
        swapped = true;
    }
    return {box, swapped};
}

std::vector<POINTAPI> PointsFromBox(std::span<const POINTAPI> points, const NormalBox& dragged, int32_t grip,
                                    const ViewMapping& mapping) {
    // Points 0 and 1 are written below, so a shorter list raises an error before anything is
    // copied.
    if (points.size() < 2) core::Raise(core::kErrSubscript);
    std::vector<POINTAPI> out(points.begin(), points.end());
    // After a swap the sides no longer match the points they came from, so all four are stored. In
    // the example of 10 to 50 dragged to 5, the box is now 5 to 10; storing only the right side
    // would leave both points at 10.
    const Sides sides = dragged.swapped ? Sides{true, true, true, true} : SidesOf(kStoredSides, grip);
    const RECT& box = dragged.box;
    if (sides.left) out[0].X = core::RoundToInt32(mapping.MapX(box.Left));
    if (sides.top) out[0].Y = core::RoundToInt32(mapping.MapY(box.Top));
    if (sides.right) out[1].X = core::RoundToInt32(mapping.MapX(box.Right));
    if (sides.bottom) out[1].Y = core::RoundToInt32(mapping.MapY(box.Bottom));
    return out;
}

std::optional<std::vector<POINTAPI>> ScalePolygonToBox(std::span<const POINTAPI> points, const RECT& oldBox,
                                                       const RECT& newBox, const ViewMapping& mapping) {
    const double oldWidth = double(oldBox.Right) - oldBox.Left;
    const double oldHeight = double(oldBox.Bottom) - oldBox.Top;
    // A flat box has no scale factor, and dividing by its size would fail, so the caller gets no
    // polygon.
    if (oldWidth == 0 || oldHeight == 0) return std::nullopt;
    const double sx = (double(newBox.Right) - newBox.Left) / oldWidth;
    const double sy = (double(newBox.Bottom) - newBox.Top) / oldHeight;
    // A coordinate that does not fit 32 bits raises an error in the rounding. It is caught here so
    // that the result is a whole polygon or none.
    try {
        // The old box is in picture pixels: unzoomed without the origin.
        const POINTAPI noOrigin;
        const ViewMapping picture{noOrigin, mapping.zoomFactor};
        const double oldLeft = picture.MapX(oldBox.Left), oldTop = picture.MapY(oldBox.Top);
        const double newLeft = mapping.MapX(newBox.Left), newTop = mapping.MapY(newBox.Top);
        std::vector<POINTAPI> out;
        out.reserve(points.size());
        // Each point keeps its relative place in the box. With an old box from 0 to 100, a new one
        // from 50 to 250 and a mapping that changes nothing, sx is 2 and X 30 becomes 30 * 2 + 50
        // = 110.
        for (const POINTAPI& p : points)
            out.push_back({core::RoundToInt32((p.X - oldLeft) * sx + newLeft),
                           core::RoundToInt32((p.Y - oldTop) * sy + newTop)});
        return out;
    } catch (const core::RuntimeError&) {
        return std::nullopt;
    }
}

// Compares only the top left corners, which is enough because a move keeps the size. Subtracting
// as doubles avoids 32-bit overflow.
POINTAPI DragShift(const RECT& box, const RECT& startBox, double zoomFactor) {
    // A displacement unzooms like a position seen from a zero origin.
    const POINTAPI noOrigin;
    return ViewMapping{noOrigin, zoomFactor}.MapFromView(double(box.Left) - startBox.Left,
                                                         double(box.Top) - startBox.Top);
}

std::vector<POINTAPI> ShiftPoints(std::span<const POINTAPI> points, PLG_TYPE type, POINTAPI shift) {
    std::vector<POINTAPI> out(points.begin(), points.end());
    // In a round rectangle only the first two points are shifted and later entries keep their
    // values. min covers lists shorter than two.
    const size_t moved = type == plgRoundRectangle ? std::min<size_t>(2, out.size()) : out.size();
    // A sum beyond 32 bits is error 6, as the runtime's own addition.
    for (size_t i = 0; i < moved; ++i) {
        // The sum is exact in a double. An error here leaves the caller's points as they were,
        // since only the copy is changed.
        out[i].X = core::RoundToInt32(double(out[i].X) + shift.X);
        out[i].Y = core::RoundToInt32(double(out[i].Y) + shift.Y);
    }
    return out;
}

} // namespace rgn
