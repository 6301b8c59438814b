// Element painting: every element onto a DC in picture pixels (the picture layer's way of
// getting them), one element straight onto the window in view pixels, and the quick
// front-most fill of BringToFront.
#include "control/ElementConvert.h"
#include "control/TRGN.h"
#include "platform/gdi/Gdi.h"
#include "platform/host/FontScope.h"
#include "render/ClipScope.h"
#include "render/ElementPainter.h"
#include "render/ElementView.h"

#include <numeric>
#include <optional>

namespace {

rgn::ElementLook LookOf(const _Element& element, HRGN region) {
    return {region, element.GetBackColor(), element.GetForeColor(), element.GetBorderColor(),
            element.GetCaption()};
}

} // namespace

ole::Variant TRGN::RefreshView(int32_t& lHDC) {
    if (!m_props.Redraw || !m_layers.m_bUserMode) return {};
    (void)PaintElements(HDC(lHDC), nullptr);
    return {};
}

// Painted in collection order, so a later element covers an earlier one whatever
// DrawOrder says. With an area only the elements last painted there are painted again,
// clipped to it: the others have no pixel in it.
std::vector<RECT> TRGN::PaintElements(HDC hdc, const RECT* area) {
    std::vector<int32_t> indices;
    if (area) {
        indices = m_layers.painted.Meeting(*area);
    } else {
        indices.resize(size_t(std::max(m_store.ElementsCount, 0)));
        std::iota(indices.begin(), indices.end(), 1);
    }
    std::optional<rgn::ClipScope> clip;
    if (area) clip.emplace(hdc, *area);
    std::vector<RECT> boxes;
    boxes.reserve(indices.size());
    rgn::ElementPainter painter(hdc, *Font());
    for (const int32_t i : indices) {
        ole::Ref<_Element> element = ElementAt(i);
        boxes.push_back(painter.Paint(LookOf(*element, element->GetHandle())));
    }
    return boxes;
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
