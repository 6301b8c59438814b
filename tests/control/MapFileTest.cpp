#include "control/MapFile.h"

#include "Records.h"
#include "control/DataString.h"
#include "control/MapRecord.h"
#include "control/MapRecordReader.h"
#include "control/TextSplit.h"
#include "platform/core/CodePage.h"
#include "platform/core/NumberText.h"
#include "platform/core/Rounding.h"
#include "platform/core/RuntimeError.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

using rgn::ElementRecord;
using rgn_test::DefaultRectangle;
using rgn_test::Kind;
using rgn_test::MapWithEveryKind;
using rgn_test::Record;

const std::string kMarker = "\xC5\xC2";

TEST(MapFile, ExampleLineByteForByte) {
    const ElementRecord map[] = {DefaultRectangle()};
    EXPECT_EQ(rgn::FormatMapFile(map), "3|0,50/0,50|Rectangle|1|0,0,0,0|8454143|255|50|" + kMarker + "\r\n");
    EXPECT_EQ(rgn::FormatMapFile({}), "");
}

// Seeded random maps written in blocks of every size, from one byte (every line longer than
// a block) to the save's, equal each record formatted whole and then converted, in a code
// page that keeps ASCII and in one that does not; captions in ASCII and not, "|" among them.
TEST(MapFile, LinesInBlocksEqualEachRecordConverted) {
    std::mt19937 rng(24);
    const std::u16string letters = u"aZ 09|,/\u041A\u0430\u4E2D\u30DD";
    const auto number = [&] { return int32_t(rng()) >> (rng() % 32); };
    std::vector<ElementRecord> map(300);
    for (ElementRecord& r : map) {
        r = {Kind(number()),
             std::vector<POINTAPI>(rng() % 40),
             std::u16string(rng() % 12, u' '),
             number(),
             {number(), number(), number(), number()},
             uint32_t(number()),
             uint32_t(number()),
             uint32_t(number())};
        for (POINTAPI& p : r.points)
            p = {number(), number()};
        const size_t alphabet = rng() % 2 ? 8 : letters.size(); // ASCII only, or not
        for (char16_t& c : r.caption)
            c = letters[rng() % alphabet];
    }
    for (const char* page : {"SHIFT_JIS", "WINDOWS-1251"}) {
        core::SetAnsiCodePage(page);
        std::string expected;
        for (const ElementRecord& r : map)
            expected += core::WideToAnsi(rgn::FormatRecord(rgn::FieldsOf(r))) + "\r\n";
        for (const size_t blockSize : {size_t(1), size_t(50), size_t(4096), rgn::MapLineWriter::kBlockSize}) {
            std::string written;
            rgn::MapLineWriter lines(
                [&](std::string_view block) {
                    EXPECT_FALSE(block.empty());
                    written += block;
                },
                blockSize);
            for (const ElementRecord& r : map)
                lines.Add(rgn::FieldsOf(r));
            lines.Finish();
            EXPECT_EQ(written, expected) << page << ", blocks of " << blockSize;
        }
    }
}

// Every number is written as std::to_string writes it: edge values, and seeded random ones
// of every length, as points, item data, rectangle and colours, in the file and the data string.
TEST(MapFile, NumbersAreWrittenAsSignedDecimals) {
    std::vector<int32_t> values = {
        0,         -1,         1,           9,         10,        -10,          99,    100,
        999,       1000,       9999,        10000,     -9999,     -10000,       99999, 100000,
        999999999, 1000000000, -1000000000, INT32_MAX, INT32_MIN, INT32_MIN + 1};
    std::mt19937 rng(21);
    for (int i = 0; i < 2000; ++i)
        values.push_back(int32_t(rng()) >> (rng() % 32));
    for (size_t i = 0; i + 9 <= values.size(); i += 9) {
        const int32_t* v = &values[i];
        const ElementRecord map[] = {{Kind(v[0]),
                                      {{v[1], v[2]}, {v[3], 7}},
                                      u"c",
                                      v[4],
                                      {v[5], v[6], v[7], v[8]},
                                      uint32_t(v[8]),
                                      uint32_t(v[0]),
                                      uint32_t(v[1])}};
        const auto n = [&](int k) { return std::to_string(v[k]); };
        const std::string expected = n(0) + "|" + n(1) + "," + n(3) + "/" + n(2) + ",7|c|" + n(4) + "|" +
                                     n(5) + "," + n(6) + "," + n(7) + "," + n(8) + "|" + n(8) + "|" + n(0) +
                                     "|" + n(1) + "|";
        EXPECT_EQ(rgn::FormatMapFile(map), expected + kMarker + "\r\n");
        EXPECT_EQ(rgn::FormatPLGData(map),
                  std::u16string(expected.begin(), expected.end()) + u"\u0415\u0412");
    }
}

TEST(MapFile, SystemColoursAreNegativeDecimals) {
    ElementRecord r = DefaultRectangle();
    r.backColor = 0x80000005;
    r.foreColor = 0x80000008;
    r.borderColor = 0x80000000;
    const ElementRecord map[] = {r};
    const std::string bytes = rgn::FormatMapFile(map);
    EXPECT_NE(bytes.find("|-2147483643|-2147483640|-2147483648|"), std::string::npos) << bytes;
    const rgn::MapFileContent read = rgn::ReadMapFile(bytes);
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.records[0], r);
}

TEST(MapFile, EveryKindRoundTrips) {
    const std::vector<ElementRecord> map = MapWithEveryKind();
    const rgn::MapFileContent read = rgn::ReadMapFile(rgn::FormatMapFile(map));
    EXPECT_TRUE(read.complete);
    EXPECT_EQ(read.records, map);
}

TEST(MapFile, NumbersAreReadByTheirLeadingNumber) {
    struct Case {
        const char* coordinate;
        int32_t value;
    };
    const Case cases[] = {{"12.5", 12},     {"13.5", 14}, {"abc", 0},    {"", 0},    {" 4 2", 42},
                          {"-3.5e1x", -35}, {"&H10", 16}, {"1e3", 1000}, {"2.5", 2}, {"-0.5", 0}};
    for (const Case& c : cases) {
        const std::string line = std::string("1|") + c.coordinate + ",1,2/0,1,2|c|0|0,0,0,0|0|0|0|" + kMarker;
        const rgn::MapFileContent read = rgn::ReadMapFile(line);
        ASSERT_EQ(read.records.size(), 1u) << c.coordinate;
        EXPECT_EQ(read.records[0].points[0].X, c.value) << c.coordinate;
        EXPECT_TRUE(read.complete) << c.coordinate;
    }
}

// Seeded random point lists: each coordinate is its comma piece's leading number as the
// general reader gives it, rounded, and 0 where that overflows; in narrow and wide text.
TEST(MapFile, PointListsReadPieceByPiece) {
    const auto coordinate = [](std::string_view piece) {
        try {
            return core::RoundToInt32(core::LeadingNumberGeneral(piece));
        } catch (const core::RuntimeError&) {
            return 0;
        }
    };
    std::mt19937 rng(23);
    const std::string alphabet = "0123456789012345678999,,,,--+. e\tx";
    std::uniform_int_distribution<size_t> length(0, 40), pick(0, alphabet.size() - 1);
    const auto list = [&] {
        std::string text(length(rng), ' ');
        for (char& c : text)
            c = alphabet[pick(rng)];
        return text;
    };
    for (int i = 0; i < 3000; ++i) {
        const std::string xs = list(), ys = list();
        std::vector<POINTAPI> expected;
        rgn::Pieces<char> xPieces(xs, ','), yPieces(ys, ',');
        for (std::string_view x; xPieces.Next(x);) {
            std::string_view y;
            expected.push_back({coordinate(x), yPieces.Next(y) ? coordinate(y) : 0});
        }
        const std::string line = "1|" + xs + "/" + ys + "|c|0|0,0,0,0|0|0|0|";
        rgn::MapRecordReader narrow, wide;
        EXPECT_EQ(narrow.ReadAnsi(line)->points, expected) << line;
        EXPECT_EQ(wide.Read(std::u16string(line.begin(), line.end()))->points, expected) << line;
    }
}

TEST(MapFile, LineEnds) {
    const std::string a = "3|0,50/0,50|A|1|0,0,0,0|0|0|0|" + kMarker;
    const std::string b = "2|1,2/3,4|B|2|0,0,0,0|0|0|0|" + kMarker;
    struct Case {
        std::string bytes;
        std::vector<std::u16string> captions;
    };
    const Case cases[] = {
        {a + "\r\n" + b + "\r\n", {u"A", u"B"}},
        {a + "\r" + b, {u"A", u"B"}},  // CR alone ends a line; no line end at the end
        {a + "\n" + b + "\n", {u"A"}}, // LF is part of the line: one line, its first element
        {a + "\r\n\r\n" + b + "\r\n\r\n", {u"A", u"B"}}, // blank lines are skipped
        {"", {}},
        {"\r\n", {}},
    };
    for (const Case& c : cases) {
        const rgn::MapFileContent read = rgn::ReadMapFile(c.bytes);
        std::vector<std::u16string> captions;
        for (const ElementRecord& r : read.records)
            captions.push_back(r.caption);
        EXPECT_EQ(captions, c.captions) << c.bytes;
        EXPECT_TRUE(read.complete) << c.bytes;
    }
}

// Records that lack parts, each read after a full record whose values must not leak in.
TEST(MapFile, LinesThatLackParts) {
    struct Case {
        const char16_t* line;
        ElementRecord expected;
    };
    const Case cases[] = {
        {u"3", Record(plgRectangle)},
        {u"3|1,2", Record(plgRectangle, {{1, 0}, {2, 0}})},             // no "/": every Y is 0
        {u"3|1,2,3/4", Record(plgRectangle, {{1, 4}, {2, 0}, {3, 0}})}, // short y-list
        {u"3|1/4,5,6|c", Record(plgRectangle, {{1, 4}}, u"c")},         // surplus Y ignored
        {u"1|/|c|9", Record(plgNormal, {}, u"c", 9)},
        {u"3|0,1/0,1|c|9|5,6", Record(plgRectangle, {{0, 0}, {1, 1}}, u"c", 9, {5, 6, 0, 0})},
        {u"4|0,5/0,5|c|0|0,0,0,0|1|2|\u0415\u0412",
         Record(plgRoundRectangle, {{0, 0}, {5, 5}}, u"c", 0, {}, 1, 2)},
        {u"|||||||", Record(plgNothing)},
    };
    const std::u16string full = u"2|9,9,9/9,9,9|full|9|9,9,9,9|9|9|9|\u0415\u0412";
    for (const Case& c : cases) {
        rgn::MapRecordReader reader;
        ASSERT_TRUE(reader.Read(full));
        const std::optional<ElementRecord> read = reader.Read(c.line);
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, c.expected);
        EXPECT_FALSE(reader.HasPendingError());
    }
}

TEST(MapFile, BlankRecordsAreSkipped) {
    rgn::MapRecordReader reader;
    for (const char16_t* blank : {u"", u" ", u"\t \r\n"})
        EXPECT_FALSE(reader.Read(blank));
}

// A failing step keeps the previous line's value (0 in the first line) and the read goes on.
TEST(MapFile, FailedStepsKeepThePreviousValue) {
    const std::string first = "3|0,50/0,50|A|11|1,2,3,4|21|22|23|" + kMarker + "\r\n";
    const std::string bad = "1|1e10,5/7,1e10|B|1e10|x,,9,|1e10|1e10|1e10|" + kMarker + "\r\n";
    const rgn::MapFileContent read = rgn::ReadMapFile(first + bad);
    ASSERT_EQ(read.records.size(), 2u);
    const ElementRecord expected{plgNormal, {{0, 7}, {5, 0}}, u"B", 11, {1, 2, 9, 4}, 21, 22, 23};
    EXPECT_EQ(read.records[1], expected);
    EXPECT_FALSE(read.complete);

    const rgn::MapFileContent alone = rgn::ReadMapFile(bad);
    ASSERT_EQ(alone.records.size(), 1u);
    EXPECT_EQ(alone.records[0], Record(plgNormal, {{0, 7}, {5, 0}}, u"B", 0, {0, 0, 9, 0}));
}

// Which failures make the read report an incomplete file.
TEST(MapFile, PendingErrorsAtTheEnd) {
    const std::string good = "3|0,50/0,50|G|0|0,0,0,0|0|0|0|" + kMarker + "\r\n";
    const std::string badRectangle = "3|0,50/0,50|R|0|0,x,0,0|0|0|0|" + kMarker + "\r\n";
    const std::string badKind = "1e10|0,50/0,50|K|0|0,0,0,0|0|0|0|" + kMarker + "\r\n";
    const std::string badColour = "3|0,50/0,50|C|0|0,0,0,0|0|0|4294967295|" + kMarker + "\r\n";
    struct Case {
        std::string bytes;
        size_t records;
        bool complete;
    };
    const Case cases[] = {
        {good + badRectangle, 2, false}, // last line, at the rectangle step
        {good + badColour, 2, false},    // last line, after it
        {badRectangle + good, 2, true},  // reset by the next line's rectangle step
        {good + badKind, 2, true},       // before the rectangle step: reset in the same line
        {badKind + good, 0, false},      // first line, before the rectangle step: reading stops
        {badColour + "\r\n", 1, false},  // a blank last line resets nothing
    };
    for (const Case& c : cases) {
        const rgn::MapFileContent read = rgn::ReadMapFile(c.bytes);
        EXPECT_EQ(read.records.size(), c.records) << c.bytes;
        EXPECT_EQ(read.complete, c.complete) << c.bytes;
    }
    const rgn::MapFileContent kindKept = rgn::ReadMapFile(good + badKind);
    EXPECT_EQ(kindKept.records[1].kind, plgRectangle);
}

TEST(MapFile, CaptionInTheCodePage) {
    ElementRecord r = DefaultRectangle();
    r.caption = u"\u041F\u0440\u0438\u043C\u0435\u0440 \u4E2D"; // a letter the code page lacks
    const ElementRecord map[] = {r};
    const std::string bytes = rgn::FormatMapFile(map);
    EXPECT_NE(bytes.find("|\xCF\xF0\xE8\xEC\xE5\xF0 ?|"), std::string::npos);
    EXPECT_EQ(rgn::ReadMapFile(bytes).records[0].caption, u"\u041F\u0440\u0438\u043C\u0435\u0440 ?");
}

// In a code page where a letter's second byte can be "|" the line is widened before it is
// cut into fields; "\u30DD" is 0x83 0x7C there.
TEST(MapFile, FieldsAreFoundByCharacterInEveryCodePage) {
    std::vector<ElementRecord> map = MapWithEveryKind();
    map[0].caption = u"\u30DD";
    for (const char* page : {"SHIFT_JIS", "WINDOWS-1251"}) {
        core::SetAnsiCodePage(page);
        const std::string bytes = rgn::FormatMapFile(map);
        const rgn::MapFileContent read = rgn::ReadMapFile(bytes);
        EXPECT_TRUE(read.complete) << page;
        if (core::AnsiKeepsAscii()) map[0].caption = u"?"; // Windows-1251 has no such letter
        EXPECT_EQ(read.records, map) << page;
    }
}

} // namespace
