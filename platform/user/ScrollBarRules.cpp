/*
 * Turns scroll bar state into clamped values, pixel rectangles and hit results, and a dragged
 * thumb back into a position. ApplyScrollInfo establishes the limits that the layout code relies
 * on; LayOutScrollBar then places arrows, track and thumb, and HitScrollBar and PosFromThumb read
 * that layout. Both directions share MaxScrollPos, so the end of the track and the last reachable
 * position agree. Nothing here keeps state between calls.
 */
#include "platform/user/ScrollBarRules.h"

#include "platform/user/NonClient.h"
#include "platform/user/SystemMetrics.h"

#include <algorithm>
#include <cstdint>

namespace user {

ScrollBarData ApplyScrollInfo(ScrollBarData bar, const SCROLLINFO& info) {
    if (info.fMask & SIF_RANGE) {
        bar.min = info.nMin;
        bar.max = info.nMax;
    }
    if (info.fMask & SIF_PAGE) bar.page = info.nPage;
    if (info.fMask & SIF_POS) bar.pos = info.nPos;
    // Widened to 64 bits because nMax - nMin + 1 can exceed an int. A reversed range gives a span
    // of 0, which also forces the page to 0.
    int64_t span = std::max<int64_t>(int64_t(bar.max) - bar.min + 1, 0);
    bar.page = UINT(std::min<int64_t>(bar.page, span));
    // The page must be clamped first, since MaxScrollPos depends on it: range 0..99 with page 10
    // allows positions up to 90.
    bar.pos = std::clamp(bar.pos, bar.min, std::max(MaxScrollPos(bar), bar.min));
    return bar;
}

int MaxScrollPos(const ScrollBarData& bar) {
    int64_t top = int64_t(bar.max) - std::max<int64_t>(int64_t(bar.page) - 1, 0);
    return int(std::max<int64_t>(top, bar.min));
}

bool ScrollBarNeeded(const ScrollBarData& bar) {
    return bar.max > bar.min && int64_t(bar.page) <= int64_t(bar.max) - bar.min;
}

namespace {

// Distances along the bar's axis.
int32_t Start(const RECT& r, bool v) {
    return v ? r.Top : r.Left;
}
int32_t End(const RECT& r, bool v) {
    return v ? r.Bottom : r.Right;
}

RECT Span(const RECT& bar, bool v, int32_t from, int32_t to) {
    return v ? RECT{bar.Left, from, bar.Right, to} : RECT{from, bar.Top, to, bar.Bottom};
}

int32_t ThumbLength(int32_t track, const ScrollBarData& d) {
    if (d.page == 0) return kScrollSize;
    int64_t range = int64_t(d.max) - d.min + 1;
    // A non-zero page implies a range of at least 1 after ApplyScrollInfo, so the division is
    // defined. Track 200, range 100, page 10 gives 20 pixels.
    return std::max<int32_t>(int32_t(int64_t(track) * d.page / range), kMinThumbSize);
}

} // namespace

ScrollLayout LayOutScrollBar(const RECT& bar, bool v, const ScrollBarData& d, int pos, bool enabled) {
    ScrollLayout l;
    int32_t from = Start(bar, v), to = End(bar, v);
    // On a bar shorter than two arrows each gets half: 20 pixels leave 10 apiece and no track.
    int32_t arrow = std::min(kScrollSize, (to - from) / 2);
    l.arrowBack = Span(bar, v, from, from + arrow);
    l.arrowForward = Span(bar, v, to - arrow, to);
    l.track = Span(bar, v, from + arrow, to - arrow);
    int32_t track = to - from - 2 * arrow;
    int32_t length = ThumbLength(track, d);
    if (!enabled || !ScrollBarNeeded(d) || length > track) return l;
    int maxPos = MaxScrollPos(d);
    // With track 200, thumb 20 and positions 0..90, position 45 lands at 180 * 45 / 90 = 90
    // pixels.
    int64_t offset =
        maxPos > d.min ? int64_t(track - length) * (int64_t(pos) - d.min) / (int64_t(maxPos) - d.min) : 0;
    offset = std::clamp<int64_t>(offset, 0, track - length);
    l.thumb = Span(bar, v, from + arrow + int32_t(offset), from + arrow + int32_t(offset) + length);
    return l;
}

ScrollPart HitScrollBar(const ScrollLayout& l, bool v, POINTAPI pt) {
    if (Contains(l.arrowBack, pt)) return ScrollPart::ArrowBack;
    if (Contains(l.arrowForward, pt)) return ScrollPart::ArrowForward;
    if (!Contains(l.track, pt)) return ScrollPart::None;
    if (IsEmptyRect(l.thumb)) return ScrollPart::None;
    if (Contains(l.thumb, pt)) return ScrollPart::Thumb;
    return (v ? pt.Y : pt.X) < Start(l.thumb, v) ? ScrollPart::PageBack : ScrollPart::PageForward;
}

int PosFromThumb(const ScrollLayout& l, bool v, const ScrollBarData& d, int thumbStart) {
    int32_t room = (End(l.track, v) - Start(l.track, v)) - (End(l.thumb, v) - Start(l.thumb, v));
    int maxPos = MaxScrollPos(d);
    if (room <= 0 || maxPos <= d.min) return d.min;
    int64_t offset = std::clamp<int64_t>(thumbStart, 0, room);
    int64_t span = int64_t(maxPos) - d.min;
    // Adding half of room rounds to the nearest position: room 180, span 90 and offset 91 give
    // 45.5, hence 46.
    return d.min + int((offset * span + room / 2) / room);
}

} // namespace user
