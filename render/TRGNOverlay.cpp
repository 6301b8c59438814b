// Inverting mode and the guide lines: every line is drawn over a fresh copy of the picture
// on each draw pass, so a line drawn twice (two lines at one place) cancels itself out.
#include "control/TRGN.h"
#include "edit/GuideRules.h"
#include "platform/gdi/Gdi.h"

void TRGN::BeginXorDraw(HDC& hDC) {
    rgn::BeginXorDraw(m_xor, hDC, m_layers.m_hDC);
}

void TRGN::EndXorDraw(HDC& hDC) {
    rgn::EndXorDraw(m_xor, hDC, m_layers.m_hDC);
}

void TRGN::DrawGuideLine(HDC hDC, const rgn::GuideLine& line) const {
    rgn::DrawLines(hDC, std::span(&line, 1),
                   {m_props.ZoomFactor,
                    {m_layers.m_lOriginX, m_layers.m_lOriginY},
                    m_layers.BackgroundPictureWidth,
                    m_layers.BackgroundPictureHeight});
}

// Guide lines show only in edit mode.
void TRGN::DrawGuideLines(HDC hDC) {
    if (!m_props.EditMode) return;
    BeginXorDraw(hDC);
    const int32_t count = m_guides.GuideLineCount;
    for (int32_t i = 0; i < count; ++i)
        DrawGuideLine(m_layers.surface.m_hMemDC, m_guides.GuideLines[size_t(i)]);
    EndXorDraw(hDC);
}

int32_t TRGN::AddLine(int32_t l, bool& bVertical, bool& bRefresh) {
    if (!m_props.EditMode) return 0;
    m_guides.GuideLines.push_back({l, bVertical});
    HDC surface = m_layers.surface.m_hMemDC;
    BeginXorDraw(surface);
    DrawGuideLine(surface, m_guides.GuideLines.back());
    EndXorDraw(surface);
    m_guides.GuideLineCount = int32_t(m_guides.GuideLines.size());
    if (bRefresh) {
        bool select = true;
        Repaint(select);
    }
    return m_guides.GuideLineCount;
}

// Both counts come first, so a grid that would leave 32 bits raises before a line is
// added. A step of 0 or less adds no lines across its axis.
ole::Variant TRGN::AddGrid(int32_t& StepX, int32_t& StepY) {
    const int32_t horizontalLines =
        rgn::GridLineCount(m_layers.BackgroundPictureHeight, m_props.ZoomFactor, StepY);
    const int32_t verticalLines =
        rgn::GridLineCount(m_layers.BackgroundPictureWidth, m_props.ZoomFactor, StepX);
    bool horizontal = false, vertical = true, refresh = false;
    for (int32_t i = 1; i <= horizontalLines; ++i)
        AddLine(i * StepY, horizontal, refresh);
    for (int32_t i = 1; i <= verticalLines; ++i)
        AddLine(i * StepX, vertical, refresh);
    bool select = true;
    Repaint(select);
    return {};
}

ole::Variant TRGN::ClearGrid() {
    m_guides = {};
    bool rebuild = false, refresh = true, select = true;
    Draw(rebuild, refresh, select);
    return {};
}
