// Editing a big map: one AddElement, with the redraw it brings, into a map of 10 000
// elements against one into a map of 1 000, through the control reached by ProgID and
// dispatch identifier like any host. Both maps have the same density of elements (the
// larger one covers ten times the area), and every new element lands at the same places
// in the view, so the local work is alike and the ratio shows what grows with the map.
#include "HostedMap.h"
#include "MapLines.h"
#include "Ratios.h"
#include "model/PlgType.h"
#include "platform/core/CodePage.h"
#include "platform/display/Display.h"
#include "platform/gdi/Picture.h"
#include "platform/host/StdPicture.h"
#include "platform/ole/Array.h"
#include "platform/ole/ClassRegistry.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr DISPID kFileName = 0x6803000B;
constexpr DISPID kFileRead = 0x60030021;
constexpr DISPID kBackgroundPicture = 0x6803000F;
constexpr DISPID kEditMode = 0x68030008;
constexpr DISPID kAddElement = 0x60030043;
constexpr DISPID kDeleteElement = 0x60030042;
constexpr DISPID kElementsCount = 0x6803000C;

constexpr int32_t kTwipsPerPixel = 15;
constexpr int32_t kViewWidth = 1024, kViewHeight = 768;
// Elements per million square pixels of map.
constexpr double kDensity = 1000.0;

// Polygons 8 to 60 pixels across (triangles and rectangles) with captions and colours,
// from a fixed seed.
class Shapes {
public:
    explicit Shapes(uint32_t seed) : m_rng(seed) {}

    struct Shape {
        std::vector<POINTAPI> outline;
        std::string caption;
        uint32_t back, fore, border;
    };

    // One anywhere in width x height.
    Shape Next(int32_t width, int32_t height) {
        std::uniform_int_distribution<int32_t> x(0, width - 1), y(0, height - 1), side(8, 60);
        const int32_t left = x(m_rng), top = y(m_rng), w = side(m_rng), h = side(m_rng);
        Shape shape;
        if (m_rng() % 2)
            shape.outline = {{left, top}, {left + w, top + h / 3}, {left + w / 2, top + h}};
        else
            shape.outline = {{left, top}, {left + w, top}, {left + w, top + h}, {left, top + h}};
        shape.caption = std::string("Place ") + char('A' + m_rng() % 26);
        const uint32_t palette[] = {0x80FFFF, 0xFFC080, 0xC0FFC0, 0x8080FF, 0xFFFFFF, 0xC0C0C0};
        shape.back = palette[m_rng() % std::size(palette)];
        shape.fore = palette[m_rng() % std::size(palette)] / 2;
        shape.border = palette[m_rng() % std::size(palette)] / 4;
        return shape;
    }

private:
    std::mt19937 m_rng;
};

// A map of `count` elements at kDensity over a square picture, read from a map file and
// shown in a view of kViewWidth x kViewHeight at its top-left corner, in edit mode.
class EditedMap {
public:
    explicit EditedMap(int32_t count)
        : m_map("[TRGN1]\nBorderStyle = Long 0\n",
                {0, 0, float(kViewWidth * kTwipsPerPixel), float(kViewHeight * kTwipsPerPixel)}) {
        const int32_t side = int32_t(std::lround(std::sqrt(count / kDensity) * 1000));
        const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                           ("tarn-bench-edit-" + std::to_string(::getpid()) + ".rgn");
        {
            std::ofstream out(file, std::ios::binary);
            Shapes shapes(20261222);
            for (int32_t i = 1; i <= count; ++i) {
                const Shapes::Shape s = shapes.Next(side, side);
                out << bench::PolygonLine(s.outline, s.caption, i, s.back, s.fore, s.border);
            }
        }
        m_map.Call(kFileName, DISPATCH_PROPERTYPUT, {ole::Variant(core::Utf8ToWide(file.string()))});
        m_map.Call(kFileRead, DISPATCH_METHOD);
        std::filesystem::remove(file);
        // The picture comes last: setting it paints the map.
        gdi::Image picture{side, side, std::vector<uint32_t>(size_t(side) * size_t(side), 0xD0E0C0)};
        m_map.Call(kBackgroundPicture, DISPATCH_PROPERTYPUTREF,
                   {ole::Variant(host::StdPicture::FromImage(std::move(picture)))});
        m_map.Call(kEditMode, DISPATCH_PROPERTYPUT, {ole::Variant(true)});
    }

    // As a host adds one: every argument a variable of its own.
    void Add(const Shapes::Shape& shape) {
        std::vector<ole::Variant> args{ole::Variant(int32_t(plgNormal)),
                                       ole::Variant(core::Utf8ToWide(shape.caption)),
                                       ole::Variant(int32_t(0)),
                                       ole::Variant(int32_t(shape.back)),
                                       ole::Variant(int32_t(shape.fore)),
                                       ole::Variant(int32_t(shape.border)),
                                       ole::Variant(ole::Array::OfPoints(shape.outline, 0)),
                                       ole::Variant(std::u16string())};
        std::vector<ole::Variant> refs;
        for (ole::Variant& arg : args)
            refs.push_back(ole::Variant::ByRef(arg));
        m_map.Invoke(kAddElement, DISPATCH_METHOD, refs);
    }
    void DeleteLast() { m_map.Call(kDeleteElement, DISPATCH_METHOD, {ole::Variant(Count())}); }
    [[nodiscard]] int32_t Count() { return m_map.Call(kElementsCount, DISPATCH_PROPERTYGET).ToInt32(); }

private:
    bench::HostedMap m_map;
};

// Each round adds one element within the view and takes it away again untimed, so the
// map keeps its size.
// Made at their first round and kept for the others; they go before the program ends.
std::unique_ptr<EditedMap> maps[2];

void AddElementInto(benchmark::State& state, int32_t count) {
    std::unique_ptr<EditedMap>& map = maps[count > 1000];
    if (!map) map = std::make_unique<EditedMap>(count);
    if (map->Count() != count) state.SkipWithError("the map does not hold its elements");
    Shapes shapes(7);
    for (auto _ : state) {
        map->Add(shapes.Next(kViewWidth - 60, kViewHeight - 60));
        state.PauseTiming();
        map->DeleteLast();
        state.ResumeTiming();
    }
}

void BM_AddElementAt1k(benchmark::State& state) {
    AddElementInto(state, 1000);
}
void BM_AddElementAt10k(benchmark::State& state) {
    AddElementInto(state, 10000);
}

BENCHMARK(BM_AddElementAt1k)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly();
BENCHMARK(BM_AddElementAt10k)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly();

} // namespace

int main(int argc, char** argv) {
    if (!display::UseHeadless()) {
        std::fprintf(stderr, "bench_edits: the headless screen is not available\n");
        return 1;
    }
    const int status = bench::RunWithRatios(
        argc, argv, {{"add_element_at_10k_vs_at_1k", "BM_AddElementAt10k", "BM_AddElementAt1k"}});
    for (std::unique_ptr<EditedMap>& map : maps)
        map.reset();
    ole::ReleaseAppObjects();
    return status;
}
