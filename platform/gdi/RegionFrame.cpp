#include "platform/gdi/RegionFrame.h"

#include "platform/gdi/RegionPriv.h"

#include <algorithm>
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

// The region's bands, the touching boxes of a row joined into one run.
void ReadBands(const pixman_region32_t& region, std::vector<Band>& bands, std::vector<Run>& runs) {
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

} // namespace

std::vector<RECT> ThinFrameBoxes(const Region& region, int32_t w, int32_t h) {
    // NOTE: the working lists are kept from call to call (drawing has one thread); allocating
    // them afresh took a fifth of the time of a small element's frame.
    static std::vector<Band> bands;
    static std::vector<Run> runs, shrunk, inner, met;
    static std::vector<int64_t> cuts;
    bands.clear();
    runs.clear();
    ReadBands(*RegionPriv::Pixman(region), bands, runs);
    const auto runsOf = [&](const Band& band) {
        return std::span<const Run>(runs.data() + band.first, band.last - band.first);
    };
    std::vector<RECT> frame;
    frame.reserve(4 * bands.size());
    for (size_t i = 0; i < bands.size(); ++i) {
        const Band& band = bands[i];
        // The pixels whose w neighbours left and right are inside.
        shrunk.clear();
        for (const Run& run : runsOf(band))
            if (int64_t(run.x1) + w < int64_t(run.x2) - w) shrunk.push_back({run.x1 + w, run.x2 - w});
        // Between cuts the rows h up and down meet the same bands.
        size_t lo = i, hi = i;
        while (lo > 0 && int64_t(bands[lo - 1].bottom) > int64_t(band.top) - h)
            --lo;
        while (hi + 1 < bands.size() && int64_t(bands[hi + 1].top) < int64_t(band.bottom) + h)
            ++hi;
        cuts.assign({band.top, band.bottom});
        for (size_t j = lo; j <= hi; ++j)
            for (const int64_t edge : {int64_t(bands[j].top), int64_t(bands[j].bottom)})
                for (const int64_t cut : {edge - h, edge + h})
                    if (cut > band.top && cut < band.bottom) cuts.push_back(cut);
        std::sort(cuts.begin(), cuts.end());
        cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
        for (size_t c = 0; c + 1 < cuts.size(); ++c) {
            const int64_t first = cuts[c] - h, last = cuts[c] + h; // the rows that must hold a pixel
            // Band i itself is among them, and shrunk lies within its runs already.
            inner = shrunk;
            int64_t covered = first; // rows first .. covered - 1 are inside bands met so far
            for (size_t j = lo; j <= hi && !inner.empty(); ++j) {
                const Band& other = bands[j];
                if (other.bottom <= first || other.top > last) continue;
                if (other.top > covered) break;
                if (j != i) {
                    Meet(inner, runsOf(other), met);
                    inner.swap(met);
                }
                covered = other.bottom;
            }
            if (covered <= last) inner.clear();
            AppendOutside(runsOf(band), inner, int32_t(cuts[c]), int32_t(cuts[c + 1]), frame);
        }
    }
    return frame;
}

} // namespace gdi
