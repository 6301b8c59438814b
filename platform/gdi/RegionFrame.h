#pragma once
// Frames a few rows tall, made in one pass over a region's bands (Region::Frame's fast
// path; internal to the drawing part).
#include "platform/gdi/GdiDefs.h"
#include "platform/gdi/Region.h"

#include <cstdint>
#include <vector>

namespace gdi {

// The frames no taller than this go through ThinFrameBoxes: each band meets its neighbours
// within h rows, so taller ones would cost in proportion to h squared per band.
constexpr int32_t kThinFrameRows = 2;

// The pixels of Region::Frame(w, h) for 0 <= h <= kThinFrameRows and w >= 0, as boxes in
// band order that do not overlap, in place of what `frame` held.
void ThinFrameBoxes(const Region& region, int32_t w, int32_t h, std::vector<RECT>& frame);

// The pixels of Region::Frame(outer) off Region::Frame(inner), the same way, for
// 0 <= inner <= outer <= kThinFrameRows in height and 0 <= inner <= outer in width: what
// inverting both frames changes.
void ThinRingBoxes(const Region& region, SIZE outer, SIZE inner, std::vector<RECT>& ring);
// The same from the region's bands, whatever the region's size: the way of regions too
// large for the masks of their rows that small ones go through.
void BandRingBoxes(const Region& region, SIZE outer, SIZE inner, std::vector<RECT>& ring);

} // namespace gdi
