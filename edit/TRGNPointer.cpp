// The mouse on the control's window: a click selects the element under the pointer, a
// drag of the background pans the view, the right button opens the context menu, and
// moves track the hover element. Positions arrive in twips.
#include "control/TRGN.h"
#include "edit/PanRules.h"
#include "platform/core/RuntimeError.h"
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
        const rgn::ViewMapping mapping = PointerMapping();
        m_gesture.PanAnchorX = float(mapping.ViewX(X));
        m_gesture.PanAnchorY = float(mapping.ViewY(Y));
        // FIXME: a press on a guide line, a grip or the new-point marker starts its
        // gesture here once the editing gestures exist; every other press ends the
        // one-shot point modes.
        m_props.FindDotForAdd = false;
        m_props.FindDotForRemove = false;
        m_gesture.MouseMode = rgn::MouseMode::Idle;
        m_gesture.MouseTarget = rgn::kNoTarget;
    } else if (Button & host::kButtonRight) {
        PopupMenu(m_pop, X, Y);
    }
}

void TRGN::MouseMove(int16_t Button, int16_t Shift, float X, float Y) {
    try {
        const rgn::ViewMapping mapping = PointerMapping();
        const POINTAPI picture = mapping.PictureFromTwips(X, Y);
        // FIXME: in edit mode the new-point marker, element drags, grips and guide lines
        // take the move first once the editing gestures exist. Until then the pointer is
        // over no grip, which shows the arrow.
        if (m_props.EditMode) SetMousePointer(0);
        m_gesture.MouseMode = rgn::MouseMode::Idle;
        m_gesture.MouseTarget = rgn::kNoTarget;
        if (Button & host::kButtonLeft)
            PanTo(mapping.ViewFromTwips(X, Y));
        else
            TrackHover(Button, Shift, X, Y, picture.X, picture.Y);
    } catch (const core::RuntimeError&) {
        // A move that fails ends quietly; the gesture stays as far as it got.
    }
}

void TRGN::MouseUp(int16_t Button, int16_t Shift, float X, float Y) {
    if (Button & host::kButtonRight) return;
    m_gesture.PanAnchorX = 0;
    m_gesture.PanAnchorY = 0;
    // FIXME: the ends of guide-line, grip, element and point gestures come here with the
    // editing gestures.
    int32_t hover = m_select.HoverElement;
    m_events.Raise<&__TRGN::MouseUp>(Button, Shift, X, Y, hover);
    if (m_select.HoverElement != m_select.SelectedElement) {
        bool repaint = true;
        SelectElement(m_select.HoverElement, repaint);
    }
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
    bool rebuild = false, refresh = true, select = false;
    Draw(rebuild, refresh, select);
}
