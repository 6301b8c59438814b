#include "platform/gdi/Region.h"

#include "platform/gdi/RegionFrame.h"
#include "platform/gdi/RegionPriv.h"
#include "platform/gdi/ScanConvert.h"
#include "platform/gdi/Stroke.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>
#include <optional>
#include <utility>
#include <vector>

namespace gdi {

namespace {

// One converter per thread keeps its scratch buffers from shape to shape.
ScanConverter& Converter() {
    thread_local ScanConverter converter;
    return converter;
}

pixman_region32_t* Raw(Region& region) {
    return RegionPriv::Pixman(region);
}
const pixman_region32_t* Raw(const Region& region) {
    return RegionPriv::Pixman(region);
}

void Check(pixman_bool_t ok) {
    if (!ok) throw std::bad_alloc();
}

} // namespace

RegionLimits SetRegionLimits(RegionLimits limits) {
    return Converter().SetLimits(limits);
}

Region::Region() {
    pixman_region32_init(Raw(*this));
}

Region::Region(const RECT& box) {
    const int32_t l = std::min(box.Left, box.Right), r = std::max(box.Left, box.Right);
    const int32_t t = std::min(box.Top, box.Bottom), b = std::max(box.Top, box.Bottom);
    if (l == r || t == b)
        pixman_region32_init(Raw(*this));
    else
        pixman_region32_init_rect(Raw(*this), l, t, uint32_t(int64_t(r) - l), uint32_t(int64_t(b) - t));
}

Region::Region(const Region& other) {
    pixman_region32_init(Raw(*this));
    Check(pixman_region32_copy(Raw(*this), Raw(other)));
}

Region::Region(Region&& other) noexcept {
    std::memcpy(m_raw, other.m_raw, sizeof m_raw);
    pixman_region32_init(Raw(other));
}

Region& Region::operator=(const Region& other) {
    if (this != &other) Check(pixman_region32_copy(Raw(*this), Raw(other)));
    return *this;
}

Region& Region::operator=(Region&& other) noexcept {
    if (this != &other) {
        pixman_region32_fini(Raw(*this));
        std::memcpy(m_raw, other.m_raw, sizeof m_raw);
        pixman_region32_init(Raw(other));
    }
    return *this;
}

Region::~Region() {
    pixman_region32_fini(Raw(*this));
}

Region Region::Polygon(std::span<const POINTAPI> points, int fillMode) {
    Region out;
    if (AreShapePoints(points)) Converter().Polygon(points, fillMode, Raw(out));
    return out;
}

Region Region::Ellipse(const RECT& box) {
    Region out;
    if (IsShapeBox(box)) Converter().Ellipse(box, Raw(out));
    return out;
}

Region Region::RoundRect(const RECT& box, int cornerWidth, int cornerHeight) {
    Region out;
    if (IsShapeBox(box)) Converter().RoundRect(box, cornerWidth, cornerHeight, Raw(out));
    return out;
}

bool Region::Contains(int32_t x, int32_t y) const {
    const pixman_region32_t& region = *Raw(*this);
    const pixman_box32_t& e = region.extents;
    if (x < e.x1 || x >= e.x2 || y < e.y1 || y >= e.y2) return false;
    if (!region.data) return true; // one box: the extents
    const auto* boxes = reinterpret_cast<const pixman_box32_t*>(region.data + 1);
    const size_t n = size_t(region.data->numRects);
    if (n == 0) return false;
    // Scan-converted shapes have about as many boxes per row everywhere, so the row's place
    // among the extents guesses its band; galloping from the guess then finds the first box
    // below y in a few steps (and in O(log n) at worst), where pixman's binary search over
    // the whole list touches a dozen cache lines.
    const size_t guess = size_t((int64_t(y) - e.y1) * int64_t(n) / (int64_t(e.y2) - e.y1));
    const auto below = [&](size_t i) { return boxes[i].y2 > y; };
    size_t lo, hi; // below(hi) or hi == n; !below(lo - 1) or lo == 0
    if (below(guess)) {
        hi = guess;
        size_t step = 1;
        while (hi >= step && below(hi - step)) {
            hi -= step;
            step *= 2;
        }
        lo = hi >= step ? hi - step + 1 : 0;
    } else {
        lo = guess + 1;
        size_t step = 1;
        while (lo + step - 1 < n && !below(lo + step - 1)) {
            lo += step;
            step *= 2;
        }
        hi = std::min(lo + step - 1, n);
    }
    const size_t first = size_t(
        std::partition_point(boxes + lo, boxes + hi, [&](const pixman_box32_t& b) { return b.y2 <= y; }) -
        boxes);
    for (size_t i = first; i < n && boxes[i].y1 <= y && boxes[i].y1 == boxes[first].y1; ++i) {
        if (x < boxes[i].x1) return false;
        if (x < boxes[i].x2) return true;
    }
    return false;
}

bool Region::IsEmpty() const {
    return !pixman_region32_not_empty(Raw(*this));
}

RECT Region::Box() const {
    if (IsEmpty()) return RECT{};
    const pixman_box32_t* e = pixman_region32_extents(Raw(*this));
    return RECT{e->x1, e->y1, e->x2, e->y2};
}

int Region::Type() const {
    switch (BoxCount()) {
    case 0:
        return NULLREGION;
    case 1:
        return SIMPLEREGION;
    default:
        return COMPLEXREGION;
    }
}

int Region::BoxCount() const {
    return pixman_region32_n_rects(Raw(*this));
}

RECT Region::BoxAt(int i) const {
    int n = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(const_cast<pixman_region32_t*>(Raw(*this)), &n);
    return RECT{boxes[i].x1, boxes[i].y1, boxes[i].x2, boxes[i].y2};
}

bool Region::Offset(int32_t dx, int32_t dy) {
    if (IsEmpty()) return true;
    const pixman_box32_t& e = Raw(*this)->extents;
    const auto fits = [](int64_t lo, int64_t hi) { return lo >= INT32_MIN && hi <= INT32_MAX; };
    if (!fits(int64_t(e.x1) + dx, int64_t(e.x2) + dx) || !fits(int64_t(e.y1) + dy, int64_t(e.y2) + dy))
        return false;
    pixman_region32_translate(Raw(*this), dx, dy);
    return true;
}

Region Region::Intersect(const Region& other) const {
    Region out;
    Check(pixman_region32_intersect(Raw(out), Raw(*this), Raw(other)));
    return out;
}

Region Region::Union(const Region& other) const {
    Region out;
    Check(pixman_region32_union(Raw(out), Raw(*this), Raw(other)));
    return out;
}

Region Region::Subtract(const Region& other) const {
    Region out;
    Check(pixman_region32_subtract(Raw(out), Raw(*this), Raw(other)));
    return out;
}

Region Region::Xor(const Region& other) const {
    return Subtract(other).Union(other.Subtract(*this));
}

Region Region::HorizontallyEroded(int32_t w) const {
    // Each row's runs are joined first (pixman keeps them apart, but a run split in two
    // would lose its inner pixels), then shrunk by w at both ends: what stays has its w
    // neighbours on either side inside.
    std::vector<pixman_box32_t> kept;
    kept.reserve(size_t(BoxCount()));
    std::optional<RECT> run;
    const auto keep = [&](const RECT& b) {
        const int64_t left = int64_t(b.Left) + w, right = int64_t(b.Right) - w;
        if (left < right) kept.push_back(pixman_box32_t{int32_t(left), b.Top, int32_t(right), b.Bottom});
    };
    ForEachBox([&](const RECT& b) {
        if (run && run->Top == b.Top && run->Right == b.Left) {
            run->Right = b.Right;
            return;
        }
        if (run) keep(*run);
        run = b;
    });
    if (run) keep(*run);
    Region out;
    pixman_region32_fini(Raw(out));
    Check(pixman_region32_init_rects(Raw(out), kept.data(), int(kept.size())));
    return out;
}

Region Region::VerticallyEroded(int32_t h) const {
    // Row y stays when rows y - h .. y + h all hold it: the intersection of 2h + 1 copies
    // moved by one row each, built by doubling so a tall frame costs log h intersections.
    const RECT box = Box();
    const int64_t rows = int64_t(h) * 2 + 1;
    if (IsEmpty() || rows > int64_t(box.Bottom) - box.Top) return Region();
    // cur holds row y when rows y .. y + span - 1 of this region all do.
    Region cur = *this;
    int64_t span = 1;
    const auto widen = [&](int64_t by) {
        // Only rows of cur at least `by` below the top can land on it; the rest would
        // leave the 32-bit range.
        Region moved = cur.Intersect(Region(RECT{INT32_MIN, int32_t(box.Top + by), INT32_MAX, box.Bottom}));
        pixman_region32_translate(Raw(moved), 0, int32_t(-by));
        cur = cur.Intersect(moved);
        span += by;
    };
    while (span * 2 <= rows)
        widen(span);
    if (span < rows) widen(rows - span);
    pixman_region32_translate(Raw(cur), 0, h);
    return cur;
}

Region Region::Frame(int32_t w, int32_t h) const {
    // A pixel is off the frame when its w neighbours left and right and its h neighbours
    // up and down are all inside; the frame is the rest of the region. Pixels past the
    // 32-bit range belong to no region, so they count as outside.
    // NOTE: eroding the bands directly replaced spreading the complement's boxes, which
    // made pixman sort and merge heavily overlapping boxes for every frame.
    w = std::max(w, 0);
    h = std::max(h, 0);
    if (IsEmpty()) return Region();
    if (h <= kThinFrameRows) {
        // NOTE: one pass over the bands; the erosions below took 40 % of a map's repaint
        // for its one-pixel frames.
        std::vector<RECT> frame;
        ThinFrameBoxes(*this, w, h, frame);
        return RegionFromRects(frame);
    }
    Region inner = w > 0 ? HorizontallyEroded(w) : *this;
    if (h > 0) inner = inner.Intersect(VerticallyEroded(h));
    return Subtract(inner);
}

bool operator==(const Region& a, const Region& b) {
    return pixman_region32_equal(Raw(a), Raw(b));
}

} // namespace gdi
