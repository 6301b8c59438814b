/*
 * Checks the text form that carries a whole map in one string: formatting, parsing it back,
 * finding where records end, and what happens to damaged ones. Records are split by a marker of
 * two Cyrillic letters, U+0415 and then U+0412, and the fast letter search behind such splitting
 * is compared with a simple loop. The last test separates failures that reach the caller from
 * those the parser passes over.
 */
#include "control/DataString.h"

#include "Records.h"
#include "control/TextSplit.h"
#include "platform/core/RuntimeError.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

using rgn::ElementRecord;
using rgn_test::Kind;
using rgn_test::Record;

// Mixes the awkward inputs for a round trip: a caption with a line break, an empty one, a negative
// item data, system colours, a rounded rectangle with more than two points, and a kind without
// points.
std::vector<ElementRecord> SampleMap() {
    return {
        {plgRectangle, {{0, 0}, {50, 50}}, u"Rectangle", 1, {}, 0x80FFFF, 0xFF, 50},
        {plgNormal,
         {{0, 0}, {50, 0}, {25, 25}},
         u"Free\r\nline",
         -1,
         {1, 2, 3, 4},
         0x80000005,
         0x80000008,
         7},
        {plgElliptic, {{1, 2}, {3, 4}}, u"", 0, {}, 0, 0, 0},
        {plgRoundRectangle, {{0, 0}, {50, 50}, {20, 30}, {99, 99}}, u"round", 3, {}, 1, 2, 3},
        {plgNothing, {}, u"nothing", 0, {}, 0, 0, 0},
    };
}

std::vector<std::u16string> Captions(const std::vector<ElementRecord>& records) {
    std::vector<std::u16string> out;
    for (const ElementRecord& r : records)
        out.push_back(r.caption);
    return out;
}

TEST(DataString, FormatIsTheFileRecordWithoutLineEnds) {
    const std::vector<ElementRecord> map = SampleMap();
    const std::u16string data = rgn::FormatPLGData(std::span(map).first(1));
    // All X values come before the slash and all Y values after it, so the corners (0,0) and
    // (50,50) give "0,50/0,50". The colour 0x80FFFF is written in decimal as 8454143.
    EXPECT_EQ(data, u"3|0,50/0,50|Rectangle|1|0,0,0,0|8454143|255|50|\u0415\u0412");
    EXPECT_EQ(rgn::FormatPLGData({}), u"");
}

TEST(DataString, RoundTrip) {
    const std::vector<ElementRecord> map = SampleMap();
    const std::u16string data = rgn::FormatPLGData(map);
    EXPECT_EQ(rgn::ParsePLGData(data), map);
    EXPECT_EQ(rgn::FormatPLGData(rgn::ParsePLGData(data)), data);
}

TEST(DataString, RecordsAreFoundByTheMarker) {
    const std::u16string a = u"3|0,50/0,50|A|1|0,0,0,0|0|0|0|";
    const std::u16string b = u"2|1,2/3,4|B|2|0,0,0,0|0|0|0|";
    struct Case {
        std::u16string data;
        std::vector<std::u16string> captions;
    };
    // Taken together, the rows show that U+0412 closes a piece and U+0415 ends a record inside it.
    // Text after the last U+0412 is dropped, and a piece with no U+0415 yields nothing.
    const Case cases[] = {
        {u"", {}},
        {u"no marker at all", {}},
        {a + u"\u0415", {}},                                           // the closing letter is missing
        {a + u"\u0415\u0412" + b + u"\u0415", {u"A"}},                 // the last record lacks its "В"
        {a + u"\u0415\u0412" + b + u"\u0415\u0412tail", {u"A", u"B"}}, // text after the last marker
        {a + u"\u0415" + b + u"\u0415\u0412", {u"A", u"B"}},           // two records in one piece
        {a + u"\u0412" + b + u"\u0415\u0412", {u"B"}},                 // a piece without a record
        {u"\u0412\u0412\u0415\u0412", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Captions(rgn::ParsePLGData(c.data)), c.captions);
}

// The four-letters-a-step search against a plain one, on seeded random text of letters
// next to the two sought (and with the high bit set, where a borrow could mislead it).
TEST(DataString, FindingEitherOfTwoLetters) {
    const char16_t letters[] = {u'\u0415', u'\u0412', u'\u0414', u'\u0416', u'\u0413', u'\u8415',
                                u'\uFFFF', u'\u0000', u'\u0001', u'|',       u'x'};
    std::mt19937 rng(22);
    for (int i = 0; i < 20000; ++i) {
        // Lengths run from 0 to 23, so texts shorter than one four-letter step and leftovers of
        // one to three letters both occur.
        std::u16string text(rng() % 24, u' ');
        for (char16_t& c : text)
            c = letters[rng() % std::size(letters)];
        // The letters sought come from the first four of the list; the others appear in the text
        // alone. Often a and b are the same letter.
        const char16_t a = letters[rng() % 4], b = rng() % 2 ? a : letters[rng() % 4];
        // May lie at the end of the text or one past it, where the answer has to be npos.
        const size_t from = rng() % (text.size() + 2);
        size_t expected = std::u16string_view::npos;
        for (size_t k = from; k < text.size() && expected == std::u16string_view::npos; ++k)
            if (text[k] == a || text[k] == b) expected = k;
        EXPECT_EQ(rgn::FindEither(text, a, b, from), expected);
    }
}

TEST(DataString, RecordEndingAfterTheForeColourHasBorderColourZero) {
    const auto read = rgn::ParsePLGData(u"3|0,50/0,50|A|1|0,0,0,0|10|20|\u0415\u0412");
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].foreColor, 20u);
    EXPECT_EQ(read[0].borderColor, 0u);
}

TEST(DataString, FailureBeforeTheFirstRectangleGoesToTheCaller) {
    try {
        (void)rgn::ParsePLGData(u"1e10|0,50/0,50|A|1|0,0,0,0|0|0|0|\u0415\u0412");
        // Without this the test would pass if the parser returned normally.
        FAIL() << "no error";
    } catch (const core::RuntimeError& e) {
        EXPECT_EQ(e.number, core::kErrOverflow);
    }
    // From the rectangle step on, and in later records, failures are skipped.
    const auto read =
        rgn::ParsePLGData(u"3|0/0|A|1|x,0,0,0|0|0|0|\u0415\u04121e10|0/0|B|1|0,0,0,0|0|0|0|\u0415\u0412");
    ASSERT_EQ(read.size(), 2u);
    // The kind 1e10 does not fit 32 bits, so the second record keeps the 3 read from the first.
    EXPECT_EQ(read[1].kind, plgRectangle);
}

} // namespace
