// Moving and resizing a two-corner element by command (the keys and the Tools window use
// them), the inverting preview of a resize that waits for its redraw, and the map's size
// in map pixels.
#include "control/ElementConvert.h"
#include "control/TRGN.h"
#include "edit/DragRules.h"
#include "edit/ResizeRules.h"
#include "platform/core/RuntimeError.h"
#include "platform/gdi/Gdi.h"

namespace {

// Free polygons are reshaped through their points, and nothing changes out of edit mode.
bool MovableByCommand(PLG_TYPE kind, bool editMode) {
    return kind != plgNormal && editMode;
}

} // namespace

ole::Variant TRGN::ElementMove(int32_t& ElmIndex, int16_t& StepX, int16_t& StepY) {
    const StepScope step = RecordStep();
    const ole::Ref<_Element> element = ElementAt(ElmIndex);
    const PLG_TYPE kind = element->GetItemType();
    if (!MovableByCommand(kind, m_props.EditMode)) return {};
    // NOTE: StepX is the vertical step and StepY the horizontal one; every caller passes
    // them in that order.
    const std::vector<POINTAPI> points =
        rgn::ShiftPoints(rgn::PointsOf(element->GetRegData()), kind, {StepY, StepX});
    element->PutRegData(rgn::PointsVariant(points));
    RedrawChangedElement(ElmIndex);
    return {};
}

ole::Variant TRGN::ElementResize(int32_t& ElmIndex, int16_t& Step, eDirection& Direction, bool& bRedraw,
                                 bool& bJust) {
    const StepScope undoStep = RecordStep();
    const ole::Ref<_Element> element = ElementAt(ElmIndex);
    if (!MovableByCommand(element->GetItemType(), m_props.EditMode)) return {};
    std::vector<POINTAPI> points = rgn::PointsOf(element->GetRegData());
    if (points.size() < 2) core::Raise(core::kErrSubscript);
    if (const std::optional<rgn::ResizeStep> step =
            rgn::ResizeCorner(points[0], points[1], Step, Direction, bJust)) {
        points[1] = step->corner;
        ole::Variant value = rgn::PointsVariant(points);
        int32_t index = step->index;
        m_events.Raise<&__TRGN::ChangeSmth>(value, index);
    }
    element->PutRegData(rgn::PointsVariant(points));
    if (bRedraw)
        RedrawChangedElement(ElmIndex);
    else
        MoveResizePreview(points[0], points[1]);
    return {};
}

// The element keeps its region and painting until the caller redraws; only the box shows.
void TRGN::MoveResizePreview(POINTAPI topLeft, POINTAPI bottomRight) {
    const rgn::ViewMapping mapping = PointerMapping();
    const POINTAPI a = mapping.ViewFromMap(topLeft.X, topLeft.Y);
    const POINTAPI b = mapping.ViewFromMap(bottomRight.X, bottomRight.Y);
    FrameRubberRegion();
    // NOTE: the previous preview's region is freed here rather than left behind.
    DiscardRubberRegion();
    m_gesture.RubberRegion = CreateRectRgn(a.X, a.Y, b.X, b.Y);
    FrameRubberRegion();
}

void TRGN::FrameRubberRegion() {
    if (!m_gesture.RubberRegion) return;
    HDC hdc = 0;
    BeginXorDraw(hdc);
    FrameRgn(hdc, m_gesture.RubberRegion, m_xor.m_hXorBrush, 1, 1);
    EndXorDraw(hdc);
}

void TRGN::DiscardRubberRegion() {
    if (!m_gesture.RubberRegion) return;
    DeleteObject(m_gesture.RubberRegion);
    m_gesture.RubberRegion = 0;
}

int32_t TRGN::GetActiveWidth() {
    return rgn::ActiveSide(m_layers.BackgroundPictureWidth, m_props.ZoomFactor);
}

int32_t TRGN::GetActiveHeight() {
    return rgn::ActiveSide(m_layers.BackgroundPictureHeight, m_props.ZoomFactor);
}
