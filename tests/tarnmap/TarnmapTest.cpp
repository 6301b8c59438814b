// tarnmap as a user runs it: its answers on the demo maps and on small broken maps are
// compared with the expected output in tests/tarnmap/expected/ (the paths as given, from
// the source folder), and its conversions come back to the very bytes they started from.
#include "platform/host/StdPicture.h"
#include "tarnmap/Commands.h"
#include "tests/support/DrawnControl.h"
#include "tests/support/LiveCountTest.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kMaps = "tests/tarnmap/maps/";
const std::string kExpected = "tests/tarnmap/expected/";

struct Outcome {
    int status;
    std::string text; // standard output, then standard error
};

Outcome RunTool(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int status = tarnmap::Run(args, out, err);
    return {status, out.str() + err.str()};
}

class Tarnmap : public support::HeadlessTest {};

TEST_F(Tarnmap, AnswersAsExpected) {
    const struct {
        std::vector<std::string> args;
        const char* expected;
        int status;
    } cases[] = {
        {{"check", "demo/data/Test2.rgn"}, "check-test2.txt", 0},
        {{"check", kMaps + "faults.rgn"}, "check-faults.txt", 1},
        {{"check", kMaps + "lf-only.rgn"}, "check-lf-only.txt", 1},
        {{"check", kMaps + "first-line-stops.rgn"}, "check-first-line-stops.txt", 2},
        {{"check", kMaps + "missing.rgn"}, "check-missing.txt", 2},
        {{"stats", "demo/data/Test2.rgn"}, "stats-test2.txt", 0},
        {{"stats", kMaps + "faults.rgn"}, "stats-faults.txt", 0},
        {{"convert", kMaps + "point.geojson", "out.rgn"}, "convert-point.txt", 2},
        {{"convert", kMaps + "broken.geojson", "out.rgn"}, "convert-broken.txt", 2},
        {{"convert", kMaps + "shapes.rgn", "out.txt"}, "convert-unknown.txt", 2},
        {{"convert", "--help"}, "help-convert.txt", 0},
        {{}, "usage.txt", 2},
    };
    for (const auto& c : cases) {
        std::string line;
        for (const std::string& arg : c.args)
            line += " " + arg;
        SCOPED_TRACE("tarnmap" + line);
        const Outcome outcome = RunTool(c.args);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.text, support::ReadBytes(kExpected + c.expected));
    }
}

// The other formats of a map with every kind, negative coordinates and system colours.
TEST_F(Tarnmap, ConvertsToTheOtherFormats) {
    support::TempFolder folder;
    for (const char* extension : {"svg", "geojson", "html", "plg"}) {
        SCOPED_TRACE(extension);
        const std::string out = (folder / (std::string("shapes.") + extension)).string();
        ASSERT_EQ(RunTool({"convert", kMaps + "shapes.rgn", out}).status, 0);
        EXPECT_EQ(support::ReadBytes(out), support::ReadBytes(kExpected + "shapes." + extension));
    }
}

TEST_F(Tarnmap, ConversionsComeBackByteForByte) {
    support::TempFolder folder;
    for (const std::string& map :
         std::vector<std::string>{"demo/data/Test1.rgn", "demo/data/Test2.rgn", kMaps + "shapes.rgn"})
        for (const char* extension : {".geojson", ".plg"}) {
            SCOPED_TRACE(map + " through " + extension);
            const std::string there = (folder / ("map" + std::string(extension))).string();
            const std::string back = (folder / "back.rgn").string();
            ASSERT_EQ(RunTool({"convert", map, there}).status, 0);
            ASSERT_EQ(RunTool({"convert", there, back}).status, 0);
            EXPECT_EQ(support::ReadBytes(back), support::ReadBytes(map));
        }
}

class TarnmapRender : public support::DrawnControl {};

// The picture is the control's own: the same pixels as a control of that size showing the
// map at that zoom over that picture.
TEST_F(TarnmapRender, PaintsWhatTheControlShows) {
    support::TempFolder folder;
    const std::string png = (folder / "map.png").string();
    ASSERT_EQ(RunTool({"render", "demo/data/Test1.rgn", "--picture", "demo/data/park.png", "--zoom", "1.5",
                       "--size", "320x240", "-o", png})
                  .status,
              0);
    TRGN& control = Place({320, 240});
    std::u16string map = u"demo/data/Test1.rgn";
    ASSERT_TRUE(control.FileRead(map));
    control.PutZoomFactor(1.5);
    control.PutRefBackgroundPicture(host::StdPicture::Load("demo/data/park.png"));
    const gdi::Image shown = Shot();
    const gdi::Image rendered = host::StdPicture::Load(png)->Image();
    ASSERT_EQ(rendered.width, shown.width);
    ASSERT_EQ(rendered.height, shown.height);
    size_t differing = 0;
    for (size_t i = 0; i < shown.pixels.size(); ++i)
        differing += (rendered.pixels[i] & 0xFFFFFF) != (shown.pixels[i] & 0xFFFFFF);
    EXPECT_EQ(differing, 0u);
}

} // namespace
