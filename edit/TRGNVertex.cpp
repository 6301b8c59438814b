// Adding and removing points of an element, and the new-point marker that follows the
// selected element's edge while FindDotForAdd is set. The point lists come from the
// rules in VertexRules.h; here they reach the element.
#include "control/ElementConvert.h"
#include "control/TRGN.h"
#include "edit/VertexRules.h"
#include "platform/core/RuntimeError.h"
#include "platform/gdi/Gdi.h"

// A rectangle that takes a point becomes a free polygon with a region of its five points
// as they are; the next RedrawPicture brings the region to the current zoom.
bool TRGN::AddDot(int32_t& ElmIndex, int32_t X, int32_t Y) {
    const StepScope step = RecordStep();
    try {
        const ole::Ref<_Element> element = ElementAt(ElmIndex);
        const std::vector<POINTAPI> points = rgn::PointsOf(element->GetRegData());
        const PLG_TYPE kind = element->GetItemType();
        const POINTAPI dot = PointerMapping().MapFromView(X, Y);
        if (kind == plgNormal) {
            InsertPolygonDot(ElmIndex, dot.X, dot.Y);
        } else if (kind == plgRectangle) {
            const std::optional<std::vector<POINTAPI>> polygon = rgn::RectangleWithDot(points, dot);
            if (!polygon) return false;
            DeleteObject(element->GetHandle());
            element->PutHandle(BuildElementRegion(plgNormal, *polygon));
            element->PutRegData(rgn::PointsVariant(*polygon));
            element->PutItemType(plgNormal);
            // The selection's kind follows, or the marks and box resizing would still
            // take the points for a rectangle's two corners.
            if (ElmIndex == m_select.SelectedElement) m_select.SelectedType = plgNormal;
        }
    } catch (const core::RuntimeError&) {
        // The element stays as far as it got.
    }
    return false;
}

bool TRGN::InsertPolygonDot(int32_t ElmIndex, int32_t a, int32_t b) {
    const ole::Ref<_Element> element = ElementAt(ElmIndex);
    const std::optional<std::vector<POINTAPI>> points =
        rgn::PolygonWithDot(rgn::PointsOf(element->GetRegData()), {a, b});
    if (!points) return false;
    element->PutRegData(rgn::PointsVariant(*points));
    RedrawChangedElement(ElmIndex);
    return true;
}

// Whatever the kind, the rest is a polygon; the release of the gesture redraws the map.
bool TRGN::RemoveDot(int32_t ElmIndex, int32_t k) {
    try {
        const ole::Ref<_Element> element = ElementAt(ElmIndex);
        const std::optional<std::vector<POINTAPI>> points =
            rgn::PointsWithoutDot(rgn::PointsOf(element->GetRegData()), k);
        if (!points) return false;
        DeleteObject(element->GetHandle());
        element->PutHandle(BuildElementRegion(plgNormal, *points));
        element->PutRegData(rgn::PointsVariant(*points));
        return true;
    } catch (const core::RuntimeError&) {
        return false;
    }
}

bool TRGN::IsOnContour(int32_t px, int32_t py) const {
    const int32_t selected = m_select.SelectedElement;
    if (selected < 1 || selected > m_store.ElementsCount) return false;
    const HRGN region = ElementAt(selected)->GetHandle();
    return rgn::StraddlesEdge({px, py}, [region](POINTAPI p) { return PtInRegion(region, p.X, p.Y) != 0; });
}

// Painting the same disc twice removes it.
void TRGN::ToggleDotMarker(POINTAPI point, int32_t radius) {
    const HRGN disc =
        CreateEllipticRgn(point.X - radius, point.Y - radius, point.X + radius, point.Y + radius);
    HDC window = 0;
    BeginXorDraw(window);
    PaintRgn(window, disc);
    EndXorDraw(window);
    DeleteObject(disc);
}

bool TRGN::TrackDotMarker(int16_t Button, float X, float Y, POINTAPI picture) {
    if (!m_props.FindDotForAdd || Button != 0) return false;
    rgn::GestureState& g = m_gesture;
    // Target 1 is the marker only in NewPoint mode; over guide line 1 or grip 1 no
    // marker shows to remove.
    const bool shown = g.MouseMode == rgn::MouseMode::NewPoint && g.MouseTarget == 1;
    if (IsOnContour(picture.X, picture.Y)) {
        if (shown) ToggleDotMarker(g.LastPoint, rgn::kDotMarkerRadius);
        int32_t selected = m_select.SelectedElement, x = picture.X, y = picture.Y;
        m_events.Raise<&__TRGN::OnContour>(selected, x, y);
        g.LastPoint = PointerMapping().ViewFromTwips(X, Y);
        ToggleDotMarker(g.LastPoint, rgn::kDotMarkerRadius);
        g.MouseMode = rgn::MouseMode::NewPoint;
        g.MouseTarget = 1;
        return true;
    }
    HideDotMarker();
    return false;
}

void TRGN::HideDotMarker() {
    rgn::GestureState& g = m_gesture;
    if (g.MouseMode != rgn::MouseMode::NewPoint || g.MouseTarget != 1) return;
    ToggleDotMarker(g.LastPoint, rgn::kDotMarkerRadius);
    g.MouseMode = rgn::MouseMode::Idle;
    g.MouseTarget = 0;
}
