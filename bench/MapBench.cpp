// Big and hostile maps through the region control as a late-bound host drives it: a form
// on the headless screen, the control made by its ProgID, every call by dispatch
// identifier. Prints one "abs NAME VALUE" line per figure:
//   <case>_read_s, <case>_close_s   seconds for FileRead or SetPLGData, and for closing the form
//   <case>_input_mb                 the size of the input (a data string's in memory, two bytes a letter)
//   <case>_kept_mb                  what the control holds afterwards: the elements' own data
//   <case>_extra_mb                 the peak during the read beyond what was there before and is kept
// Memory figures come from the process's resident set (VmRSS, VmHWM, reset before each read).
#include "HostedMap.h"
#include "ProcessStatus.h"
#include "platform/core/CodePage.h"
#include "platform/display/Display.h"
#include "platform/ole/ClassRegistry.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

constexpr DISPID kFileName = 0x6803000B;
constexpr DISPID kFileRead = 0x60030021;
constexpr DISPID kGetPLGData = 0x60030023;
constexpr DISPID kSetPLGData = 0x60030026;
constexpr DISPID kElementsCount = 0x6803000C;

constexpr double kMb = 1024.0 * 1024.0;

void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

double Seconds(const std::function<void()>& step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Print(const std::string& name, double value) {
    std::printf("abs %s %.3f\n", name.c_str(), value);
    std::fflush(stdout);
}

// Measures one read: how long it takes and what it keeps and needs, then how long closing takes.
void Measure(const std::string& name, double inputBytes, const std::function<void(bench::HostedMap&)>& read) {
    bench::HostedMap map;
    ::malloc_trim(0); // what earlier steps freed goes back, so it is not counted as kept
    const double before = bench::StatusBytes("VmRSS:");
    ResetPeak();
    Print(name + "_read_s", Seconds([&] { read(map); }));
    const double peak = bench::StatusBytes("VmHWM:");
    ::malloc_trim(0);
    const double after = bench::StatusBytes("VmRSS:");
    Print(name + "_elements", map.Call(kElementsCount, DISPATCH_PROPERTYGET).ToInt32());
    Print(name + "_input_mb", inputBytes / kMb);
    Print(name + "_kept_mb", (after - before) / kMb);
    Print(name + "_extra_mb", (peak - after) / kMb);
    Print(name + "_close_s", Seconds([&] { map.Close(); }));
}

void MeasureFile(const std::string& name, const std::filesystem::path& path) {
    Measure(name, double(std::filesystem::file_size(path)), [&](bench::HostedMap& map) {
        map.Call(kFileName, DISPATCH_PROPERTYPUT, {ole::Variant(core::Utf8ToWide(path.string()))});
        if (!map.Call(kFileRead, DISPATCH_METHOD).ToBool())
            std::fprintf(stderr, "%s: FileRead failed\n", name.c_str());
    });
}

// A file written a piece at a time, so making it holds nothing.
void WriteFile(const std::filesystem::path& path, const std::function<void(std::ofstream&)>& write) {
    std::ofstream out(path, std::ios::binary);
    write(out);
}

// A million elements like a drawn map's: polygons of 3 to 8 vertices, rectangles and ellipses
// scattered over 4000 x 4000 pixels, each with a caption, ended as a map file's lines are.
void WriteMillionElements(std::ofstream& out) {
    std::mt19937 rng(20261222);
    std::uniform_int_distribution<int> kind(1, 3), vertices(3, 8), at(0, 3990), offset(0, 60);
    for (int i = 0; i < 1000000; ++i) {
        const int k = kind(rng), n = k == 1 ? vertices(rng) : 2, x0 = at(rng), y0 = at(rng);
        std::string xs, ys;
        for (int v = 0; v < n; ++v) {
            xs += (v ? "," : "") + std::to_string(x0 + offset(rng));
            ys += (v ? "," : "") + std::to_string(y0 + offset(rng));
        }
        out << k << '|' << xs << '/' << ys << "|Place " << i << '|' << i
            << "|0,0,0,0|8454143|255|50|\xC5\xC2\r\n";
    }
}

const size_t kTenMb = 10 * 1024 * 1024;

// Each case runs in a process of its own, so one case's heap does not blur the next one's figures.
const std::pair<const char*, std::function<void(const std::filesystem::path& folder)>> kCases[] = {
    {"file_1m",
     [](const std::filesystem::path& folder) {
         WriteFile(folder / "million.rgn", WriteMillionElements);
         MeasureFile("file_1m", folder / "million.rgn");
     }},
    {"data_1m",
     [](const std::filesystem::path& folder) {
         // The same map as a data string, taken out of a control that read it.
         WriteFile(folder / "million.rgn", WriteMillionElements);
         std::u16string data;
         {
             bench::HostedMap source;
             source.Call(kFileName, DISPATCH_PROPERTYPUT,
                         {ole::Variant(core::Utf8ToWide((folder / "million.rgn").string()))});
             source.Call(kFileRead, DISPATCH_METHOD);
             ole::Variant out(std::u16string{});
             Print("data_1m_get_s",
                   Seconds([&] { source.Call(kGetPLGData, DISPATCH_METHOD, {ole::Variant::ByRef(out)}); }));
             data = out.ToString();
         }
         ole::Variant argument(std::move(data));
         Measure("data_1m", double(argument.ToString().size() * sizeof(char16_t)), [&](bench::HostedMap& map) {
             map.Invoke(kSetPLGData, DISPATCH_METHOD, std::span<ole::Variant>(&argument, 1));
         });
     }},
    {"bars_10mb",
     [](const std::filesystem::path& folder) {
         WriteFile(folder / "bars.rgn", [](std::ofstream& out) { out << std::string(kTenMb, '|'); });
         MeasureFile("bars_10mb", folder / "bars.rgn");
     }},
    {"commas_10mb",
     [](const std::filesystem::path& folder) {
         WriteFile(folder / "commas.rgn", [](std::ofstream& out) { out << std::string(kTenMb, ','); });
         MeasureFile("commas_10mb", folder / "commas.rgn");
     }},
    // One polygon of five million points.
    {"points_10mb",
     [](const std::filesystem::path& folder) {
         WriteFile(folder / "points.rgn", [](std::ofstream& out) {
             out << "1|1";
             for (size_t i = 1; i < kTenMb / 2; ++i) out << ",1";
             out << "/0|big|0|0,0,0,0|0|0|0|\xC5\xC2\r\n";
         });
         MeasureFile("points_10mb", folder / "points.rgn");
     }},
};

int RunCase(std::string_view name) {
    if (!display::UseHeadless()) {
        std::fprintf(stderr, "bench_maps: the headless screen is not available\n");
        return 1;
    }
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tarn-bench-maps-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    int status = 2;
    for (const auto& [caseName, run] : kCases)
        if (name == caseName) {
            run(folder);
            status = 0;
        }
    std::filesystem::remove_all(folder);
    ole::ReleaseAppObjects();
    return status;
}

} // namespace

// With a case name, runs that case; without (or with the options ./run bench passes on),
// runs every case in a process of its own.
int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]).rfind("--", 0) != 0) return RunCase(argv[1]);
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    int failed = 0;
    for (const auto& [name, run] : kCases) {
        const std::string command = "'" + self + "' " + name;
        if (std::system(command.c_str()) != 0) ++failed;
    }
    return failed ? 1 : 0;
}
