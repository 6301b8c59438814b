/*
 * Draws frames, edges and small marks out of filled rectangles, without pens or bitmaps. Nearly
 * everything goes through FillSys, which takes a system colour index and skips empty rectangles,
 * so the shapes may be computed for tiny areas without extra checks. The checker pattern alone
 * sets single pixels. DrawFrameControl combines the parts: DrawEdge for the button's border and
 * face, then the cross on top.
 */
#include "platform/user/Glyphs.h"

#include "platform/gdi/Gdi.h"
#include "platform/user/User.h"

#include <algorithm>

namespace user {

void FillSys(HDC hdc, const RECT& rect, int colorIndex) {
    // A system colour index plus one stands for a brush in the Windows API; the one keeps index 0
    // from being a null handle.
    if (rect.Right > rect.Left && rect.Bottom > rect.Top) FillRect(hdc, &rect, HBRUSH(colorIndex + 1));
}

void FrameSys(HDC hdc, const RECT& r, int colorIndex) {
    FillSys(hdc, {r.Left, r.Top, r.Right, r.Top + 1}, colorIndex);
    FillSys(hdc, {r.Left, r.Bottom - 1, r.Right, r.Bottom}, colorIndex);
    FillSys(hdc, {r.Left, r.Top, r.Left + 1, r.Bottom}, colorIndex);
    FillSys(hdc, {r.Right - 1, r.Top, r.Right, r.Bottom}, colorIndex);
}

// Stacks lines of 1, 3, 5... pixels, narrowest at the tip. A 16x16 button gives depth 17 / 4 = 4
// and, for Up, rows 6 to 9 with widths 1, 3, 5 and 7; Down and Right reverse the order through
// step.
void DrawArrowGlyph(HDC hdc, const RECT& r, ArrowDirection direction, int colorIndex) {
    int32_t w = r.Right - r.Left, h = r.Bottom - r.Top;
    bool vertical = direction == ArrowDirection::Up || direction == ArrowDirection::Down;
    // Height of the triangle along its direction: a quarter of the button, at least 1.
    int32_t depth = std::max<int32_t>(1, (std::min(w, h) + 1) / 4);
    int32_t cx = r.Left + w / 2, cy = r.Top + h / 2;
    for (int32_t i = 0; i < depth; ++i) {
        int32_t half = i; // row i is 2*i+1 pixels wide
        int32_t step =
            (direction == ArrowDirection::Up || direction == ArrowDirection::Left) ? i : depth - 1 - i;
        if (vertical) {
            int32_t y = cy - depth / 2 + step;
            FillSys(hdc, {cx - half, y, cx + half + 1, y + 1}, colorIndex);
        } else {
            int32_t x = cx - depth / 2 + step;
            FillSys(hdc, {x, cy - half, x + 1, cy + half + 1}, colorIndex);
        }
    }
}

void DrawCrossGlyph(HDC hdc, const RECT& r, int colorIndex) {
    // Each stroke is two pixels wide, so the cross covers n + 1 columns and n rows. In a 16x14
    // rectangle n is 8, and the cross spans columns 3 to 11 and rows 3 to 10.
    int32_t n = std::max<int32_t>(2, std::min(r.Right - r.Left - 8, r.Bottom - r.Top - 6));
    int32_t x0 = r.Left + (r.Right - r.Left - n - 1) / 2, y0 = r.Top + (r.Bottom - r.Top - n) / 2;
    for (int32_t i = 0; i < n; ++i) {
        FillSys(hdc, {x0 + i, y0 + i, x0 + i + 2, y0 + i + 1}, colorIndex);
        FillSys(hdc, {x0 + n - 1 - i, y0 + i, x0 + n + 1 - i, y0 + i + 1}, colorIndex);
    }
}

void DrawCheckGlyph(HDC hdc, const RECT& r, int colorIndex) {
    int32_t x0 = r.Left + (r.Right - r.Left - 7) / 2, y0 = r.Top + (r.Bottom - r.Top - 7) / 2;
    // A short stroke down to the right, then a long one up to the right, 3 pixels tall.
    for (int32_t i = 0; i < 7; ++i) {
        // The tops for i = 0 to 6 are 2, 3, 4, 3, 2, 1, 0 below y0; with 3 pixels each the mark
        // fills a 7x7 box.
        int32_t y = i < 2 ? y0 + 2 + i : y0 + 4 - (i - 2);
        FillSys(hdc, {x0 + i, y, x0 + i + 1, y + 3}, colorIndex);
    }
}

// The parity comes from the DC's coordinates, not from the rectangle's corner, so neighbouring
// areas continue one pattern.
void FillChecker(HDC hdc, const RECT& r, int colorA, int colorB) {
    COLORREF a = GetSysColor(colorA), b = GetSysColor(colorB);
    for (int32_t y = r.Top; y < r.Bottom; ++y)
        for (int32_t x = r.Left; x < r.Right; ++x)
            SetPixel(hdc, x, y, ((x + y) & 1) ? b : a);
}

} // namespace user

BOOL DrawEdge(HDC hdc, RECT* rect, UINT edge, UINT flags) {
    using user::FillSys;
    if (!rect) return FALSE;
    RECT r = *rect;
    struct Ring {
        UINT raised, sunken;
        int raisedTopLeft, raisedBottomRight, sunkenTopLeft, sunkenBottomRight;
    };
    const Ring rings[] = {
        {BDR_RAISEDOUTER, BDR_SUNKENOUTER, COLOR_3DLIGHT, COLOR_3DDKSHADOW, COLOR_3DSHADOW,
         COLOR_3DHIGHLIGHT},
        {BDR_RAISEDINNER, BDR_SUNKENINNER, COLOR_3DHIGHLIGHT, COLOR_3DSHADOW, COLOR_3DDKSHADOW,
         COLOR_3DLIGHT},
    };
    for (const Ring& ring : rings) {
        // A ring that is not asked for takes no space, so an inner ring alone is drawn at the
        // rectangle's edge.
        if (!(edge & (ring.raised | ring.sunken))) continue;
        // The raised form wins if both bits of a ring are set.
        bool raised = edge & ring.raised;
        int tl = raised ? ring.raisedTopLeft : ring.sunkenTopLeft;
        int br = raised ? ring.raisedBottomRight : ring.sunkenBottomRight;
        if (flags & BF_TOP) FillSys(hdc, {r.Left, r.Top, r.Right, r.Top + 1}, tl);
        if (flags & BF_LEFT) FillSys(hdc, {r.Left, r.Top, r.Left + 1, r.Bottom}, tl);
        if (flags & BF_BOTTOM) FillSys(hdc, {r.Left, r.Bottom - 1, r.Right, r.Bottom}, br);
        if (flags & BF_RIGHT) FillSys(hdc, {r.Right - 1, r.Top, r.Right, r.Bottom}, br);
        // Only the drawn sides move inward, after all four are painted. With both rings and
        // BF_RECT, a 20x20 rectangle at 0 ends as 2 to 18, which BF_ADJUST hands back.
        if (flags & BF_LEFT) ++r.Left;
        if (flags & BF_TOP) ++r.Top;
        if (flags & BF_RIGHT) --r.Right;
        if (flags & BF_BOTTOM) --r.Bottom;
    }
    if (flags & BF_MIDDLE) FillSys(hdc, r, COLOR_BTNFACE);
    if (flags & BF_ADJUST) *rect = r;
    return TRUE;
}

BOOL DrawFrameControl(HDC hdc, RECT* rect, UINT type, UINT state) {
    // The low byte of state selects the button; whatever is not the caption's close button draws
    // nothing and returns FALSE.
    if (!rect || type != DFC_CAPTION || (state & 0xFF) != DFCS_CAPTIONCLOSE) return FALSE;
    RECT r = *rect;
    bool pushed = state & DFCS_PUSHED;
    DrawEdge(hdc, &r, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_MIDDLE);
    RECT glyph = pushed ? RECT{r.Left + 1, r.Top + 1, r.Right + 1, r.Bottom + 1} : r;
    // The light copy lies one pixel down and right and must be drawn first, so that the grey cross
    // covers it and looks engraved.
    if (state & DFCS_INACTIVE) {
        user::DrawCrossGlyph(hdc, {glyph.Left + 1, glyph.Top + 1, glyph.Right + 1, glyph.Bottom + 1},
                             COLOR_BTNHIGHLIGHT);
        user::DrawCrossGlyph(hdc, glyph, COLOR_GRAYTEXT);
    } else {
        user::DrawCrossGlyph(hdc, glyph, COLOR_BTNTEXT);
    }
    return TRUE;
}
