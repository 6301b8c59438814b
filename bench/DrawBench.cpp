// Drawing against peers on the same data: a full-screen copy against memcpy, and the
// region control painting 10 000 captioned polygons (RefreshView, reached by ProgID and
// dispatch identifier like any host) against cairo filling, stroking and showing the same
// texts with antialiasing off. Prints "ratio <name> <ours/peer>" after the table.
#include "HostedMap.h"
#include "MapLines.h"
#include "Ratios.h"
#include "platform/core/CodePage.h"
#include "platform/display/Display.h"
#include "platform/gdi/Gdi.h"
#include "platform/ole/ClassRegistry.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cairo.h>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Each benchmark does its setup once before its timed loop, so only drawing or copying is
// measured. Places builds one shared list that BM_RefreshView reaches through a map file written
// by WriteMap and read by the control, while BM_Cairo walks the same list directly. BM_BitBlt and
// BM_Memcpy move a full screen of the same size. The entry point sets up the headless screen and
// the list first, then RunWithRatios runs the benchmarks and pairs them by name.
constexpr int kWidth = 1920, kHeight = 1080;

// The file name must be put before kFileRead is called, and kElementsCount then tells whether
// every place arrived.
constexpr DISPID kFileName = 0x6803000B;
constexpr DISPID kFileRead = 0x60030021;
constexpr DISPID kRefreshView = 0x60030024;
constexpr DISPID kElementsCount = 0x6803000C;

// Points are in pixels of the drawing surface. Colours hold red in the low byte, so 0x80FFFF is
// red 255, green 255, blue 128.
struct Place {
    std::vector<POINTAPI> outline;
    POINTAPI centre;
    std::string caption;
    COLORREF back, fore, border;
};

// 10 000 star-shaped polygons of 3 to 12 vertices, 20 to 160 pixels across, anywhere on
// the screen, each with a caption and colours from a small palette.
const std::vector<Place>& Places() {
    // Built on the first call and shared afterwards, so both painters get identical shapes. The
    // fixed seed repeats the list from run to run, and adding or reordering a draw changes every
    // place after it.
    static const std::vector<Place> places = [] {
        std::vector<Place> out;
        std::mt19937 rng(20261222);
        std::uniform_int_distribution<int> vertices(3, 12), radius(10, 80), x(0, kWidth), y(0, kHeight);
        std::uniform_real_distribution<double> turn(0.0, 1.0), reach(0.4, 1.0);
        const COLORREF palette[] = {0x80FFFF, 0xFFC080, 0xC0FFC0, 0x8080FF, 0xFFFFFF, 0xC0C0C0};
        for (int i = 0; i < 10000; ++i) {
            Place p;
            const int n = vertices(rng), r = radius(rng), cx = x(rng), cy = y(rng);
            p.centre = {cx, cy};
            std::vector<double> angles(static_cast<size_t>(n));
            for (double& a : angles)
                a = turn(rng) * 2 * std::numbers::pi;
            // Ordered by angle, the vertices run one way round the centre; unsorted, the edges
            // would jump back and forth across it.
            std::sort(angles.begin(), angles.end());
            for (double a : angles) {
                // With r = 80 a vertex lies 32 to 80 pixels from the centre, so a place centred at
                // x = 0 can reach x = -80 and has to be clipped.
                const double d = r * reach(rng);
                p.outline.push_back(
                    {cx + int(std::lround(d * std::cos(a))), cy + int(std::lround(d * std::sin(a)))});
            }
            p.caption = "Place " + std::to_string(i + 1);
            p.back = palette[rng() % std::size(palette)];
            p.fore = palette[rng() % std::size(palette)] / 2;
            p.border = palette[rng() % std::size(palette)] / 4;
            out.push_back(std::move(p));
        }
        return out;
    }();
    return places;
}

// The places as a map file's lines.
std::filesystem::path WriteMap() {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("tarn-bench-draw-" + std::to_string(::getpid()) + ".rgn");
    // The stream closes as the function returns, so the file is complete before the caller has its
    // path. Removing it is left to the caller.
    std::ofstream out(path, std::ios::binary);
    int index = 0;
    for (const Place& p : Places())
        out << bench::PolygonLine(p.outline, p.caption, ++index, p.back, p.fore, p.border);
    return path;
}

// A memory DC on a screen-sized bitmap.
struct ScreenBitmap {
    // The three members are initialised in this order, each needing the ones before it.
    HDC dc = CreateCompatibleDC(0);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, kWidth, kHeight);
    HGDIOBJ kept = SelectObject(dc, bitmap);
    ~ScreenBitmap() {
        // The bitmap must be out of the DC before it is deleted, so the original object goes back
        // first.
        SelectObject(dc, kept);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
};

void BM_BitBlt(benchmark::State& state) {
    ScreenBitmap from, to;
    for (auto _ : state) {
        BitBlt(to.dc, 0, 0, kWidth, kHeight, from.dc, 0, 0, SRCCOPY);
        benchmark::ClobberMemory();
    }
}

void BM_Memcpy(benchmark::State& state) {
    // One 32-bit word a pixel, 1920 x 1080 x 4 = 8,294,400 bytes. Filling both vectors here
    // touches their memory before the timing starts.
    std::vector<uint32_t> from(size_t(kWidth) * kHeight, 0xFFFFFF), to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(uint32_t));
        benchmark::ClobberMemory();
    }
}

void BM_RefreshView(benchmark::State& state) {
    // Non-empty settings make the form load the control as at run time; without them it would not
    // draw.
    bench::HostedMap map("[TRGN1]\nBorderStyle = Long 0\n");
    const std::filesystem::path file = WriteMap();
    map.Call(kFileName, DISPATCH_PROPERTYPUT, {ole::Variant(core::Utf8ToWide(file.string()))});
    const bool read = map.Call(kFileRead, DISPATCH_METHOD).ToBool();
    // The control has the elements by now, and removing the file before the check leaves none
    // behind when the read fails.
    std::filesystem::remove(file);
    if (!read || map.Call(kElementsCount, DISPATCH_PROPERTYGET).ToInt32() != int32_t(Places().size()))
        state.SkipWithError("the control did not read the places");
    ScreenBitmap screen;
    const RECT all{0, 0, kWidth, kHeight};
    for (auto _ : state) {
        // Clearing is timed here because the cairo loop also paints its background each round.
        FillRect(screen.dc, &all, HBRUSH(GetStockObject(WHITE_BRUSH)));
        ole::Variant dc(int32_t(screen.dc));
        map.Call(kRefreshView, DISPATCH_METHOD, {ole::Variant::ByRef(dc)});
    }
}

void SetSource(cairo_t* cr, COLORREF c) {
    // For 0xFFC080 this gives red 128/255, green 192/255 and blue 1.0.
    cairo_set_source_rgb(cr, (c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, ((c >> 16) & 0xFF) / 255.0);
}

void BM_Cairo(benchmark::State& state) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_t* options = cairo_font_options_create();
    // Text has an antialiasing setting apart from the one for shapes, so both are turned off.
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
    cairo_set_font_options(cr, options);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 11);
    cairo_set_line_width(cr, 1);
    for (auto _ : state) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        for (const Place& p : Places()) {
            // With no current point, the first cairo_line_to only sets the start. The 0.5 puts
            // vertices on pixel centres.
            for (const POINTAPI& v : p.outline)
                cairo_line_to(cr, v.X + 0.5, v.Y + 0.5);
            cairo_close_path(cr);
            SetSource(cr, p.back);
            // Keeps the path, which the stroke below still needs.
            cairo_fill_preserve(cr);
            SetSource(cr, p.border);
            cairo_stroke(cr);
            cairo_text_extents_t extents;
            cairo_text_extents(cr, p.caption.c_str(), &extents);
            SetSource(cr, p.fore);
            // Text starts at its baseline: extents of 50 x 8 put it 25 left of the centre and 4
            // below.
            cairo_move_to(cr, p.centre.X - extents.width / 2, p.centre.Y + extents.height / 2);
            cairo_show_text(cr, p.caption.c_str());
            // Showing text leaves a current point behind, from which the next outline would
            // otherwise start with a stray edge.
            cairo_new_path(cr);
        }
        cairo_surface_flush(surface);
    }
    cairo_font_options_destroy(options);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

// Five repetitions each: the ratios compare medians, which a busy machine disturbs least.
BENCHMARK(BM_BitBlt)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_RefreshView)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_Cairo)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

} // namespace

int main(int argc, char** argv) {
    if (!display::UseHeadless()) {
        std::fprintf(stderr, "bench_draw: the headless screen is not available\n");
        return 1;
    }
    (void)Places(); // generated before any timing
    // The second and third names in each entry must match the registered function names, ours
    // before the peer.
    const int status = bench::RunWithRatios(argc, argv,
                                            {{"bitblt_vs_memcpy", "BM_BitBlt", "BM_Memcpy"},
                                             {"refresh_view_vs_cairo", "BM_RefreshView", "BM_Cairo"}});
    // Runs after the benchmarks, when the control local to BM_RefreshView is already closed.
    ole::ReleaseAppObjects();
    return status;
}
