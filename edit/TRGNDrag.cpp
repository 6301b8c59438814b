// Dragging grips and whole elements. A grip drag previews the new box (box grips) or the
// new outline (point grips) in inverting mode and changes the element on release; an
// element drag moves the element's own region, in view pixels meanwhile, and shifts its
// points on release. The window stays in inverting mode from the first drag step to the
// release.
#include "control/ElementConvert.h"
#include "control/TRGN.h"
#include "edit/DragRules.h"
#include "model/ElementsRevision.h"
#include "platform/core/RuntimeError.h"
#include "platform/gdi/Gdi.h"
#include "platform/host/InputArgs.h"
#include "render/ElementView.h"

bool TRGN::TrackGrip(int16_t Button, int32_t px, int32_t py) {
    const int32_t upper = int32_t(m_select.GripRegions.size()) - 1;
    POINTAPI view{px - m_layers.m_lOriginX, py - m_layers.m_lOriginY};
    rgn::GestureState& g = m_gesture;
    if ((Button & host::kButtonLeft) && g.MouseTarget > 0 && g.MouseMode == rgn::MouseMode::Grip) {
        if (m_select.SelectedElement == 0) {
            g.MouseMode = rgn::MouseMode::Idle;
            g.MouseTarget = rgn::kNoTarget;
            return false;
        }
        if (!m_xor.m_hXorPen) {
            HDC window = 0;
            BeginXorDraw(window);
        }
        view = rgn::SnapToGuides(view, GuideViewOf());
        if (m_props.SelectionBox)
            DragBoxGrip(view);
        else
            DragPointGrip(view, upper);
        return true;
    }
    if (g.MouseMode != rgn::MouseMode::Idle && g.MouseMode != rgn::MouseMode::Grip &&
        g.MouseMode != rgn::MouseMode::RemovePoint)
        return false;
    g.DragBox = {};
    g.LastPoint = {};
    g.MouseTarget = rgn::kNoTarget;
    g.MouseMode = rgn::MouseMode::Idle;
    // NOTE: a lone grip (upper 0) is never found.
    int32_t grip = -1;
    for (int32_t i = 0; m_props.EditMode && upper > 0 && i <= upper && grip < 0; ++i)
        if (PtInRegion(m_select.GripRegions[size_t(i)], view.X, view.Y)) grip = i;
    const rgn::GripHover hover = rgn::PlanGripHover(grip, m_props.SelectionBox, m_props.FindDotForRemove);
    if (grip >= 0) {
        ole::Variant value(rgn::PointerMapText(view, PointerMapping()));
        int32_t index = 1;
        m_events.Raise<&__TRGN::ChangeSmth>(value, index);
    }
    g.MouseTarget = hover.target;
    g.MouseMode = hover.mode;
    if (hover.pointer) SetMousePointer(*hover.pointer);
    return grip >= 0;
}

// The previous box goes, the box the grip makes now shows; the element is not touched.
void TRGN::DragBoxGrip(POINTAPI view) {
    rgn::GestureState& g = m_gesture;
    const HDC window = m_layers.m_hDC;
    Rectangle(window, g.DragBox.Left, g.DragBox.Top, g.DragBox.Right, g.DragBox.Bottom);
    RECT box{};
    GetViewBox(ElementAt(m_select.SelectedElement)->GetHandle(), box);
    g.DragBox = rgn::DragBoxGrip(box, g.MouseTarget, view);
    g.BoxDragged = true;
    Rectangle(window, g.DragBox.Left, g.DragBox.Top, g.DragBox.Right, g.DragBox.Bottom);
}

// The element's outline with the grip's point at `view`, drawn over the previous one.
void TRGN::DragPointGrip(POINTAPI view, int32_t upper) {
    rgn::GestureState& g = m_gesture;
    const std::vector<POINTAPI> stored = rgn::PointsOf(ElementAt(m_select.SelectedElement)->GetRegData());
    std::vector<POINTAPI> points =
        rgn::ViewPointsOf(plgNothing, std::span(stored).first(std::min(stored.size(), size_t(upper + 1))),
                          m_props.ZoomFactor, {m_layers.m_lOriginX, m_layers.m_lOriginY});
    const size_t moved = size_t(g.MouseTarget - 1);
    if (moved >= points.size()) core::Raise(core::kErrSubscript);
    const HDC window = m_layers.m_hDC;
    if (g.RubberRegion) FrameRgn(window, g.RubberRegion, m_xor.m_hXorBrush, 1, 1);
    points[moved] = view;
    g.LastPoint = view;
    // The outline it replaces is freed at once: one region per move would pile up.
    if (g.RubberRegion) DeleteObject(g.RubberRegion);
    g.RubberRegion = BuildElementRegion(m_select.SelectedType, points);
    FrameRgn(window, g.RubberRegion, m_xor.m_hXorBrush, 1, 1);
}

void TRGN::ReleaseGrip(rgn::ReleaseStep step) {
    const RECT previews = GesturePreviews();
    HDC window = 0;
    EndXorDraw(window);
    if (step == rgn::ReleaseStep::DropGrip) {
        DropGripDrag();
        return;
    }
    rgn::GestureState& g = m_gesture;
    const ole::Ref<_Element> element = ElementAt(m_select.SelectedElement);
    std::vector<POINTAPI> points = rgn::PointsOf(element->GetRegData());
    const rgn::ViewMapping mapping = PointerMapping();
    if (step == rgn::ReleaseStep::StoreBox) {
        const rgn::NormalBox dragged = rgn::NormaliseBox(g.DragBox);
        g.DragBox = dragged.box;
        if (m_select.SelectedType == plgNormal) {
            FitPolygonToBox(points);
        } else {
            g.BoxDragged = false;
            points = rgn::PointsFromBox(points, dragged, g.MouseTarget, mapping);
        }
        g.DragBox = {};
    } else {
        DiscardRubberRegion();
        const size_t moved = size_t(g.MouseTarget - 1);
        if (moved >= points.size()) core::Raise(core::kErrSubscript);
        points[moved] = mapping.MapFromView(g.LastPoint.X, g.LastPoint.Y);
    }
    element->PutRegData(rgn::PointsVariant(points));
    RedrawChangedElement(m_select.SelectedElement, previews);
    g.LastPoint = {};
    g.BoxDragged = false;
    RefreshToolWindow(true);
}

// A grip released without a drag step, or with nothing selected, changes nothing.
void TRGN::DropGripDrag() {
    rgn::GestureState& g = m_gesture;
    g.DragBox = {};
    g.LastPoint = {};
    g.BoxDragged = false;
    DiscardRubberRegion();
}

// A free polygon keeps its shape and takes the dragged box; any error leaves its points.
bool TRGN::FitPolygonToBox(std::vector<POINTAPI>& points) const {
    RECT old{};
    if (!GetRgnBox(ElementAt(m_select.SelectedElement)->GetHandle(), &old)) return false;
    std::optional<std::vector<POINTAPI>> fitted =
        rgn::ScalePolygonToBox(points, old, m_gesture.DragBox, PointerMapping());
    if (!fitted) return false;
    points = std::move(*fitted);
    return true;
}

bool TRGN::BeginElementDrag(int32_t px, int32_t py) {
    if (m_select.HoverElement <= 0) return false;
    rgn::GestureState& g = m_gesture;
    g.RubberRegion = 0;
    g.BoxDragged = false;
    g.MouseMode = rgn::MouseMode::ElementDrag;
    g.MouseTarget = rgn::kNoTarget;
    SetSelected(m_select.SelectedElement, m_select.HoverElement);
    g.LastPoint = {px, py};
    int32_t selected = m_select.SelectedElement;
    m_events.Raise<&__TRGN::StartDrag>(selected);
    // The element's own region follows the pointer in view pixels until the release.
    const HRGN region = ElementAt(m_select.SelectedElement)->GetHandle();
    OffsetRgn(region, -m_layers.m_lOriginX, -m_layers.m_lOriginY);
    model::NoteElementsChange();
    GetRgnBox(region, &g.DragStartBox);
    HDC window = 0;
    BeginXorDraw(window);
    return true;
}

// NOTE: the first step's frame at the start place is never drawn again, so it stays on
// the window until the map is redrawn at the release.
void TRGN::DragElement(int32_t px, int32_t py) {
    rgn::GestureState& g = m_gesture;
    const HDC window = m_layers.m_hDC;
    const HRGN region = ElementAt(m_select.SelectedElement)->GetHandle();
    POINTAPI at{px, py};
    if (m_props.SelectionBox) {
        Rectangle(window, g.DragBox.Left, g.DragBox.Top, g.DragBox.Right, g.DragBox.Bottom);
        FrameRgn(window, region, m_xor.m_hXorBrush, 0, 2);
        OffsetRgn(region, at.X - g.LastPoint.X, at.Y - g.LastPoint.Y);
        GetRgnBox(region, &g.DragBox);
        if (const rgn::BoxSnap snap = SnapBoxToGuides(); snap.found) {
            OffsetRgn(region, -snap.dx, -snap.dy);
            GetRgnBox(region, &g.DragBox);
            at = {at.X - snap.dx, at.Y - snap.dy};
        }
        Rectangle(window, g.DragBox.Left, g.DragBox.Top, g.DragBox.Right, g.DragBox.Bottom);
        FrameRgn(window, region, m_xor.m_hXorBrush, 0, 2);
    } else {
        FrameRgn(window, region, m_xor.m_hXorBrush, 1, 1);
        OffsetRgn(region, at.X - g.LastPoint.X, at.Y - g.LastPoint.Y);
        FrameRgn(window, region, m_xor.m_hXorBrush, 1, 1);
    }
    // The region moved in place: hit tests during the drag find it where it is now.
    model::NoteElementsChange();
    // The snapped place: a box stays on a line until its free edge is far enough away.
    g.LastPoint = at;
}

rgn::BoxSnap TRGN::SnapBoxToGuides() const {
    return rgn::SnapBox(m_gesture.DragBox, GuideViewOf());
}

// EndDrag comes before the points change; the rebuild at zoom replaces the view-pixel
// region of the drag.
bool TRGN::EndElementDrag() {
    const RECT previews = GesturePreviews();
    HDC window = 0;
    EndXorDraw(window);
    int32_t selected = m_select.SelectedElement;
    m_events.Raise<&__TRGN::EndDrag>(selected);
    const ole::Ref<_Element> element = ElementAt(m_select.SelectedElement);
    RECT box{};
    GetRgnBox(element->GetHandle(), &box);
    const POINTAPI shift = rgn::DragShift(box, m_gesture.DragStartBox, m_props.ZoomFactor);
    const std::vector<POINTAPI> points =
        rgn::ShiftPoints(rgn::PointsOf(element->GetRegData()), m_select.SelectedType, shift);
    m_gesture.LastPoint = {};
    m_gesture.DragBox = {};
    element->PutRegData(rgn::PointsVariant(points));
    // A map redrawn whole wipes the marks once more, as it did before.
    if (!RedrawChangedElement(m_select.SelectedElement, previews)) {
        bool repaint = false;
        SelectElement(m_select.SelectedElement, repaint);
    }
    m_gesture.MouseTarget = rgn::kNoTarget;
    return true;
}
