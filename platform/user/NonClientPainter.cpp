// The platform's own drawing of frames, captions, menu bars and scroll bars.
#include "platform/gdi/Gdi.h"
#include "platform/gdi/ScopedSelect.h"
#include "platform/user/Desktop.h"
#include "platform/user/Glyphs.h"
#include "platform/user/Menu.h"
#include "platform/user/MenuPainter.h"
#include "platform/user/MenuTracker.h"
#include "platform/user/NonClient.h"
#include "platform/user/ScrollTracker.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/User.h"
#include "platform/user/WindowOps.h"

#include <cstring>

namespace user {

namespace {

enum class PartState { Normal, Hovered, Pressed };

// One arrow button or the thumb, in the bar's look.
void PaintBarButton(HDC hdc, const RECT& r, int look, PartState state, const ArrowDirection* glyph,
                    bool enabled) {
    int glyphColor = enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT;
    bool sunken = state == PartState::Pressed;
    // The Encarta look stays flat until the part is hovered, while the regular look is raised at
    // rest. A pressed part in either look falls through to the plain face with a single shadow
    // outline.
    bool raised3d = look == FSB_REGULAR_MODE || (look == FSB_ENCARTA_MODE && state != PartState::Normal);
    RECT inner = r;
    if (look == FSB_FLAT_MODE && state != PartState::Normal) {
        // The flat look shows the part under the pointer in inverted colours.
        FillSys(hdc, r, COLOR_3DDKSHADOW);
        glyphColor = COLOR_BTNHIGHLIGHT;
    } else if (raised3d && !sunken) {
        DrawEdge(hdc, &inner, EDGE_RAISED, BF_RECT | BF_MIDDLE);
    } else {
        FillSys(hdc, r, COLOR_BTNFACE);
        FrameSys(hdc, r, COLOR_BTNSHADOW);
    }
    if (!glyph) return;
    // The glyph moves one pixel right and down with a pressed button. A disabled glyph is drawn
    // twice, first a highlight copy one pixel further on and then the gray one over it, which
    // makes it look engraved; the order matters because the gray must end up on top.
    RECT g = sunken ? RECT{r.Left + 1, r.Top + 1, r.Right + 1, r.Bottom + 1} : r;
    if (!enabled)
        DrawArrowGlyph(hdc, {g.Left + 1, g.Top + 1, g.Right + 1, g.Bottom + 1}, *glyph, COLOR_BTNHIGHLIGHT);
    DrawArrowGlyph(hdc, g, *glyph, glyphColor);
}

// Pressed is asked first, so a part that is both pressed and under the pointer counts as pressed.
PartState StateOf(HWND hwnd, int bar, ScrollPart part) {
    if (ScrollTracker::PressedPart(hwnd, bar) == part) return PartState::Pressed;
    if (ScrollTracker::HoveredPart(hwnd, bar) == part) return PartState::Hovered;
    return PartState::Normal;
}

void PaintScrollBar(HDC hdc, const Window& w, int bar, const RECT& rect) {
    const ScrollBarData& d = w.bars[bar];
    bool vertical = bar == SB_VERT;
    // The bar as a whole is disabled just when both arrow bits are set. With one bit set, that
    // arrow alone turns gray below.
    bool enabled = (d.disabledArrows & ESB_DISABLE_BOTH) != ESB_DISABLE_BOTH;
    // A position supplied by the tracker takes precedence over the stored one, so the thumb can be
    // shown somewhere d.pos does not yet say.
    int pos = ScrollTracker::TrackPos(w.self, bar).value_or(d.pos);
    ScrollLayout l = LayOutScrollBar(rect, vertical, d, pos, enabled);
    int look = w.flatScrollBars ? d.flatStyle : FSB_REGULAR_MODE;

    if (look == FSB_REGULAR_MODE) {
        FillChecker(hdc, l.track, COLOR_BTNHIGHLIGHT, COLOR_BTNFACE);
    } else {
        FillSys(hdc, l.track, COLOR_BTNFACE);
    }
    if (!IsEmptyRect(l.thumb)) {
        ScrollPart pressed = ScrollTracker::PressedPart(w.self, bar);
        // While a page area is held down, the track between the thumb and that end is darkened.
        // For a vertical track from 16 to 100 with the thumb at 40 to 60, PageBack fills 16 to 40
        // and PageForward 60 to 100. This has to come after the track fill, which would cover it.
        RECT page = l.track;
        if (pressed == ScrollPart::PageBack)
            (vertical ? page.Bottom : page.Right) = vertical ? l.thumb.Top : l.thumb.Left;
        if (pressed == ScrollPart::PageForward)
            (vertical ? page.Top : page.Left) = vertical ? l.thumb.Bottom : l.thumb.Right;
        if (pressed == ScrollPart::PageBack || pressed == ScrollPart::PageForward)
            FillSys(hdc, page, COLOR_3DDKSHADOW);
        // A pressed thumb is drawn as Normal: StateOf reports Pressed before Hovered, and anything
        // but Hovered is mapped to Normal here. The thumb therefore does not look sunken during a
        // drag.
        PaintBarButton(hdc, l.thumb, look,
                       StateOf(w.self, bar, ScrollPart::Thumb) == PartState::Hovered ? PartState::Hovered
                                                                                     : PartState::Normal,
                       nullptr, true);
    }
    ArrowDirection back = vertical ? ArrowDirection::Up : ArrowDirection::Left;
    ArrowDirection forward = vertical ? ArrowDirection::Down : ArrowDirection::Right;
    PaintBarButton(hdc, l.arrowBack, look, StateOf(w.self, bar, ScrollPart::ArrowBack), &back,
                   enabled && !(d.disabledArrows & ESB_DISABLE_LTUP));
    PaintBarButton(hdc, l.arrowForward, look, StateOf(w.self, bar, ScrollPart::ArrowForward), &forward,
                   enabled && !(d.disabledArrows & ESB_DISABLE_RTDN));
}

void PaintFrame(HDC hdc, const Window& w, const FrameParts& p, bool active) {
    RECT r{0, 0, w.Width(), w.Height()};
    if (p.frame == kBorderSize) {
        FrameSys(hdc, r, COLOR_WINDOWFRAME);
    } else if (p.frame > 0) {
        // EDGE_RAISED is two pixels thick and BF_ADJUST shrinks r past it, which is why the loop
        // starts at 2. A frame of 4 gets two more one-pixel rings, each drawn on r before r
        // shrinks again. The ring colour follows activation for sizing frames alone.
        DrawEdge(hdc, &r, EDGE_RAISED, BF_RECT | BF_ADJUST);
        int ring = (w.frameStyle & WS_THICKFRAME) ? (active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER)
                                                  : COLOR_BTNFACE;
        for (int32_t i = 2; i < p.frame; ++i) {
            FrameSys(hdc, r, ring);
            r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
        }
    }
}

void PaintCaption(HDC hdc, const Window& w, const FrameParts& p, bool active) {
    RECT bar = p.caption;
    // The bottom row is a separating line in the face colour; bar is then shortened so that the
    // caption fill and the text centring leave it out.
    FillSys(hdc, {bar.Left, bar.Bottom - 1, bar.Right, bar.Bottom}, COLOR_BTNFACE);
    bar.Bottom -= 1;
    FillSys(hdc, bar, active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
    bool tool = w.frameExStyle & WS_EX_TOOLWINDOW;
    LOGFONTA lf;
    // A negative height asks for the character height rather than the cell height, so internal
    // leading is not counted.
    lf.lfHeight = tool ? -10 : -11;
    lf.lfWeight = FW_BOLD;
    std::strcpy(lf.lfFaceName, "Tahoma");
    HFONT font = CreateFontIndirectA(&lf);
    {
        gdi::ScopedSelect selected(hdc, font);
        SetBkMode(hdc, TRANSPARENT);
        SetTextColor(hdc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
        // The text stops 2 pixels before the close box, or before the end of the bar when there is
        // none. Longer titles end in an ellipsis, and DT_NOPREFIX keeps an ampersand in the title
        // as a character.
        RECT text{bar.Left + 3, bar.Top, IsEmptyRect(p.closeBox) ? bar.Right - 2 : p.closeBox.Left - 2,
                  bar.Bottom};
        DrawTextA(hdc, w.text.c_str(), -1, &text,
                  DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
    DeleteObject(font);
    if (!IsEmptyRect(p.closeBox)) {
        RECT box = p.closeBox;
        DrawFrameControl(hdc, &box, DFC_CAPTION,
                         DFCS_CAPTIONCLOSE | (IsCloseBoxPressed(w.self) ? DFCS_PUSHED : 0));
    }
}

void PaintEdges(HDC hdc, const Window& w, const FrameParts& p) {
    if (!p.edge) return;
    // The outer rectangle is rebuilt from the client area outwards. Scroll bars lie inside the
    // edge, so a shown bar supplies the right or bottom side: with an edge of 2, a client from 10
    // to 90 and a bar from 90 to 106, it spans 8 to 108.
    RECT r{p.client.Left - p.edge, p.client.Top - p.edge,
           (IsEmptyRect(p.vScroll) ? p.client.Right : p.vScroll.Right) + p.edge,
           (IsEmptyRect(p.hScroll) ? p.client.Bottom : p.hScroll.Bottom) + p.edge};
    // With both styles set, BF_ADJUST moves r inwards after the client edge, so the static edge
    // lands inside it. This matches LayOutFrame, which adds both widths to p.edge.
    if (w.frameExStyle & WS_EX_CLIENTEDGE) DrawEdge(hdc, &r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    if (w.frameExStyle & WS_EX_STATICEDGE) DrawEdge(hdc, &r, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
}

} // namespace

void PaintNonClient(HWND hwnd) {
    Desktop& d = Desktop::Get();
    Window* w = d.Find(hwnd);
    if (!w || w->minimized) return;
    FrameParts p = LayOutFrame(FrameInputOf(*w));
    // A client area that covers the whole window leaves nothing to draw. This and the earlier
    // return come before GetWindowDC, so they have no DC to release.
    if (p.client == RECT{0, 0, w->Width(), w->Height()}) return;
    HDC hdc = GetWindowDC(hwnd);
    if (!hdc) return;
    // Activation is that of the top-level window, so a framed child changes its look together with
    // the window that holds it.
    bool active = d.active == d.TopLevelOf(hwnd);
    PaintFrame(hdc, *w, p, active);
    if (!IsEmptyRect(p.caption)) PaintCaption(hdc, *w, p, active);
    // For a child window the layout leaves menuBar empty, so a nonzero menu field does not lead to
    // a bar being drawn.
    if (Menu* m = FindMenu(w->menu); m && !IsEmptyRect(p.menuBar))
        PaintMenuBar(hdc, *m, p.menuBar, MenuTracker::OpenBarItem(hwnd));
    PaintEdges(hdc, *w, p);
    if (!IsEmptyRect(p.vScroll)) PaintScrollBar(hdc, *w, SB_VERT, p.vScroll);
    if (!IsEmptyRect(p.hScroll)) PaintScrollBar(hdc, *w, SB_HORZ, p.hScroll);
    if (!IsEmptyRect(p.sizeBox)) FillSys(hdc, p.sizeBox, COLOR_BTNFACE);
    ReleaseDC(hwnd, hdc);
}

} // namespace user
