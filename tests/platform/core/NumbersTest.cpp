/*
 * Checks rounding to integers, integer division, reading numbers from text, formatting them, and
 * the run-time errors these operations raise. Failures travel as core::RuntimeError exceptions,
 * which two helpers turn into a pair of value and error number so that tables can list both. The
 * text readers are tested in two ways: against fixed tables, and by comparing the public readers
 * with the general ones over thousands of generated texts. The last tests cover the error object
 * itself and the runner that carries on after an error.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/core/NumberText.h"
#include "platform/core/Rounding.h"
#include "platform/core/RuntimeError.h"

namespace {

// Runs a conversion and returns either its value or the run-time error number.
template <class F> std::pair<double, int> Outcome(F f) {
    try {
        // A double holds every 32-bit integer exactly, so one return type serves the integer and
        // floating-point conversions alike.
        return {double(f()), 0};
    } catch (const core::RuntimeError& e) {
        // Error 0 means success. Other exception types are not caught here and fail the test.
        return {0, e.number};
    }
}

struct RoundCase {
    double in;
    int width; // 8, 16 or 32
    double out;
    int error;
};

TEST(Rounding, HalvesToEvenAndOverflowAtEachWidth) {
    // The range is checked after rounding, so the two ends differ: 32767.5 goes to the even 32768
    // and overflows, while -32768.5 goes to -32768 and fits. Likewise 254.5 gives 254, but 255.5
    // gives 256, which no byte holds. NaN counts as overflow, error 6.
    const RoundCase cases[] = {
        {0.5, 32, 0, 0},         {1.5, 32, 2, 0},           {2.5, 32, 2, 0},      {3.5, 32, 4, 0},
        {-0.5, 32, 0, 0},        {-1.5, 32, -2, 0},         {-2.5, 32, -2, 0},    {2.6, 32, 3, 0},
        {2.4, 32, 2, 0},         {32767.5, 16, 0, 6},       {-32768.5, 16, -32768, 0},
        {32767.4, 16, 32767, 0}, {-32769, 16, 0, 6},        {255.5, 8, 0, 6},     {254.5, 8, 254, 0},
        {-0.5, 8, 0, 0},         {-0.6, 8, 0, 6},           {2147483647.4, 32, 2147483647, 0},
        {2147483647.5, 32, 0, 6}, {-2147483648.5, 32, -2147483648.0, 0}, {-2147483649.0, 32, 0, 6},
        {NAN, 32, 0, 6},
    };
    for (const RoundCase& c : cases) {
        auto [value, error] = Outcome([&]() -> double {
            switch (c.width) {
            case 8: return core::RoundToByte(c.in);
            case 16: return core::RoundToInt16(c.in);
            default: return core::RoundToInt32(c.in);
            }
        });
        EXPECT_EQ(error, c.error) << c.in << " at " << c.width << " bits";
        // On an error the value is just the filler 0 from Outcome, so it is not compared.
        if (c.error == 0) {
            EXPECT_EQ(value, c.out) << c.in << " at " << c.width << " bits";
        }
    }
}

TEST(Rounding, IntegerDivisionTruncatesTowardZero) {
    EXPECT_EQ(core::IntDiv(7, 2), 3);
    EXPECT_EQ(core::IntDiv(-7, 2), -3);
    EXPECT_EQ(core::IntDiv(7, -2), -3);
    EXPECT_EQ(Outcome([] { return core::IntDiv(1, 0); }).second, core::kErrDivisionByZero);
    // The quotient would be 2147483648, one more than an int32_t holds. C++ leaves that division
    // undefined, so it must be caught before dividing.
    EXPECT_EQ(Outcome([] { return core::IntDiv(INT32_MIN, -1); }).second, core::kErrOverflow);
}

TEST(NumberText, LeadingNumber) {
    // Blanks, tabs and line feeds are skipped even between digits, so "1615 198th" reads as
    // 1615198. Reading stops at the first character that cannot continue the number, and text
    // without a number gives 0 rather than an error. An exponent without digits is dropped, so
    // "1e+" is 1. Four hex digits are taken as a signed 16-bit value, which makes &HFFFF -1.
    const std::pair<const char16_t*, double> cases[] = {
        {u"2457", 2457},
        {u" 2 45 7", 2457},
        {u"24 and 57", 24},
        {u"    1615 198th Street N.E.", 1615198},
        {u"12abc", 12},
        {u"  -3.5e1x", -35},
        {u"12.5", 12.5},
        {u"-.5", -0.5},
        {u"+7", 7},
        {u"1e", 1},
        {u"1e+", 1},
        {u"abc", 0},
        {u"", 0},
        {u"-", 0},
        {u".", 0},
        {u"&HFFFF", -1},
        {u"&H10", 16},
        {u"&O17", 15},
        {u"&H", 0},
        {u"1,000", 1},
        {u"50%", 50},
        {u"\t8\n9", 89},
    };
    // ASCII bytes read as their wide text does.
    for (auto [text, expected] : cases) {
        const std::u16string_view wide(text);
        EXPECT_EQ(core::LeadingNumber(wide), expected);
        EXPECT_EQ(core::LeadingNumber(std::string(wide.begin(), wide.end())), expected);
    }
}

TEST(NumberText, LeadingDecimal) {
    // Stricter than LeadingNumber: blanks are skipped only before the number, so "2 45 7" stops at
    // 2, and "- 5" is 0 because the sign stands alone. The &H and &O prefixes are not understood
    // here and read as 0.
    const std::pair<const char16_t*, double> cases[] = {
        {u"2457", 2457}, {u" \t 42", 42}, {u"2 45 7", 2}, {u"  -3.5e1x", -35}, {u"12.5", 12.5},
        {u"+7", 7},      {u"1e", 1},      {u"&H10", 0},   {u"&O17", 0},        {u"abc", 0},
        {u"", 0},        {u"- 5", 0},     {u"0x1F", 0},   {u"1,000", 1},
    };
    for (auto [text, expected] : cases)
        EXPECT_EQ(core::LeadingDecimal(text), expected);
}

TEST(NumberText, StrictInteger) {
    // The whole text must be one number, with blanks allowed at its ends; otherwise the error is
    // 13, also for empty text. A valid number out of range gives 6 instead. Fractions round half
    // to even: 12.5 becomes 12 and 13.5 becomes 14.
    const std::tuple<const char16_t*, int32_t, int> cases[] = {
        {u"42", 42, 0},        {u"  -42 ", -42, 0},    {u"12.5", 12, 0}, {u"13.5", 14, 0},
        {u"1e3", 1000, 0},     {u"&H10", 16, 0},       {u"", 0, 13},     {u"   ", 0, 13},
        {u"12a", 0, 13},       {u"a12", 0, 13},        {u"1 2", 0, 13},  {u"-", 0, 13},
        {u"3000000000", 0, 6}, {u"-2147483648", INT32_MIN, 0},
    };
    for (auto [text, expected, error] : cases) {
        const std::u16string_view wide(text);
        const std::string bytes(wide.begin(), wide.end());
        auto [value, got] = Outcome([&] { return core::StrictInteger(wide); });
        auto [byteValue, byteGot] = Outcome([&] { return core::StrictInteger(std::string_view(bytes)); });
        EXPECT_EQ(got, error) << bytes;
        EXPECT_EQ(byteGot, error) << bytes;
        if (error == 0) {
            EXPECT_EQ(value, expected);
            EXPECT_EQ(byteValue, expected);
        }
    }
}

// What a reading gives: the bits of its value (so -0 differs from 0) or its error number.
template <class F> std::pair<uint64_t, int> Exactly(F f) {
    try {
        // Comparing bits also makes two equal NaN patterns match, which == on doubles would not.
        return {std::bit_cast<uint64_t>(double(f())), 0};
    } catch (const core::RuntimeError& e) {
        return {0, e.number};
    }
}

// Edge texts around the one-pass path for plain integers, and seeded random ones made of
// what numbers hold, read by the public readers and by the general ones behind them.
std::vector<std::string> ReaderTexts() {
    // The lengths matter here: 18 and 19 digits, the neighbours of the 32-bit limits, and
    // 9007199254740993, which is 2^53 + 1 and has no exact double, so both paths must round it
    // alike.
    std::vector<std::string> texts = {
        "", "0", "-0", "+0", "007", "-", "+", "+-1", "--1", "- 5", "2147483647", "2147483648",
        "-2147483648", "-2147483649", "2147483647.5", "999999999999999999", "1000000000000000000",
        "-999999999999999999", "12345678901234567890123", "9007199254740993", "12\r", "12 3", "12\t", "12\n3",
        "12.", "12.5", "12e", "12e3", "12E+3", "1-2", "1+2", "12|", "12,5", "12a", "12h", "12&H1", "&H10",
        " 12", "\r12",
    };
    // The fixed seed repeats the same texts on each run, so a failure can be reproduced.
    std::mt19937 rng(20);
    // 0 and 1 each occur four times, which makes digits, leading zeros among them, more likely
    // than the signs and separators.
    const std::string alphabet = "0123456789000111-+.eE &Hh,|/x\t\r\n";
    // The upper bounds are inclusive, hence size() - 1 for the index.
    std::uniform_int_distribution<size_t> length(0, 10), pick(0, alphabet.size() - 1), digits(1, 22);
    for (int i = 0; i < 20000; ++i) {
        std::string text(length(rng), ' ');
        for (char& c : text)
            c = alphabet[pick(rng)];
        texts.push_back(text);
        // Purely random text is seldom a long number, so each round also adds a run of 1 to 22
        // digits, negative about one time in three. About half of these runs get one more random
        // character at the end, which may or may not stop the reading.
        std::string number = rng() % 3 == 0 ? "-" : "";
        for (size_t d = digits(rng); d > 0; --d)
            number += char('0' + rng() % 10);
        texts.push_back(number + (rng() % 2 ? "" : std::string(1, alphabet[pick(rng)])));
    }
    return texts;
}

TEST(NumberText, PlainIntegersReadAsTheGeneralReadersReadThem) {
    for (const std::string& bytes : ReaderTexts()) {
        const std::u16string wide(bytes.begin(), bytes.end());
        // The general reader on bytes is the reference; the public reader must match it for bytes
        // and wide text, including the sign of zero.
        const auto leading = Exactly([&] { return core::LeadingNumberGeneral(std::string_view(bytes)); });
        EXPECT_EQ(Exactly([&] { return core::LeadingNumber(std::string_view(bytes)); }), leading) << bytes;
        EXPECT_EQ(Exactly([&] { return core::LeadingNumber(wide); }), leading) << bytes;
        const auto strict = Exactly([&] { return core::StrictNumberGeneral(wide); });
        EXPECT_EQ(Exactly([&] { return core::StrictNumber(wide); }), strict) << bytes;
        EXPECT_EQ(Exactly([&] { return core::StrictNumberGeneral(std::string_view(bytes)); }), strict)
            << bytes;
        // StrictInteger must behave as reading and then rounding, so either step may supply the
        // expected error: 13 from the text or 6 from the range.
        const auto rounded = Exactly([&] { return core::RoundToInt32(core::StrictNumberGeneral(wide)); });
        EXPECT_EQ(Exactly([&] { return core::StrictInteger(wide); }), rounded) << bytes;
        EXPECT_EQ(Exactly([&] { return core::StrictInteger(std::string_view(bytes)); }), rounded) << bytes;
    }
}

TEST(NumberText, GeneralFormat) {
    // At most 15 significant digits are kept, so 0.1 + 0.2 prints as 0.3. A whole number that
    // needs 16 digits, such as 1e15, switches to exponent form, whose exponent has at least two
    // digits. Negative zero loses its sign.
    const std::pair<double, const char16_t*> cases[] = {
        {12.5, u"12.5"},
        {1e20, u"1E+20"},
        {1e15, u"1E+15"},
        {123456789012345.0, u"123456789012345"},
        {0.0001, u"0.0001"},
        {1e-5, u"1E-05"},
        {1.0 / 3, u"0.333333333333333"},
        {0.1 + 0.2, u"0.3"},
        {-459.65, u"-459.65"},
        {0.0, u"0"},
        {-0.0, u"0"},
        {-2147483643.0, u"-2147483643"},
    };
    for (auto [value, text] : cases) EXPECT_EQ(core::FormatGeneral(value), text) << value;
}

TEST(RuntimeError, CarriesNumberSourceAndStandardMessage) {
    // Without a text of its own the error takes the standard description for its number; a given
    // text replaces it, as the last check shows.
    core::RuntimeError e(core::kErrDuplicateKey, u"clElements");
    EXPECT_EQ(e.number, 457);
    EXPECT_EQ(e.source, u"clElements");
    EXPECT_EQ(e.description, u"This key is already associated with an element of this collection");
    EXPECT_EQ(core::RuntimeError(13081, u"MSubclass.WindowProc", u"own text").description, u"own text");
}

TEST(RuntimeError, ResumeNextKeepsTheLatestPendingError) {
    core::ResumeNext steps;
    int ran = 0;
    EXPECT_TRUE(steps.Run([&] { ++ran; }));
    EXPECT_FALSE(steps.HasPending());
    EXPECT_FALSE(steps.Run([&] { core::Raise(core::kErrTypeMismatch); }));
    // A second failure replaces the pending one, and the successful step after it does not clear
    // it. Only Clear does so here.
    EXPECT_FALSE(steps.Run([&] { core::Raise(core::kErrOverflow); }));
    EXPECT_TRUE(steps.Run([&] { ++ran; }));
    EXPECT_EQ(ran, 2);
    ASSERT_TRUE(steps.HasPending());
    EXPECT_EQ(steps.Pending().number, core::kErrOverflow);
    steps.Clear();
    EXPECT_FALSE(steps.HasPending());
}

} // namespace
