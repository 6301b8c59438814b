// Element painting: every element onto a DC in picture pixels (the picture layer's way of
// getting them), one element straight onto the window in view pixels, and the quick
// front-most fill of BringToFront.
#include "control/ElementConvert.h"
#include "control/TRGN.h"
#include "platform/gdi/Gdi.h"
#include "platform/host/FontScope.h"
#include "render/ElementPainter.h"
#include "render/ElementView.h"

namespace {

rgn::ElementLook LookOf(const _Element& element, HRGN region) {
    return {region, element.GetBackColor(), element.GetForeColor(), element.GetBorderColor(),
            element.GetCaption()};
}

} // namespace

// Painted in collection order, so a later element covers an earlier one whatever
// DrawOrder says.
ole::Variant TRGN::RefreshView(int32_t& lHDC) {
    if (!m_props.Redraw || !m_layers.m_bUserMode) return {};
    const HDC hdc = HDC(lHDC);
    rgn::ElementPainter painter(hdc, *Font());
    const int32_t count = m_store.ElementsCount;
    for (int32_t i = 1; i <= count; ++i) {
        ole::Ref<_Element> element = ElementAt(i);
        painter.Paint(LookOf(*element, element->GetHandle()));
    }
    return {};
}

bool TRGN::RedrawElement(int32_t& ElmIndex) {
    if (ElmIndex < 1 || ElmIndex > m_store.ElementsCount) return false;
    ole::Ref<_Element> element = ElementAt(ElmIndex);
    const PLG_TYPE kind = element->GetItemType();
    const std::vector<POINTAPI> view =
        rgn::ViewPointsOf(kind, rgn::PointsOf(element->GetRegData()), m_props.ZoomFactor,
                          {m_layers.m_lOriginX, m_layers.m_lOriginY});
    const HRGN region = BuildElementRegion(kind, view);
    {
        // The window's DC carries no font of its own; captions use the control's.
        host::FontScope controlFont(m_layers.m_hDC, *Font());
        rgn::ElementPainter painter(m_layers.m_hDC, *Font());
        painter.Paint(LookOf(*element, region));
    }
    DeleteObject(region);
    return false;
}

bool TRGN::BringToFront(int32_t& ElmIndex) {
    if (ElmIndex < 1 || ElmIndex > m_store.ElementsCount) return false;
    const StepScope step = RecordStep();
    ole::Ref<_Element> element = ElementAt(ElmIndex);
    // A moved copy: the element's own region stays in picture pixels.
    const HRGN inView = CreateRectRgn(0, 0, 0, 0);
    if (CombineRgn(inView, element->GetHandle(), 0, RGN_COPY) != ERROR &&
        OffsetRgn(inView, -m_layers.m_lOriginX, -m_layers.m_lOriginY) != ERROR)
        rgn::FillElementRegion(m_layers.m_hDC, inView, element->GetBackColor());
    DeleteObject(inView);
    NoteOrderChanging();
    m_store.Order.BringToFront(ElmIndex);
    return true;
}
