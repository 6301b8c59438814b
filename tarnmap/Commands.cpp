/*
 * Runs the command line of tarnmap: Run calls Dispatch, which picks the command by its first
 * argument, and turns exceptions into a message and an exit status. Commands report trouble by
 * throwing Failure, except Check, whose findings are its output and whose status tells faults from
 * an unreadable file. Maps are read through a HostedMap, so a headless screen has to be set up
 * before one is made. Render therefore sizes its own screen from the file first, while the other
 * commands share a fixed one.
 */
#include "tarnmap/Commands.h"

#include "control/MapFile.h"
#include "platform/core/CodePage.h"
#include "platform/host/LineReader.h"
#include "platform/host/StdPicture.h"
#include "tarnmap/Formats.h"
#include "tarnmap/HostedMap.h"
#include "tarnmap/LineCheck.h"
#include "tarnmap/MapGeometry.h"
#include "tarnmap/Stats.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <unistd.h>

namespace tarnmap {

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage = "usage: tarnmap COMMAND ARGS...   (tarnmap COMMAND --help for one)\n"
                               "  check FILE.rgn        list the lines the reader skips or reads in part\n"
                               "  render FILE.rgn ...   the map as the control paints it, as a PNG\n"
                               "  convert IN OUT        between .rgn, .svg, .geojson, .html and .plg\n"
                               "  stats FILE.rgn        counts by kind, bounding box, largest polygon\n";

const std::map<std::string, std::string, std::less<>> kHelp = {
    {"check", "usage: tarnmap check FILE.rgn\n"
              "Reads the map as the control's FileRead does and lists every line the reader skips,\n"
              "reads as 0 or takes only in part, as FILE:LINE: what happens, then a summary.\n"
              "Exit status: 0 the file reads cleanly, 1 it reads with faults, 2 it cannot be read.\n"},
    {"render", "usage: tarnmap render FILE.rgn [--picture PNG|BMP] [--zoom Z] [--size WxH] -o OUT.png\n"
               "Writes the map as the control paints it at zoom Z (default 1) over the picture, in a\n"
               "control of W x H pixels (default: the zoomed map or the picture, whichever is larger).\n"},
    {"convert",
     "usage: tarnmap convert IN OUT\n"
     "Converts by the files' extensions:\n"
     "  .rgn -> .svg       each element a shape in its colours, with its caption\n"
     "  .rgn -> .geojson   polygons in map pixels; caption, item data, colours, kind as properties\n"
     "  .rgn -> .html      an image map with one area per element over OUT's name with .png\n"
     "  .rgn -> .plg       the data string, UTF-8\n"
     "  .geojson -> .rgn   polygons and rectangles; other geometries are refused\n"
     "  .plg -> .rgn       a data string, UTF-8\n"},
    {"stats", "usage: tarnmap stats FILE.rgn\n"
              "Prints the number of elements of each kind, the box holding every shape and the\n"
              "polygon of the largest area.\n"},
};

// A failure that ends the command: the message and the exit status.
struct Failure {
    std::string message;
    // Bad usage and unreadable or unwritable files end with 2; 1 is left to check, for a map read
    // with faults.
    int status = 2;
};

std::string Counted(size_t count, const std::string& noun) {
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

constexpr size_t kProgressFrom = 10 * 1024 * 1024;

// A bar on standard error while a large file is read, when someone watches it.
class Progress {
public:
    // Descriptor 2 is standard error: no bar goes into a redirected log. A shown bar also implies
    // a total above 10 MiB, so Advance never divides by zero.
    explicit Progress(uintmax_t total) : m_total(total), m_shown(total > kProgressFrom && ::isatty(2)) {}
    ~Progress() {
        // Overwrites the bar with 60 blanks; the bar itself takes 47 columns, from the bracket to
        // the percent sign.
        if (m_shown) std::fprintf(stderr, "\r%60s\r", "");
    }
    void Advance(size_t bytes) {
        m_done += bytes;
        if (!m_shown) return;
        const int width = 40, filled = int(width * double(m_done) / double(m_total));
        // The precision picks how many of the 40 marks are printed and the width pads the rest:
        // half way, 20 marks and 20 blanks.
        std::fprintf(stderr, "\r[%-*.*s] %3d%%", width, filled, "########################################",
                     int(100.0 * double(m_done) / double(m_total)));
    }

private:
    uintmax_t m_total;
    uintmax_t m_done = 0;
    bool m_shown;
};

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Failure{file.string() + ": cannot be read: " + std::strerror(errno)};
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // An empty file gives an empty string, not a failure.
    return bytes.str();
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    if (!out || !out.write(bytes.data(), std::streamsize(bytes.size())))
        throw Failure{file.string() + ": cannot be written: " + std::strerror(errno)};
}

void ReadMap(HostedMap& map, const fs::path& file) {
    if (!fs::is_regular_file(file)) throw Failure{file.string() + ": cannot be read: no such file"};
    // A read that fails after loading some elements is accepted with what it has, and an empty
    // file is a map without elements. Only a non-empty file that yields nothing ends the command.
    if (!map.Read(file) && map.Count() == 0 && fs::file_size(file) > 0)
        throw Failure{file.string() + ":1: cannot be read: its first line stops the reader (tarnmap check " +
                      file.string() + ")"};
}

// Goes through the file twice: first line by line through CheckLine for the faults, then through
// HostedMap for the element count and the control's own verdict.
int Check(const fs::path& file, std::ostream& out, std::ostream& err) {
    std::unique_ptr<FILE, int (*)(FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!in || !fs::is_regular_file(file)) {
        // errno can still be 0 when the file opened but is not a regular one, so ENOENT stands in.
        err << "tarnmap: " << file.string() << ": cannot be read: " << std::strerror(errno ? errno : ENOENT)
            << "\n";
        return 2;
    }
    const uintmax_t size = fs::file_size(file);
    Progress progress(size);
    host::LineReader lines(
        [&](char* buffer, size_t capacity) {
            const size_t got = std::fread(buffer, 1, capacity, in.get());
            progress.Advance(got);
            return got;
        },
        size_t(size));
    size_t lineCount = 0, faultCount = 0, faultyLines = 0;
    std::string line;
    while (lines.Next(line)) {
        ++lineCount;
        // The first line is checked under its own flag, and one line may bring several faults;
        // faultyLines counts it once.
        const std::vector<std::string> faults = CheckLine(line, lineCount == 1);
        faultCount += faults.size();
        faultyLines += faults.empty() ? 0 : 1;
        for (const std::string& fault : faults)
            out << file.string() << ":" << lineCount << ": " << fault << "\n";
    }
    HostedMap map;
    const bool read = map.Read(file);
    const int32_t elements = map.Count();
    // lineCount keeps an empty file out of this case.
    if (!read && elements == 0 && lineCount > 0) {
        out << file.string() << ": cannot be read: the reader stops in line 1\n";
        return 2;
    }
    out << file.string() << ": " << Counted(size_t(elements), "element") << " from "
        << Counted(lineCount, "line");
    // Both are required: the control may report failure although no line showed a fault.
    if (faultCount == 0 && read) {
        out << ", read cleanly\n";
        return 0;
    }
    out << ", " << Counted(faultCount, "fault") << " in " << Counted(faultyLines, "line")
        << (read ? "" : "; FileRead reports failure") << "\n";
    return 1;
}

std::optional<SIZE> ParseSize(std::string_view text) {
    int w = 0, h = 0;
    // Catches anything after the height: "640x480" fills two fields and passes, "640x480p" fills
    // three and "640x" only one, so both are refused.
    char tail = 0;
    if (std::sscanf(std::string(text).c_str(), "%dx%d%c", &w, &h, &tail) != 2 || w <= 0 || h <= 0)
        return std::nullopt;
    return SIZE{w, h};
}

int Render(std::span<const std::string> args) {
    std::optional<fs::path> input, picture, output;
    std::optional<SIZE> size;
    double zoom = 1;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An option given last, without its value, matches no branch below and ends as an error.
        const bool hasValue = i + 1 < args.size();
        if (arg == "--picture" && hasValue) {
            picture = args[++i];
        } else if (arg == "--zoom" && hasValue) {
            char* end = nullptr;
            zoom = std::strtod(args[++i].c_str(), &end);
            // *end refuses trailing text such as "2x"; the negated test refuses NaN as well as 0
            // and negatives.
            if (*end || !(zoom > 0)) throw Failure{"--zoom takes a number above 0, not " + args[i]};
        } else if (arg == "--size" && hasValue) {
            size = ParseSize(args[++i]);
            if (!size) throw Failure{"--size takes WIDTHxHEIGHT in pixels, not " + args[i]};
        } else if (arg == "-o" && hasValue) {
            output = args[++i];
        } else if (!input && arg[0] != '-') {
            input = arg;
        } else {
            throw Failure{"render: " + arg + " is no option here\n" + kHelp.at("render")};
        }
    }
    if (!input || !output) throw Failure{kHelp.at("render")};

    // Keeps the size at least 1 x 1 for a map without shapes and no picture.
    SIZE pixels{1, 1};
    if (!size) {
        // The map's extent at the zoom, or the picture's when larger. The screen is not made
        // yet, so the rules read the file for it.
        for (const rgn::ElementRecord& record : rgn::ReadMapFile(ReadBytes(*input)).records)
            if (const auto box = BoxOf(ShapePoints(record))) {
                // Right is the last column covered, so the width is one more: 99 at zoom 1.5 gives
                // 150. Part of a pixel counts as a whole one.
                pixels.cx = std::max(pixels.cx, int32_t(std::ceil((box->Right + 1) * zoom)));
                pixels.cy = std::max(pixels.cy, int32_t(std::ceil((box->Bottom + 1) * zoom)));
            }
        if (picture) {
            const ole::Ref<host::StdPicture> loaded = host::StdPicture::Load(*picture);
            pixels.cx = std::max(pixels.cx, loaded->PixelWidth());
            pixels.cy = std::max(pixels.cy, loaded->PixelHeight());
        }
        size = pixels;
    }
    // Must come before the HostedMap below; the screen is 40 pixels larger than the control each
    // way.
    if (!UseHeadlessScreen({size->cx + 40, size->cy + 40}))
        throw Failure{"the headless screen is not available"};
    HostedMap map(*size);
    ReadMap(map, *input);
    std::string error;
    if (!map.Render(zoom, picture, output->string(), &error)) throw Failure{output->string() + ": " + error};
    return 0;
}

std::string Extension(const fs::path& file) {
    std::string ext = file.extension().string();
    for (char& c : ext)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

int Convert(const fs::path& in, const fs::path& out) {
    // Lower case, so MAP.RGN converts as map.rgn does.
    const std::string from = Extension(in), to = Extension(out);
    HostedMap map;
    if (from == ".rgn") {
        ReadMap(map, in);
        if (to == ".plg") {
            // The data string comes straight from the control; the other formats are built from
            // its records.
            WriteBytes(out, core::WideToUtf8(map.Data()));
            return 0;
        }
        const std::vector<rgn::ElementRecord> records = map.Records();
        if (to == ".svg") {
            WriteBytes(out, ToSvg(records));
        } else if (to == ".geojson") {
            WriteBytes(out, ToGeoJson(records));
        } else if (to == ".html") {
            // The page gets the bare file name of the PNG, without its folder. Convert does not
            // write that picture; render can.
            WriteBytes(out, ToHtml(records, fs::path(out).replace_extension(".png").filename().string()));
        } else {
            throw Failure{out.string() + ": a map converts to .svg, .geojson, .html or .plg, not " + to};
        }
        return 0;
    }
    // Tested before the input is read. An unknown input type with .rgn as output gets as far as
    // the last branch below.
    if (to != ".rgn") throw Failure{out.string() + ": a " + from + " file converts to .rgn only"};
    if (from == ".geojson") {
        try {
            map.SetRecords(FromGeoJson(ReadBytes(in)));
        } catch (const FormatError& e) {
            // A line of 0 means the error has no place in the file, and the message then leaves it
            // out.
            throw Failure{in.string() + (e.line ? ":" + std::to_string(e.line) : std::string()) + ": " +
                          e.what()};
        }
    } else if (from == ".plg") {
        const std::string data = ReadBytes(in);
        // An empty data string is a map without elements.
        if (!data.empty()) map.SetData(core::Utf8ToWide(data));
    } else {
        throw Failure{in.string() + ": .rgn comes from .geojson or .plg, not " + from};
    }
    if (!map.Save(out)) throw Failure{out.string() + ": cannot be written"};
    return 0;
}

int Dispatch(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    // No arguments is a usage error, on err with status 2; help that was asked for goes to out
    // with 0.
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        (args.empty() ? err : out) << kUsage;
        return args.empty() ? 2 : 0;
    }
    const std::string& command = args[0];
    const auto help = kHelp.find(command);
    if (help == kHelp.end()) throw Failure{command + " is no command\n" + kUsage};
    const std::span<const std::string> rest = args.subspan(1);
    // Help wins wherever it stands among the arguments, before their number is checked.
    for (const std::string& arg : rest)
        if (arg == "--help" || arg == "-h") {
            out << help->second;
            return 0;
        }
    // Leaves before the shared screen is made, since Render needs one sized to its map.
    if (command == "render") return Render(rest);
    if (!UseHeadlessScreen({1024, 768})) throw Failure{"the headless screen is not available"};
    const size_t files = command == "convert" ? 2 : 1;
    if (rest.size() != files) throw Failure{help->second};
    if (command == "check") return Check(rest[0], out, err);
    if (command == "convert") return Convert(rest[0], rest[1]);
    // What is left is stats. A new command needs its entry in kHelp and a branch above this line,
    // or it would run as stats.
    HostedMap map;
    ReadMap(map, rest[0]);
    out << Stats(map.Records());
    return 0;
}

} // namespace

int Run(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    try {
        return Dispatch(args, out, err);
    } catch (const Failure& failure) {
        // Messages that end with a usage text already bring their line break.
        err << "tarnmap: " << failure.message << (failure.message.ends_with('\n') ? "" : "\n");
        return failure.status;
    } catch (const std::exception& e) {
        // A run-time error of the platform names itself: "run-time error 53: File not found ...".
        err << "tarnmap: " << e.what() << "\n";
        return 2;
    }
}

} // namespace tarnmap
