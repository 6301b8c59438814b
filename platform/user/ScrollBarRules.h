#pragma once
// The rules of a standard scroll bar as pure functions: how SetScrollInfo clamps, when
// the bar is needed, and where its arrows, track and thumb lie.
#include "platform/user/UserDefs.h"
#include "platform/user/Window.h"

namespace user {

// Applies the members fMask names, then clamps: nPage to 0..nMax-nMin+1, nPos to
// nMin..nMax-max(nPage-1,0).
[[nodiscard]] ScrollBarData ApplyScrollInfo(ScrollBarData bar, const SCROLLINFO& info);
// The largest position: nMax - max(nPage-1, 0), never below nMin.
[[nodiscard]] int MaxScrollPos(const ScrollBarData& bar);
// A bar is needed while its range is not empty and the page does not cover it.
[[nodiscard]] bool ScrollBarNeeded(const ScrollBarData& bar);

enum class ScrollPart { None, ArrowBack, PageBack, Thumb, PageForward, ArrowForward };

struct ScrollLayout {
    RECT arrowBack;
    RECT arrowForward;
    RECT track; // between the arrows
    RECT thumb; // empty when there is no room or nothing to scroll
};

// `bar` is the bar's rectangle; the thumb is drawn at `pos`.
[[nodiscard]] ScrollLayout LayOutScrollBar(const RECT& bar, bool vertical, const ScrollBarData& data, int pos,
                                           bool enabled);
[[nodiscard]] ScrollPart HitScrollBar(const ScrollLayout& layout, bool vertical, POINTAPI pt);
// The position whose thumb starts `thumbStart` pixels into the track (rounded, clamped).
[[nodiscard]] int PosFromThumb(const ScrollLayout& layout, bool vertical, const ScrollBarData& data,
                               int thumbStart);

} // namespace user
