/*
 * Checks the conversions between ANSI bytes, UTF-16 and UTF-8 in both directions. The ANSI code
 * page is one shared setting, and the early cases expect it to be Windows-1251 without setting it.
 * Tests that switch it therefore put WINDOWS-1251 back at their end, or later cases would decode
 * with the wrong table.
 */
#include <gtest/gtest.h>

#include "platform/core/CodePage.h"

namespace {

TEST(CodePage, MarkerLettersBothWays) {
    EXPECT_EQ(core::WideToAnsi(u"\u0415\u0412"), "\xC5\xC2");
    EXPECT_EQ(core::AnsiToWide("\xC5\xC2"), u"\u0415\u0412");
}

TEST(CodePage, Windows1251Table) {
    const std::pair<const char*, const char16_t*> cases[] = {
        {"Rectangle|1", u"Rectangle|1"},
        {"\xCF\xF0\xE8\xEC\xE5\xF0", u"\u041F\u0440\u0438\u043C\u0435\u0440"}, // Пример
        {"\xA8\xB8", u"\u0401\u0451"},                                         // Ё ё
        {"\x88", u"\u20AC"},                                                   // euro sign
        {"\xB9", u"\u2116"},                                                   // numero sign
    };
    for (auto [bytes, wide] : cases) {
        EXPECT_EQ(core::AnsiToWide(bytes), wide);
        EXPECT_EQ(core::WideToAnsi(wide), bytes);
    }
}

TEST(CodePage, UndefinedByteSurvivesARoundTrip) {
    // 0x98 has no character in Windows-1251.
    std::u16string wide = core::AnsiToWide("a\x98z");
    EXPECT_EQ(wide, u"a\u0098z");
    EXPECT_EQ(core::WideToAnsi(wide), "a\x98z");
    std::string all;
    // Starts at 1, so a zero byte is not covered; the other 255 values must come back unchanged,
    // 0x98 among them.
    for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_EQ(core::WideToAnsi(core::AnsiToWide(all)), all);
}

TEST(CodePage, UnencodableCharacterBecomesQuestionMark) {
    EXPECT_EQ(core::WideToAnsi(u"a\u4E2Dz"), "a?z");
    // U+1F600 takes two UTF-16 units, so the pair has to be read together; unit by unit it would
    // give two marks.
    EXPECT_EQ(core::WideToAnsi(u"\U0001F600"), "?"); // one character, one mark
}

TEST(CodePage, OtherCodePageSetting) {
    core::SetAnsiCodePage("WINDOWS-1252");
    EXPECT_EQ(core::AnsiToWide("\xC5"), u"\u00C5");
    // This letter was 0xC5 under Windows-1251, but Windows-1252 has no place for it.
    EXPECT_EQ(core::WideToAnsi(u"\u0415"), "?");
    core::SetAnsiCodePage("WINDOWS-1251");
    EXPECT_EQ(core::AnsiCodePage(), "WINDOWS-1251");
}

// Whether ANSI bytes can be searched for ASCII as they are: not where a byte of a
// character may look like ASCII, nor where ASCII bytes mean other letters.
TEST(CodePage, WhichPagesKeepAscii) {
    // In Shift_JIS the second byte of a character may be 0x5C, the ASCII backslash; IBM037 is
    // EBCDIC, where 'A' is 0xC1.
    const std::pair<const char*, bool> cases[] = {
        {"WINDOWS-1251", true}, {"WINDOWS-1252", true}, {"SHIFT_JIS", false}, {"IBM037", false}};
    for (auto [page, keeps] : cases) {
        core::SetAnsiCodePage(page);
        EXPECT_EQ(core::AnsiKeepsAscii(), keeps) << page;
    }
    core::SetAnsiCodePage("WINDOWS-1251");
}

TEST(CodePage, Utf8BothWays) {
    const std::pair<const char*, const char16_t*> cases[] = {
        {"plain", u"plain"},
        {"\xD0\x95\xD0\x92", u"\u0415\u0412"},
        {"\xE2\x82\xAC", u"\u20AC"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},
    };
    for (auto [utf8, wide] : cases) {
        EXPECT_EQ(core::Utf8ToWide(utf8), wide);
        EXPECT_EQ(core::WideToUtf8(wide), utf8);
    }
    EXPECT_EQ(core::Utf8ToWide("a\xFFz"), u"a\uFFFDz");
    EXPECT_EQ(core::Utf8ToWide("\xC0\xAF"), u"\uFFFD\uFFFD"); // overlong
    // Two marks, one for each leftover byte, rather than one for the cut sequence.
    EXPECT_EQ(core::Utf8ToWide("\xE2\x82"), u"\uFFFD\uFFFD"); // truncated
}

} // namespace
