// Repainting what one edit changed: where an element was and where it is now, on the
// picture layer (the background there, then every element meeting that area in painting
// order, clipped to it), on the off-screen surface and on the window, whose marks are
// wiped and drawn again. The pixels are those of a full RedrawPicture; when the layers
// may not show what one would (a rebuild is due, drawing is off), it is one.
#include "control/TRGN.h"
#include "platform/core/RuntimeError.h"
#include "platform/gdi/Gdi.h"
#include "render/ClipScope.h"

#include <algorithm>

namespace {

RECT Moved(RECT box, int32_t dx, int32_t dy) {
    return {box.Left + dx, box.Top + dy, box.Right + dx, box.Bottom + dy};
}

RECT Cut(const RECT& box, const RECT& to) {
    RECT cut{std::max(box.Left, to.Left), std::max(box.Top, to.Top), std::min(box.Right, to.Right),
             std::min(box.Bottom, to.Bottom)};
    return rgn::IsEmptyBox(cut) ? RECT{} : cut;
}

// A region made of boxes; empty ones add nothing.
class BoxUnion {
public:
    BoxUnion() : m_region(CreateRectRgn(0, 0, 0, 0)) {}
    ~BoxUnion() { DeleteObject(m_region); }
    BoxUnion(const BoxUnion&) = delete;
    BoxUnion& operator=(const BoxUnion&) = delete;

    void Add(const RECT& box) {
        if (rgn::IsEmptyBox(box)) return;
        const HRGN part = CreateRectRgn(box.Left, box.Top, box.Right, box.Bottom);
        CombineRgn(m_region, m_region, part, RGN_OR);
        DeleteObject(part);
    }
    [[nodiscard]] HRGN Region() const { return m_region; }

private:
    HRGN m_region;
};

} // namespace

bool TRGN::LayersInStep(int32_t count) const {
    const rgn::DrawingLayers& l = m_layers;
    return m_props.Redraw && l.m_bUserMode && l.m_bPictureLayer && l.m_hPictureDC &&
           l.BackgroundPictureWidth > 0 && l.surface.m_hMemDC && l.painted.InStep(count);
}

bool TRGN::RedrawChangedElement(int32_t ElmIndex, const RECT& previews) {
    const int32_t count = m_store.ElementsCount;
    // A new element is the last one and was not painted yet.
    const bool added = ElmIndex == count && !m_layers.painted.Box(ElmIndex);
    const std::optional<RECT> before = m_layers.painted.Box(ElmIndex);
    if (ElmIndex < 1 || ElmIndex > count || !LayersInStep(added ? count - 1 : count) || (!added && !before)) {
        RedrawPicture();
        return false;
    }
    const RECT marks = rgn::UnionBox(WindowMarksExtent(ElmIndex), previews);
    FreeGripRegions();
    RECT after{};
    try {
        const ole::Ref<_Element> element = ElementAt(ElmIndex);
        RebuildRegion(*element);
        if (GetRgnBox(element->GetHandle(), &after) == ERROR) after = {};
    } catch (const core::RuntimeError&) {
        // As a full rebuild would stop at this element.
        RedrawPicture();
        return false;
    }
    m_layers.painted.Paint(ElmIndex, after);
    RepaintArea(rgn::UnionBox(before.value_or(RECT{}), after), marks);
    return true;
}

void TRGN::RedrawDeletedArea(std::optional<RECT> painted, const RECT& marks) {
    if (!painted || !LayersInStep(m_store.ElementsCount)) {
        RedrawPicture();
        return;
    }
    FreeGripRegions();
    RepaintArea(*painted, marks);
}

// SelectElement after an edit that repainted its area: the window shows the surface again
// only where marks were.
void TRGN::SelectAfterEdit(int32_t ElmIndex) {
    BoxUnion marks;
    marks.Add(Cut(WindowMarksExtent(0), {0, 0, m_layers.m_lViewWidth, m_layers.m_lViewHeight}));
    PresentAndMark(marks.Region(), ElmIndex);
}

// The window pixels that hold marks now, in view pixels: the grips and the selected
// element's box, the hover frame, and whatever marks the element ElmIndex (about to
// change) carries within the box it was painted in.
RECT TRGN::WindowMarksExtent(int32_t ElmIndex) const {
    RECT extent{};
    for (const HRGN grip : m_select.GripRegions) {
        RECT square{};
        if (GetRgnBox(grip, &square) != ERROR) extent = rgn::UnionBox(extent, square);
    }
    for (const int32_t marked : {m_select.SelectedElement, m_select.HoverElement}) {
        if (marked < 1 || marked > m_store.ElementsCount || marked == ElmIndex) continue;
        RECT box{};
        if (GetViewBox(ElementAt(marked)->GetHandle(), box)) extent = rgn::UnionBox(extent, box);
    }
    if (const std::optional<RECT> painted = m_layers.painted.Box(ElmIndex))
        extent = rgn::UnionBox(extent, Moved(*painted, -m_layers.m_lOriginX, -m_layers.m_lOriginY));
    return rgn::UnionBox(extent, GesturePreviews());
}

// What a gesture under way may have drawn on the window, in view pixels: the dragged box
// and its start, the outline of a point drag or a resize, the new-point marker, and an
// element's region while it is dragged (then in view pixels itself).
RECT TRGN::GesturePreviews() const {
    const rgn::GestureState& g = m_gesture;
    const RECT& d = g.DragBox;
    // The inverted rectangle takes its corners in either order.
    RECT extent{};
    if (d != RECT{})
        extent = {std::min(d.Left, d.Right), std::min(d.Top, d.Bottom), std::max(d.Left, d.Right) + 1,
                  std::max(d.Top, d.Bottom) + 1};
    RECT box{};
    if (g.RubberRegion && GetRgnBox(g.RubberRegion, &box) != ERROR) extent = rgn::UnionBox(extent, box);
    if (g.MouseMode == rgn::MouseMode::NewPoint && g.MouseTarget == 1)
        extent = rgn::UnionBox(
            extent, {g.LastPoint.X - rgn::kDotMarkerRadius, g.LastPoint.Y - rgn::kDotMarkerRadius,
                     g.LastPoint.X + rgn::kDotMarkerRadius, g.LastPoint.Y + rgn::kDotMarkerRadius});
    if (g.MouseMode == rgn::MouseMode::ElementDrag) {
        extent = rgn::UnionBox(extent, g.DragStartBox);
        const int32_t dragged = m_select.SelectedElement;
        if (dragged > 0 && dragged <= m_store.ElementsCount &&
            GetRgnBox(ElementAt(dragged)->GetHandle(), &box) != ERROR)
            extent = rgn::UnionBox(extent, box);
    }
    return extent;
}

// area in picture pixels; marks in view pixels, the window's marks to be wiped with it.
void TRGN::RepaintArea(const RECT& area, const RECT& marks) {
    rgn::DrawingLayers& l = m_layers;
    RECT layerRect{};
    GetClientRect(picImage.hWnd(), &layerRect);
    const RECT onLayer = Cut(area, layerRect);
    const POINTAPI origin{l.m_lOriginX, l.m_lOriginY};
    const RECT viewRect{0, 0, l.m_lViewWidth, l.m_lViewHeight};
    const RECT inView = Cut(Moved(onLayer, -origin.X, -origin.Y), viewRect);
    if (!rgn::IsEmptyBox(onLayer)) {
        picImage.Cls(onLayer);
        PaintLayer(&onLayer);
    }
    if (!rgn::IsEmptyBox(inView)) {
        BitBlt(l.surface.m_hMemDC, inView.Left, inView.Top, inView.Right - inView.Left,
               inView.Bottom - inView.Top, l.m_hPictureDC, inView.Left + origin.X, inView.Top + origin.Y,
               SRCCOPY);
        const rgn::ClipScope clip(l.surface.m_hMemDC, inView);
        DrawGuideLines(l.surface.m_hMemDC);
    }
    // The surface goes to the window where it changed and where marks were; the marks then
    // come back whole over a window that shows the surface everywhere.
    BoxUnion present;
    present.Add(inView);
    present.Add(Cut(marks, viewRect));
    PresentAndMark(present.Region(), m_select.SelectedElement);
}

// The surface to the window within area, then the marks of ElmIndex selected, whole:
// every mark the window held lies in area.
void TRGN::PresentAndMark(HRGN area, int32_t ElmIndex) {
    {
        const rgn::ClipScope clip(m_layers.m_hDC, area);
        bool select = false;
        Repaint(select);
    }
    MarkSelection(ElmIndex);
}
