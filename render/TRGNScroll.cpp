// The region control's viewport: the scroll bar wrapper m_cScroll, which exists only in a
// host at run time, the view size and scroll positions every draw pass takes from it, the
// positions reported in map pixels, and scrolling an element into view.
#include "control/TRGN.h"
#include "platform/core/RuntimeError.h"
#include "platform/gdi/Gdi.h"
#include "render/ViewportBars.h"

void TRGN::CreateScrollBars() {
    rgn::Viewport& v = m_view;
    v.m_cScroll = ole::MakeRef<rgn::cScrollBars>();
    v.m_cScroll->SetEventSink(this);
    v.m_cScroll->Create(hWnd());
    v.m_cScroll->SetOrientation(2);
    v.m_cScroll->SetVisible(SB_HORZ, false);
    v.m_cScroll->SetVisible(SB_VERT, false);
}

// NOTE: the hook may still hold the bars for the message being dispatched; without the
// sink they cannot reach a control that is going away.
void TRGN::DropScrollBars() {
    if (!m_view.m_cScroll) return;
    m_view.m_cScroll->SetEventSink(nullptr);
    m_view.m_cScroll = nullptr;
}

rgn::cScrollBars& TRGN::ScrollBars() const {
    // A designer has no bars; the callers that run there ignore the failure.
    if (!m_view.m_cScroll) core::Raise(core::kErrObjectNotSet);
    return *m_view.m_cScroll;
}

void TRGN::UpdateViewport() {
    rgn::DrawingLayers& l = m_layers;
    RECT window{};
    GetWindowRect(hWnd(), &window);
    const rgn::ViewportLayout layout =
        rgn::LayOutViewport(window, BorderStyle() != 0, l.BackgroundPictureWidth, l.BackgroundPictureHeight,
                            GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL));
    const rgn::ViewportState state =
        rgn::ApplyViewport(ScrollBars(), layout, l.BackgroundPictureWidth, l.BackgroundPictureHeight,
                           m_view.m_bAllowHScroll, m_view.m_bAllowVScroll);
    l.m_lViewWidth = state.m_lViewWidth;
    l.m_lViewHeight = state.m_lViewHeight;
    l.m_lScrollX = state.m_lScrollX;
    l.m_lScrollY = state.m_lScrollY;
}

void TRGN::Scroll(int32_t bar) {
    Change(bar);
}

void TRGN::Change(int32_t) {
    bool rebuild = false, refresh = false, select = true;
    Draw(rebuild, refresh, select);
}

bool TRGN::GetScrollValues(int32_t& lHorizontal, int32_t& lVertical) {
    const rgn::cScrollBars& bars = ScrollBars();
    lHorizontal = rgn::MapScrollValue(bars.Value(SB_HORZ), m_props.ZoomFactor);
    lVertical = rgn::MapScrollValue(bars.Value(SB_VERT), m_props.ZoomFactor);
    return false;
}

bool TRGN::EnsureVisible(int32_t& ElmIndex, bool& bAnimation) {
    if (ElmIndex < 1 || ElmIndex > m_store.ElementsCount) return false;
    RECT box{};
    GetViewBox(ElementAt(ElmIndex)->GetHandle(), box);
    const POINTAPI centre = rgn::BoxCentre(box);
    RECT client{};
    GetClientRect(hWnd(), &client);
    if (rgn::StrictlyInside(client, centre)) return true;

    rgn::cScrollBars& bars = ScrollBars();
    const rgn::AxisScroll horizontal = rgn::PlanAxisScroll(
        bars.Visible(SB_HORZ), centre.X, client.Left, client.Right, bars.Value(SB_HORZ), bars.Max(SB_HORZ));
    const rgn::AxisScroll vertical = rgn::PlanAxisScroll(
        bars.Visible(SB_VERT), centre.Y, client.Top, client.Bottom, bars.Value(SB_VERT), bars.Max(SB_VERT));
    // The passes of an animation draw without the selection marks; they come once at the end.
    const bool bSelectEachPass = !bAnimation;
    const rgn::ScrollPass pass = rgn::BarsScrollPass(bars, m_props.Redraw, [this, bSelectEachPass] {
        bool rebuild = false, refresh = false, select = bSelectEachPass;
        Draw(rebuild, refresh, select);
    });
    if (!bAnimation) {
        (void)pass({horizontal.target, vertical.target});
        return true;
    }
    rgn::AnimateScroll(horizontal, vertical, pass);
    bool select = true;
    Repaint(select);
    return true;
}

bool TRGN::GetViewBox(HRGN hRgn, RECT& Box) const {
    if (GetRgnBox(hRgn, &Box) == ERROR) return false;
    Box.Left -= m_layers.m_lOriginX;
    Box.Right -= m_layers.m_lOriginX;
    Box.Top -= m_layers.m_lOriginY;
    Box.Bottom -= m_layers.m_lOriginY;
    return true;
}
