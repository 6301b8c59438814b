// Dragging a guide line: the press lifts the line off the off-screen surface, each move
// draws it on the window at the pointer, and the release puts it on the nearest map
// pixel and back on the surface. Lines do not snap to anything while dragged.
#include "control/TRGN.h"
#include "platform/core/RuntimeError.h"
#include "platform/gdi/Gdi.h"
#include "platform/host/InputArgs.h"

rgn::GuideView TRGN::GuideViewOf() const {
    return {m_guides.GuideLines,
            {m_layers.m_lOriginX, m_layers.m_lOriginY},
            m_props.ZoomFactor,
            m_props.GuideDistance};
}

rgn::GuideLineFrame TRGN::GuideFrame() const {
    return {m_props.ZoomFactor,
            {m_layers.m_lOriginX, m_layers.m_lOriginY},
            m_layers.BackgroundPictureWidth,
            m_layers.BackgroundPictureHeight};
}

rgn::GuideLine& TRGN::GuideAt(int32_t number) {
    if (number < 1 || number > int32_t(m_guides.GuideLines.size())) core::Raise(core::kErrSubscript);
    return m_guides.GuideLines[size_t(number - 1)];
}

bool TRGN::TrackGuideLine(int16_t Button, int32_t px, int32_t py) {
    rgn::GestureState& g = m_gesture;
    if (!(Button & host::kButtonLeft)) {
        const rgn::GuideHit hit = rgn::HitGuideLine({px, py}, m_guides.GuideLines, m_props.ZoomFactor);
        if (hit.line) {
            SetMousePointer(hit.pointer);
            g.MouseTarget = hit.line;
            g.MouseMode = rgn::MouseMode::GuideLine;
            return true;
        }
        if (g.MouseMode == rgn::MouseMode::GuideLine) g.MouseMode = rgn::MouseMode::Idle;
        return false;
    }
    if (g.MouseMode != rgn::MouseMode::GuideLine) return false;
    const rgn::GuideLine& line = GuideAt(g.MouseTarget);
    int32_t& last = line.Vertical ? g.LastPoint.X : g.LastPoint.Y;
    const HDC window = m_layers.m_hDC;
    for (const int32_t at : {last, line.Vertical ? px - m_layers.m_lOriginX : py - m_layers.m_lOriginY}) {
        const rgn::LineSegment segment = rgn::DraggedGuideSegment(line, GuideFrame(), at);
        MoveToEx(window, segment.from.X, segment.from.Y, nullptr);
        LineTo(window, segment.to.X, segment.to.Y);
        last = at;
    }
    return true;
}

// The window still shows the line; it stays in inverting mode until the release.
void TRGN::LiftGuideLine() {
    const rgn::GuideLine& line = GuideAt(m_gesture.MouseTarget);
    HDC surface = m_layers.surface.m_hMemDC;
    BeginXorDraw(surface);
    DrawGuideLine(surface, line);
    const rgn::LineSegment segment = rgn::GuideLineSegment(line, GuideFrame());
    (line.Vertical ? m_gesture.LastPoint.X : m_gesture.LastPoint.Y) =
        line.Vertical ? segment.from.X : segment.from.Y;
    EndXorDraw(surface);
    HDC window = 0;
    BeginXorDraw(window);
}

void TRGN::StoreGuideLine() {
    HDC window = 0;
    EndXorDraw(window);
    HDC surface = m_layers.surface.m_hMemDC;
    BeginXorDraw(surface);
    rgn::GuideLine& line = GuideAt(m_gesture.MouseTarget);
    line.Position = rgn::ReleasedGuidePosition(line.Vertical, m_gesture.LastPoint, PointerMapping());
    DrawGuideLine(surface, line);
    m_gesture.LastPoint = {};
    EndXorDraw(surface);
    m_gesture.MouseTarget = rgn::kNoTarget;
    bool select = true;
    Repaint(select);
}
