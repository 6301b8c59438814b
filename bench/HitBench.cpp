// Hit testing at 100 000 elements, through the region control made by its ProgID and
// called by dispatch identifier like any host: one mouse move injected into the headless
// screen over such a map against the same move over an empty map, and the control's hit
// test (ElementsAt) against a straight walk of the stacking order with PtInRegion at the
// same points. Prints "ratio <name> <ours/peer>" after the table.
#include "Ratios.h"
#include "control/TRGNIds.h"
#include "model/ElementIds.h"
#include "platform/core/CodePage.h"
#include "platform/display/Display.h"
#include "platform/gdi/Gdi.h"
#include "platform/host/StdPicture.h"
#include "platform/ole/Array.h"
#include "platform/ole/ClassRegistry.h"
#include "tarnmap/HostedMap.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr SIZE kView{1920, 1080};
// The map: a parcel in every 10 x 10 cell of 4000 x 2500 pixels, and every 50th element a
// larger place over its neighbours.
constexpr int kColumns = 400, kRows = 250, kCell = 10;
constexpr int kMapWidth = kColumns * kCell, kMapHeight = kRows * kCell;

// Star-shaped polygons of 3 to 8 vertices around each cell's centre.
void WriteMap(const std::filesystem::path& path) {
    std::ofstream out(path, std::ios::binary);
    std::mt19937 rng(20261222);
    std::uniform_int_distribution<int> vertices(3, 8), small(2, 7), large(15, 60);
    std::uniform_real_distribution<double> turn(0.0, 1.0), reach(0.5, 1.0);
    int index = 0;
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            const int cx = column * kCell + kCell / 2, cy = row * kCell + kCell / 2;
            const int radius = ++index % 50 == 0 ? large(rng) : small(rng);
            std::vector<double> angles(static_cast<size_t>(vertices(rng)));
            for (double& a : angles)
                a = turn(rng) * 2 * std::numbers::pi;
            std::sort(angles.begin(), angles.end());
            std::string xs, ys;
            for (double a : angles) {
                const double d = radius * reach(rng);
                xs += (xs.empty() ? "" : ",") + std::to_string(cx + int(std::lround(d * std::cos(a))));
                ys += (ys.empty() ? "" : ",") + std::to_string(cy + int(std::lround(d * std::sin(a))));
            }
            out << "1|" << xs << '/' << ys << "||" << index << "|0,0,0,0|8454143|255|50|\xC5\xC2\r\n";
        }
}

ole::Ref<host::StdPicture> PlainPicture() {
    gdi::Image image{kMapWidth, kMapHeight, {}};
    image.pixels.assign(size_t(kMapWidth) * size_t(kMapHeight), 0xD8E8C8);
    return host::StdPicture::FromImage(std::move(image));
}

// Two controls side by side on the screen, one holding the map and one empty, over the same
// picture; the points both benchmarks visit; and the map's regions for the straight walk.
struct Scene {
    tarnmap::HostedMap full{kView, POINT{0, 0}};
    tarnmap::HostedMap empty{kView, POINT{kView.cx + 20, 0}};
    std::vector<HRGN> regions{0}; // by element index
    std::vector<POINTAPI> mapPoints;
    std::vector<POINT> moves; // client pixels, off the scroll bars
    bool ready = false;

    Scene() {
        const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                           ("tarn-bench-hit-" + std::to_string(::getpid()) + ".rgn");
        WriteMap(file);
        const auto start = std::chrono::steady_clock::now();
        for (tarnmap::HostedMap* map : {&full, &empty})
            map->Call(TRGNIds::kBackgroundPicture.id, DISPATCH_PROPERTYPUTREF,
                      {ole::Variant(PlainPicture())});
        full.Call(TRGNIds::kFileName.id, DISPATCH_PROPERTYPUT,
                  {ole::Variant(core::Utf8ToWide(file.string()))});
        const bool read = full.Call(TRGNIds::kFileRead.id, DISPATCH_METHOD).ToBool();
        std::filesystem::remove(file);
        const int32_t count = full.Call(TRGNIds::kElementsCount.id, DISPATCH_PROPERTYGET).ToInt32();
        std::fprintf(stderr, "bench_hits: %d elements read and drawn in %.1f s\n", count,
                     std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!read || count != kColumns * kRows) return;

        const ole::Ref<ole::Dispatch> elements =
            full.Call(TRGNIds::kElements.id, DISPATCH_PROPERTYGET).ToObject();
        for (int32_t i = 1; i <= count; ++i) {
            const ole::Ref<ole::Dispatch> element = ole::CallMember(elements.Get(), clElementsIds::kItem.id,
                                                                    DISPATCH_PROPERTYGET, {ole::Variant(i)})
                                                        .ToObject();
            regions.push_back(
                HRGN(ole::CallMember(element.Get(), ElementIds::kHandle.id, DISPATCH_PROPERTYGET).ToInt32()));
        }
        std::mt19937 rng(7);
        std::uniform_int_distribution<int32_t> x(0, kMapWidth - 1), y(0, kMapHeight - 1);
        for (int k = 0; k < 1024; ++k)
            mapPoints.push_back({x(rng), y(rng)});
        // The pointer as a hand moves it: steps of 1 to 3 pixels each way, turning back at
        // the edges of the view (the scroll bars kept clear).
        std::uniform_int_distribution<LONG> step(-3, 3);
        POINT at{kView.cx / 2, kView.cy / 2};
        for (int k = 0; k < 4096; ++k) {
            const LONG dx = step(rng), dy = step(rng);
            const POINT next{std::clamp<LONG>(at.x + (dx || dy ? dx : 1), 0, kView.cx - 40),
                             std::clamp<LONG>(at.y + dy, 0, kView.cy - 40)};
            if (next == at) continue;
            at = next;
            moves.push_back(at);
        }
        ready = true;
    }
};

std::unique_ptr<Scene> g_scene; // made in main, before any timing, and closed before the end

Scene& TheScene() {
    return *g_scene;
}

// A file read leaves the last element on top: the stacking order is n ... 1.
std::vector<int32_t> WalkAll(const std::vector<HRGN>& regions, POINTAPI p) {
    std::vector<int32_t> hits;
    for (size_t index = regions.size() - 1; index >= 1; --index)
        if (PtInRegion(regions[index], p.X, p.Y)) hits.push_back(int32_t(index));
    return hits;
}

std::vector<int32_t> ElementsAt(tarnmap::HostedMap& map, POINTAPI p) {
    const ole::Variant result =
        map.Call(TRGNIds::kElementsAt.id, DISPATCH_METHOD, {ole::Variant(p.X), ole::Variant(p.Y)});
    std::vector<int32_t> hits;
    for (const ole::Variant& item : result.ToArray().Variants())
        hits.push_back(item.ToInt32());
    return hits;
}

void Hover(benchmark::State& state, tarnmap::HostedMap& map) {
    Scene& scene = TheScene();
    if (!scene.ready) return state.SkipWithError("the control did not read the map");
    size_t next = 0;
    for (auto _ : state) {
        POINT at = scene.moves[next++ % scene.moves.size()];
        ClientToScreen(map.Window(), &at);
        display::Headless()->MoveMouse(at.x, at.y);
        user::PumpMessages();
    }
}

void BM_HoverMap100k(benchmark::State& state) {
    Hover(state, TheScene().full);
}

void BM_HoverEmptyMap(benchmark::State& state) {
    Hover(state, TheScene().empty);
}

void BM_ElementsAt100k(benchmark::State& state) {
    Scene& scene = TheScene();
    if (!scene.ready) return state.SkipWithError("the control did not read the map");
    size_t next = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ElementsAt(scene.full, scene.mapPoints[next++ % scene.mapPoints.size()]));
}

void BM_StraightWalk100k(benchmark::State& state) {
    Scene& scene = TheScene();
    if (!scene.ready) return state.SkipWithError("the control did not read the map");
    size_t next = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(WalkAll(scene.regions, scene.mapPoints[next++ % scene.mapPoints.size()]));
}

// Nine repetitions each: the ratios compare medians, which a busy machine disturbs least.
BENCHMARK(BM_HoverMap100k)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly();
BENCHMARK(BM_HoverEmptyMap)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly();
BENCHMARK(BM_ElementsAt100k)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly();
BENCHMARK(BM_StraightWalk100k)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly();

} // namespace

int main(int argc, char** argv) {
    if (!display::UseHeadless({2 * (kView.cx + 20), kView.cy + 20})) {
        std::fprintf(stderr, "bench_hits: the headless screen is not available\n");
        return 1;
    }
    g_scene = std::make_unique<Scene>();
    // The same answers at every point, and the index made before any timing.
    for (const POINTAPI& p : g_scene->mapPoints)
        if (ElementsAt(g_scene->full, p) != WalkAll(g_scene->regions, p)) {
            std::fprintf(stderr, "bench_hits: ElementsAt(%d, %d) differs from the walk\n", p.X, p.Y);
            g_scene->ready = false;
            break;
        }
    const int status =
        bench::RunWithRatios(argc, argv,
                             {{"hover_100k_vs_empty", "BM_HoverMap100k", "BM_HoverEmptyMap"},
                              {"hit_index_vs_linear_100k", "BM_ElementsAt100k", "BM_StraightWalk100k"}});
    g_scene.reset();
    ole::ReleaseAppObjects();
    return status;
}
