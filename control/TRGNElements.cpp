// Elements and their regions: building, creating, deleting, clearing and zooming.
#include "control/ElementConvert.h"
#include "control/Shape.h"
#include "control/TRGN.h"
#include "model/Element.h"
#include "model/ElementsRevision.h"
#include "model/clElements.h"
#include "platform/core/RuntimeError.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/RegionApi.h"
#include "platform/host/StyledControl.h"
#include "platform/user/User.h"

#include <optional>
#include <unordered_set>

namespace {

// None for a plan without a shape, and when the region cannot be made.
std::optional<gdi::Region> PlannedRegion(const rgn::RegionPlan& plan) {
    const RECT& c = plan.corners;
    switch (plan.shape) {
    case rgn::RegionShape::Polygon:
        return gdi::PolygonRegion(plan.vertices.data(), static_cast<int>(plan.vertices.size()),
                                  plan.fillMode);
    case rgn::RegionShape::Ellipse:
        return gdi::EllipticRegion(c.Left, c.Top, c.Right, c.Bottom);
    case rgn::RegionShape::Rectangle:
        return gdi::RectRegion(c.Left, c.Top, c.Right, c.Bottom);
    case rgn::RegionShape::RoundRectangle:
        return gdi::RoundRectRegion(c.Left, c.Top, c.Right, c.Bottom, plan.cornerWidth, plan.cornerHeight);
    case rgn::RegionShape::None:
        break;
    }
    return std::nullopt;
}

// 0 for a plan without a shape, and when the region cannot be made or the table is full.
HRGN CreatePlannedRegion(const rgn::RegionPlan& plan) {
    std::optional<gdi::Region> region = PlannedRegion(plan);
    return region ? gdi::AdoptRegion(std::move(*region)) : 0;
}

} // namespace

HRGN TRGN::BuildElementRegion(PLG_TYPE kind, std::span<const POINTAPI> points, double zoom) const {
    return CreatePlannedRegion(rgn::DescribeElementRegion(kind, points, zoom));
}

ole::Ref<_Element> TRGN::ElementAt(int32_t index) const {
    ole::Ref<_Element> element = m_store.Elements->GetItem(ole::Variant(index));
    if (!element) core::Raise(core::kErrObjectNotSet);
    return element;
}

bool TRGN::AppendElement(rgn::ElementRecord record, const std::u16string& key) {
    const rgn::RegionPlan plan = rgn::DescribeElementRegion(record.kind, record.points);
    ole::Ref<_Element> element = rgn::AddRecordTo(*m_store.Elements, std::move(record), key);
    const HRGN region = CreatePlannedRegion(plan);
    element->PutHandle(region);
    ++m_store.ElementsCount;
    NoteInserted(element, key);
    return region != 0 || plan.shape == rgn::RegionShape::None;
}

int32_t TRGN::CreateElement(PLG_TYPE kind, const std::u16string& caption, int32_t itemData,
                            OLE_COLOR backColor, OLE_COLOR foreColor, OLE_COLOR borderColor,
                            const ole::Variant& points, const std::u16string& key) {
    if (!m_props.EditMode) return 0;
    const StepScope step = RecordStep();
    try {
        std::optional<std::vector<POINTAPI>> used = rgn::NewElementPoints(kind, rgn::GivenPointsOf(points));
        if (!used) return 0;
        // An element whose region cannot be made still counts: it holds 0, as a shapeless one does.
        AppendElement({kind, std::move(*used), caption, itemData, {}, backColor, foreColor, borderColor},
                      key);
        m_store.Order.AddOnTop();
        return m_store.ElementsCount;
    } catch (const core::RuntimeError&) {
        return 0;
    }
}

bool TRGN::AddElement(PLG_TYPE& eType, std::u16string& eCaption, int32_t& eItemData, OLE_COLOR& eBackColor,
                      OLE_COLOR& eForeColor, OLE_COLOR& eBorderColor, ole::Variant& Data,
                      std::u16string& eKey) {
    const int32_t added =
        CreateElement(eType, eCaption, eItemData, eBackColor, eForeColor, eBorderColor, Data, eKey);
    if (added <= 0) return false;
    RedrawChangedElement(added);
    return true;
}

bool TRGN::DeleteElement(int32_t ElmIndex) {
    if (ElmIndex == 0) return false;
    const StepScope step = RecordStep();
    ole::Ref<_Element> element = ElementAt(ElmIndex);
    // NOTE: a region that cannot be freed keeps its element, so it is never lost track of.
    const HRGN region = element->GetHandle();
    if (region != 0 && !DeleteObject(region)) return false;
    element->PutHandle(0);
    const RECT marks = WindowMarksExtent(ElmIndex);

    if (ElmIndex == m_select.SelectedElement) SetSelected(m_select.SelectedElement, 0);
    if (ElmIndex == m_select.CopiedElement) m_select.CopiedElement = 0;
    if (ElmIndex == m_select.HoverElement) m_select.HoverElement = 0;
    NoteRemoving(ElmIndex);
    m_store.Elements->Remove(ole::Variant(ElmIndex));
    --m_store.ElementsCount;
    m_store.Order.Remove(ElmIndex);
    const std::optional<RECT> painted = m_layers.painted.Remove(ElmIndex);
    // The indices of the elements after it follow them down. The selection still names the
    // same element, so nothing is announced.
    m_select.SelectedElement = rgn::IndexAfterDelete(m_select.SelectedElement, ElmIndex);
    m_select.CopiedElement = rgn::IndexAfterDelete(m_select.CopiedElement, ElmIndex);
    m_select.HoverElement = rgn::IndexAfterDelete(m_select.HoverElement, ElmIndex);
    UpdateMenuState();
    RedrawDeletedArea(painted, marks);
    return true;
}

void TRGN::RebuildRegions() {
    FreeGripRegions();
    // The layer keeps the old regions' paint until it is rebuilt.
    m_layers.painted.MakeStale();
    // A handle that an earlier element of this pass already holds (a host may give two
    // elements one) stays that element's.
    std::unordered_set<HRGN> rebuilt;
    try {
        for (int32_t i = 1; i <= m_store.ElementsCount; ++i) {
            const ole::Ref<_Element> element = ElementAt(i);
            RebuildRegion(*element, rebuilt.contains(element->GetHandle()));
            rebuilt.insert(element->GetHandle());
        }
    } catch (const core::RuntimeError&) {
        // The first failure stops the rebuild; the elements after it keep their regions.
    }
}

// The new region goes into the handle the element has, so a zoom spends none of the
// handles a table issues in its life.
void TRGN::RebuildRegion(_Element& element, bool handleTaken) {
    const rgn::RegionPlan plan = rgn::DescribeElementRegion(
        element.GetItemType(), rgn::PointsIn(static_cast<const Element&>(element).RegData()),
        m_props.ZoomFactor);
    const HRGN old = element.GetHandle();
    std::optional<gdi::Region> region = PlannedRegion(plan);
    if (gdi::Region* kept = region && !handleTaken ? gdi::LookupRegion(old) : nullptr) {
        *kept = std::move(*region);
        model::NoteElementsChange(); // the same handle, so the model cannot see it
        return;
    }
    // The old region goes first, so a full region table still has room for the new one.
    if (old != 0 && !handleTaken) DeleteObject(old);
    element.PutHandle(region ? gdi::AdoptRegion(std::move(*region)) : 0);
}

void TRGN::ClearElements() {
    ClearWindowSurface();
    m_layers.painted.MakeStale();
    ForgetHistory();
    // One pass over the old collection: a host may still hold it, so an element whose region
    // is freed keeps no handle of it and leaves, and one whose region cannot be freed stays.
    const ole::Ref<clElements> old = std::exchange(m_store.Elements, ole::MakeRef<clElements>());
    m_store.ElementsCount = 0;
    m_store.Order.Reset(0);
    old->RemoveIf([](_Element& element) {
        WatchElement(element, nullptr);
        if (!DeleteObject(element.GetHandle())) return false;
        element.PutHandle(0);
        return true;
    });
}

// Every element goes, and with them whatever names one: the selection (announced while its
// element is still there), its grips, the hover element and the copied element. A new
// map's element 3 is not the old one.
void TRGN::ClearMap() {
    SetSelected(m_select.SelectedElement, 0);
    FreeGripRegions();
    m_select.HoverElement = 0;
    m_select.CopiedElement = 0;
    ClearElements();
    UpdateMenuState();
}

void TRGN::FreeGripRegions() {
    for (HRGN grip : m_select.GripRegions)
        DeleteObject(grip);
    m_select.GripRegions.clear();
}

void TRGN::ClearWindowSurface() {
    if (!hWnd()) return;
    RECT client;
    GetClientRect(hWnd(), &client);
    HBRUSH brush = CreateSolidBrush(host::ToRgb(BackColor()));
    FillRect(m_layers.m_hDC, &client, brush);
    DeleteObject(brush);
}

double TRGN::GetZoomFactor() const {
    return m_props.ZoomFactor;
}

void TRGN::PutZoomFactor(double value) {
    ClearWindowSurface();
    m_props.ZoomFactor = value;
    RebuildRegions();
    PropertyChanged(u"ZoomFactor");
    RefreshToolWindow(true);
}
