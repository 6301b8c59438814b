// Selection and hover: the selected element with its marks and grips, and the element
// under the pointer with its inverting frame. The marks live on the window only, until
// the next copy of the off-screen surface.
#include "control/ElementConvert.h"
#include "control/TRGN.h"
#include "edit/HoverRules.h"
#include "edit/SelectionMarks.h"
#include "model/ElementsRevision.h"
#include "platform/core/Rounding.h"
#include "platform/gdi/Gdi.h"
#include "platform/ole/Array.h"
#include "render/ClipScope.h"
#include "render/ElementView.h"

bool TRGN::SelectElement(int32_t ElmIndex, bool& bRepaint) {
    if (bRepaint || m_select.SelectedElement > 0) {
        bool select = false;
        Repaint(select);
    }
    MarkSelection(ElmIndex);
    return false;
}

void TRGN::MarkSelection(int32_t ElmIndex) {
    if (ElmIndex < 1 || ElmIndex > m_store.ElementsCount) {
        SetSelected(m_select.SelectedElement, 0);
        UpdateMenuState();
        return;
    }
    SetSelected(m_select.SelectedElement, ElmIndex);
    FreeGripRegions();
    for (const RECT& square : DrawMarks())
        m_select.GripRegions.push_back(CreateRectRgn(square.Left, square.Top, square.Right, square.Bottom));
    UpdateMenuState();
}

std::vector<RECT> TRGN::DrawMarks() const {
    const ole::Ref<_Element> element = ElementAt(m_select.SelectedElement);
    const std::vector<POINTAPI> points = rgn::PointsOf(element->GetRegData());
    const POINTAPI origin{m_layers.m_lOriginX, m_layers.m_lOriginY};
    // Every point as a place, a rounded rectangle's corner size too: each gets a grip.
    const std::vector<POINTAPI> grips = rgn::ViewPointsOf(plgNothing, points, m_props.ZoomFactor, origin);
    const std::vector<POINTAPI> outlinePoints =
        rgn::ViewPointsOf(m_select.SelectedType, points, m_props.ZoomFactor, origin);
    RECT box{};
    const bool boxKnown = m_props.SelectionBox && GetViewBox(element->GetHandle(), box);
    const HRGN outline = BuildElementRegion(m_select.SelectedType, outlinePoints);
    std::vector<RECT> squares = rgn::DrawSelectionMarks(
        m_layers.m_hDC, {m_props.SelectionBox, m_props.EditMode, outline, boxKnown ? &box : nullptr, grips});
    DeleteObject(outline);
    return squares;
}

// The one place the selection changes, announced before it does. The handlers get
// copies, so they cannot steer the control to an index outside the map.
void TRGN::SetSelected(int32_t OldIndex, int32_t NewIndex) {
    if (NewIndex < 0 || NewIndex > m_store.ElementsCount) NewIndex = 0;
    if (NewIndex == OldIndex) return;
    int32_t oldIndex = OldIndex, newIndex = NewIndex;
    m_events.Raise<&__TRGN::SelectedChange>(oldIndex, newIndex);
    m_select.SelectedElement = NewIndex;
    // A selected element has no hover frame to remove.
    if (NewIndex == m_select.HoverElement) m_select.HoverOutline.Free();
    m_select.SelectedType = NewIndex > 0 ? ElementAt(NewIndex)->GetItemType() : plgNothing;
    RefreshToolWindow(true);
}

// NOTE: a full rebuild rather than incremental updates: the first hit test after a change
// pays it once (40 ms at 100 000 elements, most of it reaching each element and its region),
// and every edit already repaints the picture layer; the stamp moves with every change made
// through the model or the control, so no path of theirs can leave the index stale.
const rgn::HitIndex& TRGN::Hits() const {
    const rgn::MapStamp stamp{model::ElementsRevision(), m_store.Order.Revision(), m_store.Order.Count()};
    if (!m_store.Hits.MadeAt(stamp))
        m_store.Hits.Build(stamp, m_store.Order.TopToBottom(),
                           [this](int32_t index) { return HRGN(ElementAt(index)->GetHandle()); });
    return m_store.Hits;
}

int32_t TRGN::ElementAtPoint(POINTAPI picture) const {
    return Hits().First(picture);
}

ole::Variant TRGN::ElementsAt(int32_t X, int32_t Y) {
    const POINTAPI picture{core::RoundToInt32(X * m_props.ZoomFactor),
                           core::RoundToInt32(Y * m_props.ZoomFactor)};
    std::vector<ole::Variant> indices;
    for (const int32_t index : Hits().All(picture))
        indices.emplace_back(index);
    return ole::Variant(ole::Array::OfVariants(std::move(indices)));
}

void TRGN::TrackHover(int16_t Button, int16_t Shift, float X, float Y, int32_t px, int32_t py) {
    int32_t hit = ElementAtPoint({px, py});
    const rgn::HoverStep step = rgn::PlanHover(hit, m_select.HoverElement, m_select.SelectedElement);
    if (step.changed) {
        if (step.unframe) RemoveHoverFrame(step.unframe);
        int32_t previous = m_select.HoverElement;
        m_events.Raise<&__TRGN::Leave>(previous);
        if (step.activeChange) {
            int32_t oldIndex = m_select.HoverElement, newIndex = hit;
            m_events.Raise<&__TRGN::ActiveChange>(oldIndex, newIndex);
        }
        m_select.HoverElement = hit;
        if (step.frame) DrawHoverFrame(step.frame);
        RefreshToolWindow(false);
    }
    if (step.mouseMove) m_events.Raise<&__TRGN::MouseMove>(Button, Shift, X, Y, hit);
}

HRGN TRGN::ViewOutline(int32_t ElmIndex) const {
    const ole::Ref<_Element> element = ElementAt(ElmIndex);
    const PLG_TYPE kind = element->GetItemType();
    return BuildElementRegion(kind, rgn::ViewPointsOf(kind, rgn::PointsOf(element->GetRegData()),
                                                      m_props.ZoomFactor,
                                                      {m_layers.m_lOriginX, m_layers.m_lOriginY}));
}

rgn::OutlineKey TRGN::ViewOutlineKey(int32_t ElmIndex) const {
    return {ElmIndex,           model::ElementsRevision(), m_store.Changes,
            m_props.ZoomFactor, m_layers.m_lOriginX,       m_layers.m_lOriginY};
}

HRGN TRGN::HoverOutlineOf(int32_t ElmIndex) {
    return m_select.HoverOutline.At(ViewOutlineKey(ElmIndex), [&] { return ViewOutline(ElmIndex); });
}

void TRGN::DrawHoverFrame(int32_t ElmIndex) {
    if (ElmIndex < 1 || ElmIndex > m_store.ElementsCount) return;
    const HRGN outline = HoverOutlineOf(ElmIndex);
    HDC hdc = 0;
    BeginXorDraw(hdc);
    gdi::FrameRgnTwice(hdc, outline, m_xor.m_hXorBrush, {2, 2}, {1, 1});
    EndXorDraw(hdc);
}

// NOTE: not by painting the element again, which would cover the elements lying on it
// and the selection marks; the frame lies inside the outline, so restoring the outline's
// pixels from the surface and drawing the marks there shows what a full repaint shows.
void TRGN::RemoveHoverFrame(int32_t ElmIndex) {
    if (ElmIndex < 1 || ElmIndex > m_store.ElementsCount) return;
    // The clip is a copy of the outline. An element without one repaints the whole window.
    const rgn::ClipScope clip(m_layers.m_hDC, HoverOutlineOf(ElmIndex));
    bool select = false;
    Repaint(select);
    if (m_select.SelectedElement > 0) DrawMarks();
}
