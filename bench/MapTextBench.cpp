// Maps in and out as text, 100 000 polygons: the region control (reached by ProgID and
// dispatch identifier, as any host reaches it) against the plain work on the same text.
//   FileRead, SetPLGData   against taking the text, reading every number with std::from_chars
//                          and building every region with our own CreatePolygonRgn
//   FileSave               against fwrite and fsync of the same bytes
//   GetPLGData             against formatting the same numbers with std::to_chars
// Then what the elements of a data string keep: "abs bytes_per_element_100k" (resident set
// growth per element) and how much of it the regions' boxes are.
#include "HostedMap.h"
#include "ProcessStatus.h"
#include "Ratios.h"
#include "control/TRGNIds.h"
#include "model/ElementIds.h"
#include "platform/core/CodePage.h"
#include "platform/display/Display.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/RegionApi.h"
#include "platform/ole/ClassRegistry.h"

#include <benchmark/benchmark.h>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kPolygons = 100000;

struct Place {
    std::vector<POINTAPI> outline;
    std::string caption;
    int32_t itemData;
    RECT box;
    uint32_t back, fore, border;
};

// Outlines of 8 to 64 random vertices, each inside a box of 20 to 400 pixels anywhere in
// 4000 x 4000 (the region benchmark's shapes); captions, item data, the box as the rectangle
// and colours, a system colour among them.
std::vector<Place> MakePlaces() {
    std::vector<Place> places;
    std::mt19937 rng(20261222);
    std::uniform_int_distribution<int> vertices(8, 64), side(20, 400);
    const uint32_t colours[] = {0x80FFFF, 0xFF, 50, 0xC0C0C0, 0x80000008, 0xFFFFFF};
    for (int i = 0; i < kPolygons; ++i) {
        const int w = side(rng), h = side(rng);
        const int left = std::uniform_int_distribution<int>(0, 4000 - w)(rng);
        const int top = std::uniform_int_distribution<int>(0, 4000 - h)(rng);
        std::uniform_int_distribution<int> x(left, left + w), y(top, top + h);
        Place p;
        p.outline.resize(size_t(vertices(rng)));
        for (POINTAPI& v : p.outline)
            v = {x(rng), y(rng)};
        p.caption = "Place " + std::to_string(i + 1);
        p.itemData = i + 1;
        p.box = {left, top, left + w, top + h};
        p.back = colours[rng() % std::size(colours)];
        p.fore = colours[rng() % std::size(colours)];
        p.border = colours[rng() % std::size(colours)];
        places.push_back(std::move(p));
    }
    return places;
}

const std::vector<Place>& Places() {
    static const std::vector<Place> places = MakePlaces();
    return places;
}

// The peers' side of a record, on narrow or wide text.
template <class Char> void AppendAscii(std::basic_string<Char>& out, std::string_view text) {
    out.append(text.begin(), text.end());
}

template <class Char> void AppendNumber(std::basic_string<Char>& out, int32_t value) {
    char digits[12];
    AppendAscii(out, std::string_view(digits, std::to_chars(digits, digits + sizeof digits, value).ptr));
}

// The record of a place, as the map's text holds it, followed by end.
template <class Char> void AppendRecord(std::basic_string<Char>& out, const Place& p, std::string_view end) {
    AppendNumber(out, 1);
    out += Char('|');
    for (const bool x : {true, false}) {
        for (size_t i = 0; i < p.outline.size(); ++i) {
            if (i) out += Char(',');
            AppendNumber(out, x ? p.outline[i].X : p.outline[i].Y);
        }
        out += Char(x ? '/' : '|');
    }
    AppendAscii(out, p.caption);
    out += Char('|');
    AppendNumber(out, p.itemData);
    out += Char('|');
    const int32_t rectangle[] = {p.box.Left, p.box.Top, p.box.Right, p.box.Bottom};
    for (size_t i = 0; i < 4; ++i) {
        AppendNumber(out, rectangle[i]);
        out += Char(i < 3 ? ',' : '|');
    }
    for (uint32_t colour : {p.back, p.fore, p.border}) {
        AppendNumber(out, int32_t(colour));
        out += Char('|');
    }
    if constexpr (sizeof(Char) == 1)
        AppendAscii(out, end);
    else
        out += std::u16string(u"\u0415\u0412");
}

// The map file: each record, its marker in the ANSI code page and CR LF.
const std::string& FileBytes() {
    static const std::string bytes = [] {
        std::string out;
        for (const Place& p : Places())
            AppendRecord(out, p, "\xC5\xC2\r\n");
        return out;
    }();
    return bytes;
}

const std::u16string& DataString() {
    static const std::u16string data = [] {
        std::u16string out;
        for (const Place& p : Places())
            AppendRecord(out, p, {});
        return out;
    }();
    return data;
}

std::filesystem::path Folder() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path f =
            std::filesystem::temp_directory_path() / ("tarn-bench-map-text-" + std::to_string(::getpid()));
        std::filesystem::create_directories(f);
        return f;
    }();
    return folder;
}

std::filesystem::path MapPath() {
    static const std::filesystem::path path = [] {
        const std::filesystem::path p = Folder() / "places.rgn";
        std::ofstream(p, std::ios::binary) << FileBytes();
        return p;
    }();
    return path;
}

// The peer's elements: every field read, and the region built.
template <class Char> struct PeerElement {
    int32_t kind = 0;
    std::vector<POINTAPI> points;
    std::basic_string<Char> caption;
    int32_t itemData = 0;
    RECT rectangle;
    int32_t colours[3] = {};
    HRGN region = 0;
};

template <class Char> class PeerReader {
public:
    ~PeerReader() { Clear(); }

    void Clear() {
        for (const PeerElement<Char>& e : m_elements)
            DeleteObject(e.region);
        m_elements.clear();
    }

    // The records of text, each ended by end.
    void Read(std::basic_string_view<Char> text, std::basic_string_view<Char> end) {
        Clear();
        for (size_t at = 0, stop; (stop = text.find(end, at)) != text.npos; at = stop + end.size())
            ReadRecord(text.data() + at, text.data() + stop);
    }

    [[nodiscard]] size_t Count() const { return m_elements.size(); }

private:
    // std::from_chars reads bytes: a wide number is narrowed on the way.
    static const Char* Number(const Char* p, const Char* end, int32_t& value) {
        if constexpr (sizeof(Char) == 1) {
            return std::from_chars(p, end, value).ptr;
        } else {
            char digits[16];
            size_t n = 0;
            while (n < sizeof digits && p + n < end && (p[n] == '-' || (p[n] >= '0' && p[n] <= '9')))
                digits[n] = char(p[n]), ++n;
            return p + (std::from_chars(digits, digits + n, value).ptr - digits);
        }
    }

    // Numbers separated by commas, up to and past the separator that ends them.
    static const Char* List(const Char* p, const Char* end, std::vector<int32_t>& values) {
        values.clear();
        for (;;) {
            int32_t v = 0;
            p = Number(p, end, v);
            values.push_back(v);
            if (p == end || *p++ != ',') return p;
        }
    }

    void ReadRecord(const Char* p, const Char* end) {
        PeerElement<Char> e;
        p = Number(p, end, e.kind) + 1;
        p = List(p, end, m_xs);
        p = List(p, end, m_ys);
        e.points.resize(m_xs.size());
        for (size_t i = 0; i < m_xs.size(); ++i)
            e.points[i] = {m_xs[i], i < m_ys.size() ? m_ys[i] : 0};
        const Char* bar = std::find(p, end, Char('|'));
        e.caption.assign(p, bar);
        p = Number(bar + 1, end, e.itemData) + 1;
        for (int32_t* member : {&e.rectangle.Left, &e.rectangle.Top, &e.rectangle.Right, &e.rectangle.Bottom})
            p = Number(p, end, *member) + 1;
        for (int32_t& colour : e.colours)
            p = Number(p, end, colour) + 1;
        e.region = CreatePolygonRgn(e.points.data(), int(e.points.size()), WINDING);
        m_elements.push_back(std::move(e));
    }

    std::vector<PeerElement<Char>> m_elements;
    std::vector<int32_t> m_xs, m_ys;
};

std::string ReadWholeFile(const std::filesystem::path& path) {
    std::string bytes(std::filesystem::file_size(path), '\0');
    std::FILE* file = std::fopen(path.c_str(), "rb");
    const size_t read = std::fread(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    bytes.resize(read);
    return bytes;
}

ole::Variant Text(const std::filesystem::path& path) {
    return ole::Variant(core::Utf8ToWide(path.string()));
}

bool HoldsAll(bench::HostedMap& map) {
    return map.Call(TRGNIds::kElementsCount.id, DISPATCH_PROPERTYGET).ToInt32() == kPolygons;
}

// A map holding every place, read from the map file.
void ReadMap(bench::HostedMap& map, benchmark::State& state) {
    map.Call(TRGNIds::kFileName.id, DISPATCH_PROPERTYPUT, {Text(MapPath())});
    if (!map.Call(TRGNIds::kFileRead.id, DISPATCH_METHOD).ToBool() || !HoldsAll(map))
        state.SkipWithError("the control did not read the map");
}

void BM_FileRead(benchmark::State& state) {
    bench::HostedMap map;
    map.Call(TRGNIds::kFileName.id, DISPATCH_PROPERTYPUT, {Text(MapPath())});
    for (auto _ : state)
        benchmark::DoNotOptimize(map.Call(TRGNIds::kFileRead.id, DISPATCH_METHOD));
    if (!HoldsAll(map)) state.SkipWithError("the control did not read the map");
}

void BM_ReadParseRegions(benchmark::State& state) {
    PeerReader<char> peer;
    for (auto _ : state) {
        const std::string bytes = ReadWholeFile(MapPath());
        peer.Read(bytes, "\xC5\xC2\r\n");
    }
    if (peer.Count() != size_t(kPolygons)) state.SkipWithError("the peer did not read the map");
}

void BM_SetPLGData(benchmark::State& state) {
    bench::HostedMap map;
    ole::Variant data(DataString());
    for (auto _ : state)
        map.Invoke(TRGNIds::kSetPLGData.id, DISPATCH_METHOD, std::span<ole::Variant>(&data, 1));
    if (!HoldsAll(map)) state.SkipWithError("the control did not take the data");
}

void BM_ParseRegions(benchmark::State& state) {
    PeerReader<char16_t> peer;
    for (auto _ : state)
        peer.Read(DataString(), u"\u0415\u0412");
    if (peer.Count() != size_t(kPolygons)) state.SkipWithError("the peer did not read the data");
}

void BM_FileSave(benchmark::State& state) {
    bench::HostedMap map;
    ReadMap(map, state);
    ole::Variant path = Text(Folder() / "saved.rgn");
    for (auto _ : state)
        if (!map.Call(TRGNIds::kFileSave.id, DISPATCH_METHOD, {ole::Variant::ByRef(path)}).ToBool())
            state.SkipWithError("the control did not save the map");
    if (ReadWholeFile(Folder() / "saved.rgn") != FileBytes()) state.SkipWithError("the saved bytes differ");
}

void BM_FwriteFsync(benchmark::State& state) {
    const std::filesystem::path path = Folder() / "written.rgn";
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        std::fwrite(FileBytes().data(), 1, FileBytes().size(), file);
        std::fflush(file);
        ::fsync(::fileno(file));
        std::fclose(file);
    }
}

void BM_GetPLGData(benchmark::State& state) {
    bench::HostedMap map;
    ReadMap(map, state);
    ole::Variant out(std::u16string{});
    for (auto _ : state)
        map.Call(TRGNIds::kGetPLGData.id, DISPATCH_METHOD, {ole::Variant::ByRef(out)});
    if (out.ToString() != DataString()) state.SkipWithError("the data string differs");
}

void BM_ToChars(benchmark::State& state) {
    std::u16string out;
    for (auto _ : state) {
        out.clear();
        out.shrink_to_fit();
        for (const Place& p : Places())
            AppendRecord(out, p, {});
        benchmark::DoNotOptimize(out.data());
    }
}

// The resident growth per element when a control takes the data string, and the bytes of
// the regions' boxes among it (pixman's block: a two-word header and four 32-bit numbers a box).
void PrintMemory() {
    bench::HostedMap map;
    ole::Variant data(DataString());
    ::malloc_trim(0);
    const double before = bench::StatusBytes("VmRSS:");
    map.Invoke(TRGNIds::kSetPLGData.id, DISPATCH_METHOD, std::span<ole::Variant>(&data, 1));
    ::malloc_trim(0);
    const double perElement = (bench::StatusBytes("VmRSS:") - before) / kPolygons;

    const ole::Ref<ole::Dispatch> elements = map.Call(TRGNIds::kElements.id, DISPATCH_PROPERTYGET).ToObject();
    double boxBytes = 0;
    for (int32_t i = 1; i <= kPolygons; ++i) {
        const ole::Ref<ole::Dispatch> element =
            ole::CallMember(elements.Get(), DISPID_VALUE, DISPATCH_PROPERTYGET, {ole::Variant(i)}).ToObject();
        const auto handle =
            HRGN(ole::CallMember(element.Get(), ElementIds::kHandle.id, DISPATCH_PROPERTYGET).ToInt32());
        if (const gdi::Region* region = gdi::LookupRegion(handle); region && region->BoxCount() > 1)
            boxBytes += 2 * sizeof(long) + 4 * sizeof(int32_t) * double(region->BoxCount());
    }
    boxBytes /= kPolygons;
    std::printf("abs bytes_per_element_100k %.0f\n", perElement);
    std::printf("abs region_box_bytes_per_element_100k %.0f\n", boxBytes);
    std::printf("abs region_box_share_100k %.3f\n", boxBytes / perElement);
}

// Five repetitions each: the ratios compare medians, which a busy machine disturbs least. A
// save and its peer wait for the disk, which other work on it slows or speeds from one round
// to the next, so they take eleven.
#define TARN_MAP_BENCH(name, rounds)                                                                         \
    BENCHMARK(name)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(rounds)->ReportAggregatesOnly()
TARN_MAP_BENCH(BM_FileRead, 5);
TARN_MAP_BENCH(BM_ReadParseRegions, 5);
TARN_MAP_BENCH(BM_SetPLGData, 5);
TARN_MAP_BENCH(BM_ParseRegions, 5);
TARN_MAP_BENCH(BM_FileSave, 11);
TARN_MAP_BENCH(BM_FwriteFsync, 11);
TARN_MAP_BENCH(BM_GetPLGData, 5);
TARN_MAP_BENCH(BM_ToChars, 5);

} // namespace

int main(int argc, char** argv) {
    if (!display::UseHeadless()) {
        std::fprintf(stderr, "bench_map_text: the headless screen is not available\n");
        return 1;
    }
    (void)MapPath(); // the data and the file are made before any timing
    (void)DataString();
    const int status =
        bench::RunWithRatios(argc, argv,
                             {{"map_read_vs_parse_and_regions", "BM_FileRead", "BM_ReadParseRegions"},
                              {"data_string_set_vs_parse_and_regions", "BM_SetPLGData", "BM_ParseRegions"},
                              {"map_save_vs_fwrite_fsync", "BM_FileSave", "BM_FwriteFsync"},
                              {"data_string_get_vs_to_chars", "BM_GetPLGData", "BM_ToChars"}});
    if (status == 0) PrintMemory();
    std::filesystem::remove_all(Folder());
    ole::ReleaseAppObjects();
    return status;
}
