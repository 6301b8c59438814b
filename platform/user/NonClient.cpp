/*
 * Layout works by peeling: LayOutFrame begins with a rectangle the size of the window at origin
 * 0,0 and cuts bands off it until the client area is left. HitTestFrame gets those parts back
 * together with the same FrameInput and tests a point against them, so both must describe one size
 * and style. FrameInputOf reads these inputs from a live window; the other functions need no
 * window and keep no state.
 */
#include "platform/user/NonClient.h"

#include "platform/user/SystemMetrics.h"
#include "platform/user/Window.h"

#include <algorithm>

namespace user {

// Right and bottom are exclusive, so a point where two parts meet belongs to one of them, and an
// empty rectangle contains nothing.
bool Contains(const RECT& r, POINTAPI pt) {
    return pt.X >= r.Left && pt.X < r.Right && pt.Y >= r.Top && pt.Y < r.Bottom;
}

bool IsEmptyRect(const RECT& r) {
    return r.Right <= r.Left || r.Bottom <= r.Top;
}

// WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so both bits must be set; a plain WS_BORDER
// window has no caption.
bool HasCaption(DWORD style) {
    return (style & WS_CAPTION) == WS_CAPTION;
}

int32_t FrameThickness(DWORD style, DWORD exStyle) {
    if (style & WS_THICKFRAME) return kFrameSize;
    if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME)) return kDlgFrameSize;
    if (style & WS_BORDER) return kBorderSize;
    return 0;
}

FrameInput FrameInputOf(const Window& w) {
    return {w.frameStyle, w.frameExStyle, w.menu != 0 && !(w.frameStyle & WS_CHILD), w.Width(), w.Height()};
}

FrameParts LayOutFrame(const FrameInput& in) {
    FrameParts p;
    RECT r{0, 0, in.width, in.height};
    // Clamping keeps the rest from turning inside out: taking 3 from each side of a width of 4
    // gives 3 to 1, which becomes the empty 3 to 3.
    auto take = [&r](int32_t left, int32_t top, int32_t right, int32_t bottom) {
        r.Left += left;
        r.Top += top;
        r.Right -= right;
        r.Bottom -= bottom;
        r.Right = std::max(r.Right, r.Left);
        r.Bottom = std::max(r.Bottom, r.Top);
    };
    p.frame = FrameThickness(in.style, in.exStyle);
    take(p.frame, p.frame, p.frame, p.frame);

    if (HasCaption(in.style)) {
        bool tool = in.exStyle & WS_EX_TOOLWINDOW;
        int32_t h = std::min(tool ? kSmallCaptionHeight : kCaptionHeight, r.Bottom - r.Top);
        p.caption = {r.Left, r.Top, r.Right, r.Top + h};
        if (in.style & WS_SYSMENU) {
            // The button sits in the bar above its one-pixel bottom line, 2 pixels in.
            int32_t bh = std::max(h - 5, 0);
            int32_t bw = bh + 2;
            p.closeBox = {r.Right - 2 - bw, r.Top + 2, r.Right - 2, r.Top + 2 + bh};
        }
        take(0, h, 0, 0);
    }
    if (in.menuBar) {
        int32_t h = std::min(kMenuHeight, r.Bottom - r.Top);
        p.menuBar = {r.Left, r.Top, r.Right, r.Top + h};
        take(0, h, 0, 0);
    }
    if (in.exStyle & WS_EX_CLIENTEDGE) p.edge += kEdgeSize;
    if (in.exStyle & WS_EX_STATICEDGE) p.edge += kBorderSize;
    take(p.edge, p.edge, p.edge, p.edge);

    bool v = in.style & WS_VSCROLL;
    bool h = in.style & WS_HSCROLL;
    int32_t vw = v ? std::min(kScrollSize, r.Right - r.Left) : 0;
    int32_t hh = h ? std::min(kScrollSize, r.Bottom - r.Top) : 0;
    // Each bar stops short of the other by its thickness, which leaves the corner to sizeBox.
    if (v) p.vScroll = {r.Right - vw, r.Top, r.Right, r.Bottom - hh};
    if (h) p.hScroll = {r.Left, r.Bottom - hh, r.Right - vw, r.Bottom};
    if (v && h) p.sizeBox = {r.Right - vw, r.Bottom - hh, r.Right, r.Bottom};
    take(0, 0, vw, hh);
    p.client = r;
    return p;
}

LRESULT HitTestFrame(const FrameParts& p, const FrameInput& in, POINTAPI pt) {
    if (!Contains({0, 0, in.width, in.height}, pt)) return HTNOWHERE;
    if (Contains(p.client, pt)) return HTCLIENT;
    // The close box lies inside the caption, so it has to be tested first.
    if (Contains(p.closeBox, pt)) return HTCLOSE;
    if (Contains(p.caption, pt)) return HTCAPTION;
    if (Contains(p.menuBar, pt)) return HTMENU;
    if (Contains(p.vScroll, pt)) return HTVSCROLL;
    if (Contains(p.hScroll, pt)) return HTHSCROLL;
    if (Contains(p.sizeBox, pt)) return (in.style & WS_THICKFRAME) ? HTGROWBOX : HTBORDER;
    // A point inside the frame that hit no part lies on the client or static edge, which does not
    // resize.
    bool insideFrame =
        pt.X >= p.frame && pt.X < in.width - p.frame && pt.Y >= p.frame && pt.Y < in.height - p.frame;
    if (!(in.style & WS_THICKFRAME) || insideFrame) return HTBORDER;
    // Corners reach a caption height along each side, as sizing frames do.
    int32_t corner = kCaptionHeight;
    // In a window 200 wide with a corner of 20, the top frame gives HTTOPLEFT at x = 10 and
    // HTTOPRIGHT from x = 180. Left and top win where corners overlap.
    bool left = pt.X < corner, right = pt.X >= in.width - corner;
    bool top = pt.Y < corner, bottom = pt.Y >= in.height - corner;
    if (pt.Y < p.frame) return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
    if (pt.Y >= in.height - p.frame) return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
    if (pt.X < p.frame) return top ? HTTOPLEFT : bottom ? HTBOTTOMLEFT : HTLEFT;
    return top ? HTTOPRIGHT : bottom ? HTBOTTOMRIGHT : HTRIGHT;
}

} // namespace user
