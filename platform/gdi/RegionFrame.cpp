#include "platform/gdi/RegionFrame.h"

#include "platform/gdi/RegionPriv.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>

namespace gdi {
namespace {

struct Run {
    int32_t x1, x2;
};

// Rows [top, bottom) that hold the same runs, runs[first, last) of the list.
struct Band {
    int32_t top, bottom;
    size_t first, last;
};

// The region's bands, the touching boxes of a row joined into one run.
struct BandList {
    std::vector<Band> bands;
    std::vector<Run> runs;

    void Read(const pixman_region32_t& region) {
        bands.clear();
        runs.clear();
        int n = 0;
        const pixman_box32_t* boxes = pixman_region32_rectangles(const_cast<pixman_region32_t*>(&region), &n);
        for (int i = 0; i < n; ++i) {
            const pixman_box32_t& b = boxes[i];
            if (!bands.empty() && bands.back().top == b.y1) {
                if (runs.back().x2 == b.x1)
                    runs.back().x2 = b.x2;
                else
                    runs.push_back({b.x1, b.x2});
                bands.back().last = runs.size();
                continue;
            }
            runs.push_back({b.x1, b.x2});
            bands.push_back({b.y1, b.y2, runs.size() - 1, runs.size()});
        }
    }
    [[nodiscard]] std::span<const Run> RunsOf(size_t i) const {
        return {runs.data() + bands[i].first, bands[i].last - bands[i].first};
    }
};

// The runs of both.
void Meet(std::span<const Run> a, std::span<const Run> b, std::vector<Run>& out) {
    out.clear();
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const int32_t left = std::max(a[i].x1, b[j].x1), right = std::min(a[i].x2, b[j].x2);
        if (left < right) out.push_back({left, right});
        if (a[i].x2 < b[j].x2)
            ++i;
        else
            ++j;
    }
}

// Whether one run of `b` holds all of `a` (non-empty), which leaves Meet(a, b) as `a`: the
// usual case in a convex shape's rows.
bool OneRunHolds(std::span<const Run> b, std::span<const Run> a) {
    return b.size() == 1 && b[0].x1 <= a.front().x1 && a.back().x2 <= b[0].x2;
}

// The runs of `a` outside `b`, as boxes over rows [top, bottom).
void AppendOutside(std::span<const Run> a, std::span<const Run> b, int32_t top, int32_t bottom,
                   std::vector<RECT>& out) {
    size_t j = 0;
    for (const Run& run : a) {
        while (j < b.size() && b[j].x2 <= run.x1)
            ++j;
        int32_t x = run.x1;
        for (size_t k = j; x < run.x2; ++k) {
            if (k == b.size() || b[k].x1 >= run.x2) {
                out.push_back({x, top, run.x2, bottom});
                break;
            }
            if (b[k].x1 > x) out.push_back({x, top, b[k].x1, bottom});
            x = std::max(x, b[k].x2);
        }
    }
}

// The pixels of a band whose w neighbours left and right and h neighbours up and down are
// all inside: those off the frame of that size.
class Erosion {
public:
    void SetSize(SIZE size) {
        m_w = size.cx;
        m_h = size.cy;
    }
    [[nodiscard]] int32_t Rows() const { return m_h; }

    // Band i's runs without w pixels at either end; false when none is left.
    bool Start(const BandList& list, size_t i) {
        m_band = i;
        if (m_w == 0) {
            m_start = list.RunsOf(i);
            return true;
        }
        m_shrunk.clear();
        for (const Run& run : list.RunsOf(i))
            if (int64_t(run.x1) + m_w < int64_t(run.x2) - m_w)
                m_shrunk.push_back({run.x1 + m_w, run.x2 - m_w});
        m_start = m_shrunk;
        return !m_shrunk.empty();
    }

    // What of the started runs stays in `row` and the rows after it up to the next cut,
    // where bands lo .. hi hold every band within h rows.
    [[nodiscard]] std::span<const Run> At(const BandList& list, size_t lo, size_t hi, int64_t row) {
        if (m_h == 0) return m_start; // the band itself holds them
        // The rows that must hold a pixel.
        const int64_t first = row - m_h, last = row + m_h;
        // The band itself is among them, and the started runs lie within its runs already.
        std::span<const Run> kept = m_start;
        int64_t covered = first; // rows first .. covered - 1 are inside bands met so far
        for (size_t j = lo; j <= hi && !kept.empty(); ++j) {
            const Band& other = list.bands[j];
            if (other.bottom <= first || other.top > last) continue;
            if (other.top > covered) break;
            if (j != m_band && !OneRunHolds(list.RunsOf(j), kept)) {
                Meet(kept, list.RunsOf(j), m_met);
                m_kept.swap(m_met);
                kept = m_kept;
            }
            covered = other.bottom;
        }
        if (covered <= last) return {};
        return kept;
    }

private:
    int32_t m_w = 0, m_h = 0;
    size_t m_band = 0;
    std::span<const Run> m_start;
    std::vector<Run> m_shrunk, m_kept, m_met;
};

// NOTE: the working lists are kept from call to call (drawing has one thread); allocating
// them afresh took a fifth of the time of a small element's frame.
struct Scratch {
    BandList list;
    Erosion outer, inner;
    std::vector<int64_t> cuts;
};

// Rows of band i where the bands within `rows` rows up or down change, into `cuts`.
void AddCuts(const BandList& list, size_t i, size_t lo, size_t hi, int32_t rows, std::vector<int64_t>& cuts) {
    const Band& band = list.bands[i];
    if (rows == 0) return;
    for (size_t j = lo; j <= hi; ++j)
        for (const int64_t edge : {int64_t(list.bands[j].top), int64_t(list.bands[j].bottom)})
            for (const int64_t cut : {edge - rows, edge + rows})
                if (cut > band.top && cut < band.bottom) cuts.push_back(cut);
}

// Regions this small go through masks of their rows, a bit a pixel from the box's left.
constexpr int32_t kMaskWords = 4, kMaskColumns = 64 * kMaskWords, kMaskRows = 256, kMaskFrameColumns = 8;

// Bits from..to - 1 of a word, for 0 <= from < to <= 64.
uint64_t BitsBetween(int32_t from, int32_t to) {
    const uint64_t below = to < 64 ? (uint64_t(1) << to) - 1 : ~uint64_t(0);
    return below & ~((uint64_t(1) << from) - 1);
}

// A region's rows a bit a pixel, between kThinFrameRows rows of nothing above and below and
// with a word of nothing left and right of each, so every neighbour a frame looks at lies in
// the list.
class RowMasks {
public:
    void Read(const Region& region, const RECT& box) {
        m_words = size_t(box.Right - box.Left + 63) / 64;
        m_stride = m_words + 2;
        m_bits.assign((size_t(box.Bottom - box.Top) + 2 * kMargin) * m_stride, 0);
        int n = 0;
        const pixman_box32_t* boxes =
            pixman_region32_rectangles(const_cast<pixman_region32_t*>(RegionPriv::Pixman(region)), &n);
        for (const pixman_box32_t& b : std::span(boxes, size_t(n))) {
            const int32_t from = b.x1 - box.Left, to = b.x2 - box.Left;
            for (int32_t y = b.y1; y < b.y2; ++y) {
                uint64_t* row = m_bits.data() + Row(size_t(y - box.Top));
                for (int32_t word = from / 64; word * 64 < to; ++word)
                    row[word] |= BitsBetween(std::max(from - word * 64, 0), std::min(to - word * 64, 64));
            }
        }
    }
    [[nodiscard]] size_t Words() const { return m_words; }
    // Where the words of the region's row y (from the box's top) begin.
    [[nodiscard]] size_t Row(size_t y) const { return (kMargin + y) * m_stride + 1; }

    // Row y's pixels on the outer frame and off the inner one, for inner <= outer both ways,
    // into ring[0 .. Words()).
    void RingRow(size_t y, SIZE outer, SIZE inner, uint64_t* ring) const {
        const uint64_t* row = m_bits.data() + Row(y);
        // Across: the row eroded a column at a time, inner's times and then outer's.
        PaddedRow across{}, acrossOuter{};
        std::copy(row, row + m_words, across.begin() + 1);
        for (int32_t d = 0; d < inner.cx; ++d)
            ErodeOnce(across);
        acrossOuter = across;
        for (int32_t d = inner.cx; d < outer.cx; ++d)
            ErodeOnce(acrossOuter);
        // Along: the rows up and down that hold the same pixels, inner's and then outer's.
        const auto rowsAt = [&](size_t d, size_t j) {
            return (row - d * m_stride)[j] & (row + d * m_stride)[j];
        };
        for (size_t j = 0; j < m_words; ++j) {
            uint64_t along = ~uint64_t(0);
            for (size_t d = 1; d <= size_t(inner.cy); ++d)
                along &= rowsAt(d, j);
            uint64_t alongOuter = along;
            for (size_t d = size_t(inner.cy) + 1; d <= size_t(outer.cy); ++d)
                alongOuter &= rowsAt(d, j);
            ring[j] = across[j + 1] & along & ~(acrossOuter[j + 1] & alongOuter);
        }
    }

private:
    static constexpr size_t kMargin = size_t(kThinFrameRows);
    // A row's words between words of nothing.
    using PaddedRow = std::array<uint64_t, kMaskWords + 2>;

    // Keeps the pixels whose neighbours left and right are set.
    void ErodeOnce(PaddedRow& words) const {
        uint64_t before = 0;
        for (size_t j = 1; j <= m_words; ++j) {
            const uint64_t word = words[j];
            words[j] = word & (word << 1 | before >> 63) & (word >> 1 | words[j + 1] << 63);
            before = word;
        }
    }

    size_t m_words = 0, m_stride = 0;
    std::vector<uint64_t> m_bits;
};

// The runs of set bits as boxes over rows [top, bottom), bit 0 at column `left`.
void AppendRuns(std::span<const uint64_t> bits, int32_t left, int32_t top, int32_t bottom,
                std::vector<RECT>& out) {
    int32_t start = -1; // where the run being read began
    for (size_t j = 0; j < bits.size(); ++j) {
        const int32_t base = int32_t(j) * 64;
        for (int32_t k = 0; k < 64;) {
            // The next bit that ends a gap, or a run.
            const uint64_t rest = (start < 0 ? bits[j] : ~bits[j]) >> k;
            if (!rest) break;
            k += std::countr_zero(rest);
            if (start < 0) {
                start = base + k;
            } else {
                out.push_back({left + start, top, left + base + k, bottom});
                start = -1;
            }
        }
    }
    if (start >= 0) out.push_back({left + start, top, left + int32_t(bits.size()) * 64, bottom});
}

void MaskRingBoxes(const Region& region, const RECT& box, SIZE outer, SIZE inner, std::vector<RECT>& ring) {
    // Kept from call to call: drawing has one thread.
    static RowMasks masks;
    masks.Read(region, box);
    const size_t words = masks.Words(), height = size_t(box.Bottom - box.Top);
    std::array<uint64_t, kMaskWords> open{}, next{};
    // Rows alike in a run go out as one box per run of pixels.
    int32_t openTop = box.Top;
    for (size_t y = 0; y <= height; ++y) {
        if (y < height)
            masks.RingRow(y, outer, inner, next.data());
        else
            next.fill(0);
        // Word by word: a call of memcmp for every row took 6 % of a small ring.
        bool same = true;
        for (size_t j = 0; j < words; ++j)
            same = same && next[j] == open[j];
        if (same) continue;
        const int32_t row = box.Top + int32_t(y);
        AppendRuns(std::span(open).first(words), box.Left, openTop, row, ring);
        open = next;
        openTop = row;
    }
}

} // namespace

void ThinRingBoxes(const Region& region, SIZE outer, SIZE inner, std::vector<RECT>& ring) {
    ring.clear();
    if (region.IsEmpty()) return;
    // NOTE: a star of 80 rows took 18 500 instructions for its hover ring through the masks
    // and 41 300 through its bands, one of 10 rows 2 100 and 2 800. The masks erode a
    // column at a time, so wide frames go by the bands.
    const RECT box = region.Box();
    if (int64_t(box.Right) - box.Left <= kMaskColumns && int64_t(box.Bottom) - box.Top <= kMaskRows &&
        outer.cx <= kMaskFrameColumns)
        MaskRingBoxes(region, box, outer, inner, ring);
    else
        BandRingBoxes(region, outer, inner, ring);
}

void BandRingBoxes(const Region& region, SIZE outer, SIZE inner, std::vector<RECT>& ring) {
    static Scratch scratch;
    const BandList& list = scratch.list;
    scratch.list.Read(*RegionPriv::Pixman(region));
    scratch.outer.SetSize(outer);
    scratch.inner.SetSize(inner);
    const bool wholeInside = inner.cx == 0 && inner.cy == 0; // the ring's inside is the region
    std::vector<int64_t>& cuts = scratch.cuts;
    ring.clear();
    for (size_t i = 0; i < list.bands.size(); ++i) {
        const Band& band = list.bands[i];
        // Too narrow for any pixel off the outer frame: the ring is all of the inner erosion.
        const bool outerLeft = scratch.outer.Start(list, i);
        if (!outerLeft && wholeInside) {
            AppendOutside(list.RunsOf(i), {}, band.top, band.bottom, ring);
            continue;
        }
        if (!scratch.inner.Start(list, i)) continue; // not one pixel off the inner frame
        const int32_t rows = outerLeft ? scratch.outer.Rows() : scratch.inner.Rows();
        size_t lo = i, hi = i;
        while (lo > 0 && int64_t(list.bands[lo - 1].bottom) > int64_t(band.top) - rows)
            --lo;
        while (hi + 1 < list.bands.size() && int64_t(list.bands[hi + 1].top) < int64_t(band.bottom) + rows)
            ++hi;
        // Between cuts the rows h up and down meet the same bands, for either size.
        cuts.clear();
        cuts.push_back(band.top);
        if (band.bottom - int64_t(band.top) > 1) { // a band of one row has no cut within
            if (outerLeft) AddCuts(list, i, lo, hi, scratch.outer.Rows(), cuts);
            AddCuts(list, i, lo, hi, scratch.inner.Rows(), cuts);
            std::sort(cuts.begin(), cuts.end());
            cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
        }
        cuts.push_back(band.bottom);
        for (size_t c = 0; c + 1 < cuts.size(); ++c) {
            const std::span<const Run> inside = scratch.inner.At(list, lo, hi, cuts[c]);
            if (inside.empty()) continue;
            const std::span<const Run> off =
                outerLeft ? scratch.outer.At(list, lo, hi, cuts[c]) : std::span<const Run>();
            AppendOutside(inside, off, int32_t(cuts[c]), int32_t(cuts[c + 1]), ring);
        }
    }
}

void ThinFrameBoxes(const Region& region, int32_t w, int32_t h, std::vector<RECT>& frame) {
    ThinRingBoxes(region, SIZE{w, h}, SIZE{0, 0}, frame);
}

} // namespace gdi
