// Inverting mode and the guide lines: every line is drawn over a fresh copy of the picture
// on each draw pass, so a line drawn twice (two lines at one place) cancels itself out.
#include "control/TRGN.h"
#include "platform/gdi/Gdi.h"

#include <cmath>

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

ole::Variant TRGN::AddGrid(int32_t& StepX, int32_t& StepY) {
    const double mapHeight = m_layers.BackgroundPictureHeight / m_props.ZoomFactor;
    const double mapWidth = m_layers.BackgroundPictureWidth / m_props.ZoomFactor;
    // NOTE: a step of 0 or less, or a zoom of 0, would never end the loops; such a grid
    // is refused.
    if (StepX <= 0 || StepY <= 0 || !std::isfinite(mapHeight) || !std::isfinite(mapWidth)) return {};
    bool horizontal = false, vertical = true, refresh = false;
    for (int32_t s = 0; mapHeight - StepY > s;) {
        s += StepY;
        AddLine(s, horizontal, refresh);
    }
    for (int32_t s = 0; mapWidth - StepX > s;) {
        s += StepX;
        AddLine(s, vertical, refresh);
    }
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
