// The mouse on the control's window: press, move and release. In edit mode a move goes
// to the editing gestures first (the new-point marker, element drags, grips, guide
// lines); a move none of them takes pans the view with the left button down and tracks
// the hover element otherwise. A release ends the gesture and, unless the gesture says
// otherwise, raises MouseUp and selects the element clicked. Positions arrive in twips.
#include "control/TRGN.h"
#include "edit/PanRules.h"
#include "platform/core/RuntimeError.h"
#include "platform/gdi/Gdi.h"
#include "platform/host/InputArgs.h"
#include "platform/host/Screen.h"

rgn::ViewMapping TRGN::PointerMapping() const {
    return {{m_layers.m_lOriginX, m_layers.m_lOriginY},
            m_props.ZoomFactor,
            double(host::Screen::TwipsPerPixelX()),
            double(host::Screen::TwipsPerPixelY())};
}

void TRGN::MouseDown(int16_t Button, int16_t /*Shift*/, float X, float Y) {
    if (Button & host::kButtonLeft) {
        m_gesture.LeftPressed = true;
        try {
            BeginGestureStep();
            const rgn::ViewMapping mapping = PointerMapping();
            m_gesture.PanAnchorX = float(mapping.ViewX(X));
            m_gesture.PanAnchorY = float(mapping.ViewY(Y));
            // NOTE: a keyboard resize whose Shift was let go first leaves its preview up;
            // it goes here, or a point grip's release would take it for its own drag.
            FrameRubberRegion();
            DiscardRubberRegion();
            PressLeft(rgn::PlanLeftPress(m_gesture, m_props.EditMode, m_select.SelectedElement > 0));
        } catch (...) {
            AbandonGesture();
            throw;
        }
    } else if (Button & host::kButtonRight) {
        PopupMenu(m_pop, X, Y);
    }
}

void TRGN::PressLeft(const rgn::PressPlan& plan) {
    m_gesture.MouseMode = plan.mode;
    m_gesture.MouseTarget = plan.target;
    switch (plan.step) {
    case rgn::PressStep::EndFindModes:
        m_props.FindDotForAdd = false;
        m_props.FindDotForRemove = false;
        break;
    case rgn::PressStep::LiftGuideLine:
        LiftGuideLine();
        break;
    // NOTE: the map follows a point edit at once, as well as at the release: a move before
    // the release ends the mode by which the release knows to redraw, and would leave the
    // element's region at zoom 1 and the grips on the old points.
    case rgn::PressStep::AddPoint: {
        int32_t selected = m_select.SelectedElement;
        AddDot(selected, m_gesture.LastPoint.X, m_gesture.LastPoint.Y);
        RedrawPicture();
        [[fallthrough]];
    }
    case rgn::PressStep::EndAddMode:
        m_gesture.LastPoint = {};
        m_props.FindDotForAdd = false;
        break;
    case rgn::PressStep::RemovePoint:
        if (RemoveDot(m_select.SelectedElement, m_gesture.MouseTarget - 1)) {
            m_gesture.MouseTarget = rgn::kNoTarget;
            RedrawPicture();
        }
        break;
    case rgn::PressStep::TakeDragBox:
        GetViewBox(ElementAt(m_select.SelectedElement)->GetHandle(), m_gesture.DragBox);
        break;
    case rgn::PressStep::DropGrip:
        break;
    }
}

void TRGN::MouseMove(int16_t Button, int16_t Shift, float X, float Y) {
    try {
        const rgn::ViewMapping mapping = PointerMapping();
        const POINTAPI picture = mapping.PictureFromTwips(X, Y);
        const int16_t dragging = m_gesture.LeftPressed ? Button : int16_t(Button & ~host::kButtonLeft);
        if (m_props.EditMode && EditGestureTakesMove(dragging, X, Y, picture)) return;
        m_gesture.MouseMode = rgn::MouseMode::Idle;
        m_gesture.MouseTarget = rgn::kNoTarget;
        if (dragging & host::kButtonLeft) {
            // A press ends the point modes. One that removed a point leaves that to its
            // release, which after a pan no longer knows of the removal.
            m_props.FindDotForAdd = false;
            m_props.FindDotForRemove = false;
            PanTo(mapping.ViewFromTwips(X, Y));
        } else {
            TrackHover(Button, Shift, X, Y, picture.X, picture.Y);
        }
    } catch (const core::RuntimeError&) {
        // A move that fails ends quietly; the gesture stays as far as it got.
    }
}

// There is no movement threshold: the first move with the left button down after a
// press on an element drags it.
bool TRGN::EditGestureTakesMove(int16_t Button, float X, float Y, POINTAPI picture) {
    if (TrackDotMarker(Button, X, Y, picture)) return true;
    const bool left = Button & host::kButtonLeft;
    if (left && m_select.HoverElement > 0 && m_gesture.MouseMode == rgn::MouseMode::Idle)
        return BeginElementDrag(picture.X, picture.Y);
    if (left && m_gesture.MouseMode == rgn::MouseMode::ElementDrag) {
        DragElement(picture.X, picture.Y);
        return true;
    }
    if (TrackGrip(Button, picture.X, picture.Y)) return true;
    return m_props.GridLinesMove && TrackGuideLine(Button, picture.X, picture.Y);
}

// The bars move by the pointer's movement, without drawing each change; then one pass
// draws the view, without the selection marks.
void TRGN::PanTo(POINTAPI view) {
    rgn::cScrollBars& bars = ScrollBars();
    const rgn::PanStep step =
        rgn::Pan(bars.Value(SB_HORZ), bars.Value(SB_VERT), m_gesture.PanAnchorX, m_gesture.PanAnchorY, view);
    m_props.Redraw = false;
    bars.SetValue(SB_HORZ, step.scrollX);
    bars.SetValue(SB_VERT, step.scrollY);
    m_props.Redraw = true;
    m_gesture.PanAnchorX = step.anchorX;
    m_gesture.PanAnchorY = step.anchorY;
    // The marks go with the pan, and their grips with them: a press where a mark was
    // would take hold of a grip nobody sees.
    FreeGripRegions();
    bool rebuild = false, refresh = true, select = false;
    Draw(rebuild, refresh, select);
}

void TRGN::MouseUp(int16_t Button, int16_t Shift, float X, float Y) {
    if (Button & host::kButtonRight) return;
    if (Button & host::kButtonLeft) m_gesture.LeftPressed = false;
    const StepScope gestureStep = EndGestureStep();
    try {
        m_gesture.PanAnchorX = 0;
        m_gesture.PanAnchorY = 0;
        const rgn::ReleasePlan plan =
            rgn::PlanRelease(m_gesture, m_select.SelectedElement > 0, m_props.SelectionBox);
        switch (plan.step) {
        case rgn::ReleaseStep::None:
            break;
        case rgn::ReleaseStep::StoreGuideLine:
            StoreGuideLine();
            break;
        case rgn::ReleaseStep::DropGrip:
        case rgn::ReleaseStep::StoreBox:
        case rgn::ReleaseStep::StorePoint:
            ReleaseGrip(plan.step);
            break;
        case rgn::ReleaseStep::EndElementDrag:
            EndElementDrag();
            RefreshToolWindow(true);
            break;
        case rgn::ReleaseStep::StorePointEdit:
            RedrawChangedElement(m_select.SelectedElement);
            [[fallthrough]];
        case rgn::ReleaseStep::EndPointEdit:
            m_props.FindDotForRemove = false;
            break;
        }
        m_gesture.MouseMode = plan.mode;
        m_gesture.MouseTarget = plan.target;
        if (!plan.mouseUp) return;
        int32_t hover = m_select.HoverElement;
        m_events.Raise<&__TRGN::MouseUp>(Button, Shift, X, Y, hover);
        if (m_select.HoverElement != m_select.SelectedElement) {
            bool repaint = true;
            SelectElement(m_select.HoverElement, repaint);
        }
    } catch (...) {
        AbandonGesture();
        throw;
    }
}

// The error itself goes on to the host; what it leaves behind must not outlive it.
void TRGN::AbandonGesture() {
    if (std::exchange(m_undo.gestureStep, false)) CloseStep();
    HDC inverting = m_xor.m_hXorDC;
    EndXorDraw(inverting);
    DiscardRubberRegion();
    // The pan anchor and the button belong to the press, so a move after a failed press
    // still pans.
    const float anchorX = m_gesture.PanAnchorX, anchorY = m_gesture.PanAnchorY;
    const bool leftPressed = m_gesture.LeftPressed;
    m_gesture = {};
    m_gesture.MouseTarget = rgn::kNoTarget;
    m_gesture.PanAnchorX = anchorX;
    m_gesture.PanAnchorY = anchorY;
    m_gesture.LeftPressed = leftPressed;
}
