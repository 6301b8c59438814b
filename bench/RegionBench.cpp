// Polygon regions and point tests, ours against libX11's, on the same random data.
// After Google Benchmark's table each comparison prints as "ratio <name> <ours/peer>".
#include "Ratios.h"
#include "X11RegionPeer.h"
#include "platform/gdi/RegionApi.h"

#include <benchmark/benchmark.h>
#include <random>
#include <vector>

namespace {

// The index picks an outline in Data::polygons and equally the region at the same position in
// either side's list, since BuildOurs and the peer both keep the outlines' order.
struct Probe {
    size_t polygon;
    int x, y;
};

struct Data {
    std::vector<std::vector<POINTAPI>> polygons;
    std::vector<Probe> probes;
};

// 10 000 outlines of 8 to 64 random vertices, each inside a box of 20 to 400 pixels placed
// anywhere in 4000 x 4000, and 1 000 000 points inside the boxes of random outlines.
const Data& TestData() {
    // Built once, on the first call, with a fixed seed, so both sides of a ratio work on identical
    // outlines and probes.
    static const Data data = [] {
        Data d;
        std::mt19937 rng(20240611);
        std::uniform_int_distribution<int> vertices(8, 64), side(20, 400);
        std::vector<RECT> boxes;
        for (int i = 0; i < 10000; ++i) {
            const int w = side(rng), h = side(rng);
            // The upper limit keeps the whole box in the field: a width of 400 allows a left edge
            // of 0 to 3600, so no vertex passes 4000.
            const int left = std::uniform_int_distribution<int>(0, 4000 - w)(rng);
            const int top = std::uniform_int_distribution<int>(0, 4000 - h)(rng);
            std::uniform_int_distribution<int> x(left, left + w), y(top, top + h);
            std::vector<POINTAPI> outline(size_t(vertices(rng)));
            for (POINTAPI& p : outline)
                p = {x(rng), y(rng)};
            // Starts inside out, so the first vertex sets all four sides. Right and Bottom lie one
            // past the largest vertex: x values from 10 to 30 give Left 10 and Right 31.
            RECT box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
            for (const POINTAPI& p : outline)
                box = {std::min(box.Left, p.X), std::min(box.Top, p.Y), std::max(box.Right, p.X + 1),
                       std::max(box.Bottom, p.Y + 1)};
            boxes.push_back(box);
            d.polygons.push_back(std::move(outline));
        }
        std::uniform_int_distribution<size_t> pick(0, d.polygons.size() - 1);
        for (int i = 0; i < 1000000; ++i) {
            const size_t k = pick(rng);
            const RECT& b = boxes[k];
            // The distribution includes both its ends, so the exclusive Right and Bottom lose one.
            // Even an outline with a single x value leaves a valid range of one.
            d.probes.push_back({k, std::uniform_int_distribution<int>(b.Left, b.Right - 1)(rng),
                                std::uniform_int_distribution<int>(b.Top, b.Bottom - 1)(rng)});
        }
        return d;
    }();
    return data;
}

// The caller owns the handles and hands them to DestroyOurs when finished.
std::vector<HRGN> BuildOurs() {
    std::vector<HRGN> handles;
    handles.reserve(TestData().polygons.size());
    for (const auto& outline : TestData().polygons)
        handles.push_back(CreatePolygonRgn(outline.data(), int(outline.size()), WINDING));
    return handles;
}

void DestroyOurs(const std::vector<HRGN>& handles) {
    for (HRGN h : handles)
        gdi::DestroyRegion(h);
}

void BM_CreatePolygonRgn(benchmark::State& state) {
    for (auto _ : state) {
        // Building and destroying are both timed, as they are in the peer's loop, so the ratio
        // covers a region's whole life.
        std::vector<HRGN> handles = BuildOurs();
        benchmark::DoNotOptimize(handles.data());
        DestroyOurs(handles);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(TestData().polygons.size()));
}

void BM_XPolygonRegion(benchmark::State& state) {
    // The peer is made before the loop, which keeps the conversion of the points out of the time.
    X11RegionPeer peer(TestData().polygons);
    for (auto _ : state) {
        peer.BuildAll();
        peer.FreeAll();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(TestData().polygons.size()));
}

void BM_PtInRegion(benchmark::State& state) {
    // The regions are built ahead of the loop and destroyed after it, so only the point tests are
    // timed.
    const std::vector<HRGN> handles = BuildOurs();
    for (auto _ : state) {
        int inside = 0;
        for (const Probe& p : TestData().probes)
            inside += PtInRegion(handles[p.polygon], p.x, p.y) != 0;
        // The count is handed over so that the compiler can't drop the tests as unused work.
        benchmark::DoNotOptimize(inside);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(TestData().probes.size()));
    DestroyOurs(handles);
}

void BM_XPointInRegion(benchmark::State& state) {
    X11RegionPeer peer(TestData().polygons);
    // Contains indexes the built regions, so this has to come before the first probe; the peer's
    // destructor frees them.
    peer.BuildAll();
    for (auto _ : state) {
        int inside = 0;
        for (const Probe& p : TestData().probes)
            inside += peer.Contains(p.polygon, p.x, p.y);
        benchmark::DoNotOptimize(inside);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(TestData().probes.size()));
}

// Five repetitions each: the ratios compare medians, which a busy machine disturbs least.
BENCHMARK(BM_CreatePolygonRgn)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_XPolygonRegion)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_PtInRegion)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_XPointInRegion)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

} // namespace

int main(int argc, char** argv) {
    (void)TestData(); // generated before any timing
    // The second and third strings must match the registered function names exactly: RunWithRatios
    // looks the times up by name and prints no ratio line when either is absent.
    return bench::RunWithRatios(argc, argv,
                                {{"polygon_region_vs_x11", "BM_CreatePolygonRgn", "BM_XPolygonRegion"},
                                 {"pt_in_region_vs_x11", "BM_PtInRegion", "BM_XPointInRegion"}});
}
