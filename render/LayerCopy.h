#pragma once
// The part of the picture layer a view shows: the view's rectangle at the origin, cut to
// the layer, and where that part lands in the view. Outside the layer (a negative origin
// from centring, or a layer smaller than the view) the view keeps its pixels.
#include "platform/core/Geometry.h"
#include "platform/gdi/GdiDefs.h"

#include <cstdint>
#include <optional>

namespace rgn {

struct LayerBlit {
    POINTAPI to;   // in the view
    POINTAPI from; // in the layer
    SIZE size;
    friend bool operator==(const LayerBlit&, const LayerBlit&) = default;
};

// None when the view sees nothing of the layer.
[[nodiscard]] std::optional<LayerBlit> VisibleLayerPart(POINTAPI origin, SIZE view, SIZE layer);

// Copies that part from layerDC to viewDC (SRCCOPY).
void CopyLayerToView(HDC viewDC, HDC layerDC, POINTAPI origin, SIZE view, SIZE layer);

} // namespace rgn
