/*
 * Works out the overlap of view and layer one axis at a time, then blits just that overlap.
 */
#include "render/LayerCopy.h"

#include "platform/gdi/Gdi.h"

#include <algorithm>

namespace rgn {

namespace {

struct Span {
    int64_t from = 0;
    int64_t to = 0;
};

// [origin, origin + view) cut to [0, layer).
Span Cut(int32_t origin, int32_t view, int32_t layer) {
    // The sum is 64-bit, so an origin near the 32-bit limit cannot wrap. Origin -20, view 100 and
    // layer 50 give [0, 50).
    return {std::max<int64_t>(origin, 0), std::min<int64_t>(int64_t(origin) + view, layer)};
}

} // namespace

std::optional<LayerBlit> VisibleLayerPart(POINTAPI origin, SIZE view, SIZE layer) {
    const Span x = Cut(origin.X, view.cx, layer.cx);
    const Span y = Cut(origin.Y, view.cy, layer.cy);
    if (x.to <= x.from || y.to <= y.from) return std::nullopt;
    // Subtracting the origin turns a layer position into a view position: 0 with origin -20 lands
    // at 20.
    return LayerBlit{{int32_t(x.from - origin.X), int32_t(y.from - origin.Y)},
                     {int32_t(x.from), int32_t(y.from)},
                     {int32_t(x.to - x.from), int32_t(y.to - y.from)}};
}

void CopyLayerToView(HDC viewDC, HDC layerDC, POINTAPI origin, SIZE view, SIZE layer) {
    const std::optional<LayerBlit> part = VisibleLayerPart(origin, view, layer);
    if (!part) return;
    BitBlt(viewDC, part->to.X, part->to.Y, part->size.cx, part->size.cy, layerDC, part->from.X, part->from.Y,
           SRCCOPY);
}

} // namespace rgn
