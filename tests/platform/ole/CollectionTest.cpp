/*
 * Checks an ordered collection whose members are reached by position, counted from 1, or by an
 * optional key that ignores case. The tests add and remove members, then compare the joined
 * contents and the error numbers raised, including that a refused call changes nothing. An
 * enumerator is then walked over the items while the collection changes, and the case folding of
 * text is checked on its own.
 */
#include "platform/ole/Collection.h"

#include "platform/core/RuntimeError.h"
#include "platform/ole/Enumerator.h"
#include "platform/ole/TextCompare.h"
#include "tests/support/AutomationCalls.h"
#include "tests/support/LiveCountTest.h"

#include <gtest/gtest.h>

namespace {

using ole::Collection;
using ole::Variant;
using support::ErrorOf;
using CollectionTest = support::LiveCountTest;
using Enumerator = support::LiveCountTest;

// Joins the items in order, so with short items one string comparison checks both membership and
// order.
std::u16string Contents(const Collection& c) {
    std::u16string out;
    for (const Variant& v : c.Items())
        out += v.ToString();
    return out;
}

TEST_F(CollectionTest, PositionsKeysAndTheirErrors) {
    Collection c;
    c.Add(u"a", u"Alpha");
    c.Add(u"b");
    c.Add(u"c", u"2"); // a numeric-looking key is a key
    EXPECT_EQ(c.Count(), 3);

    // The type of the index decides the lookup: the number 2 finds the second member "b", while
    // the string "2" finds "c" by its key. A bad position gives 9 and an unknown key 5, but 1e10
    // doesn't fit the integer type and gives 6 before any range check.
    const struct {
        Variant index;
        const char16_t* item; // nullptr: the error below
        int32_t error;
    } rows[] = {
        {1, u"a", 0},        {2, u"b", 0},
        {3, u"c", 0},        {1.5, u"b", 0}, // a position is rounded like any integer
        {u"ALPHA", u"a", 0}, {u"2", u"c", 0},
        {0, nullptr, 9},     {4, nullptr, 9},
        {-1, nullptr, 9},    {u"beta", nullptr, 5},
        {u"", nullptr, 5},   {Variant::Null(), nullptr, 13},
        {1e10, nullptr, 6},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "row " << (&row - rows));
        // In the error rows Item raises before the comparison runs, so the null item pointer is
        // never compared.
        int32_t error = ErrorOf([&] { EXPECT_EQ(c.Item(row.index).ToString(), row.item); });
        EXPECT_EQ(error, row.error);
    }

    // The key differs from "Alpha" in case alone and still counts as a duplicate. The checks after
    // it show that the item was not added either.
    EXPECT_EQ(ErrorOf([&] { c.Add(u"d", u"alpha"); }), core::kErrDuplicateKey);
    EXPECT_EQ(c.Count(), 3);
    EXPECT_EQ(Contents(c), u"abc");
}

TEST_F(CollectionTest, RemoveClosesTheGapAndFreesTheKey) {
    Collection c;
    c.Add(u"a", u"A");
    c.Add(u"b", u"B");
    c.Add(u"c", u"C");
    c.Remove(2);
    EXPECT_EQ(Contents(c), u"ac");
    // With "b" gone, "c" has moved from position 3 to 2.
    EXPECT_EQ(c.Item(2).ToString(), u"c");
    EXPECT_EQ(ErrorOf([&] { (void)c.Item(u"b"); }), core::kErrInvalidCall);
    c.Add(u"b2", u"B"); // the key is free again
    c.Remove(u"a");
    EXPECT_EQ(Contents(c), u"cb2");
    EXPECT_EQ(ErrorOf([&] { c.Remove(u"a"); }), core::kErrInvalidCall);
    EXPECT_EQ(ErrorOf([&] { c.Remove(3); }), core::kErrSubscript);
    EXPECT_EQ(Contents(c), u"cb2");
}

TEST_F(CollectionTest, RemoveIfKeepsTheOrderOfTheRestAndFreesTheKeys) {
    Collection c;
    for (const char16_t* item : {u"a", u"b", u"c", u"d", u"e"})
        c.Add(item, std::u16string(u"K") + item);
    c.RemoveIf([](const Variant& v) { return v.ToString() == u"b" || v.ToString() == u"d"; });
    EXPECT_EQ(Contents(c), u"ace");
    // This member moved from position 3 to 2, and its key must still lead to it.
    EXPECT_EQ(c.Item(u"Kc").ToString(), u"c");
    c.Add(u"b2", u"Kb"); // the key is free again
    EXPECT_EQ(ErrorOf([&] { (void)c.Item(u"Kd"); }), core::kErrInvalidCall);
    c.RemoveIf([](const Variant&) { return true; });
    EXPECT_EQ(c.Count(), 0);
}

TEST_F(CollectionTest, BeforeAndAfterNameAnExistingMember) {
    Collection c;
    c.Add(u"b", u"B");
    c.Add(u"d");
    // The third argument places the item before a member and the fourth after one. From "bd",
    // adding before position 1 gives "abd", after key "b" gives "abcd", and after position 4 gives
    // "abcde".
    c.Add(u"a", std::nullopt, Variant(1));
    c.Add(u"c", std::nullopt, Variant::Missing(), Variant(u"b"));
    c.Add(u"e", std::nullopt, Variant::Missing(), Variant(4));
    EXPECT_EQ(Contents(c), u"abcde");
    // Both positions exist, yet giving before and after together is refused.
    EXPECT_EQ(ErrorOf([&] { c.Add(u"x", std::nullopt, Variant(1), Variant(2)); }), core::kErrInvalidCall);
    EXPECT_EQ(ErrorOf([&] { c.Add(u"x", u"X", Variant(9)); }), core::kErrSubscript);
    EXPECT_EQ(ErrorOf([&] { c.Add(u"x", std::nullopt, Variant(u"nokey")); }), core::kErrInvalidCall);
    EXPECT_EQ(ErrorOf([&] { (void)c.Item(u"X"); }), core::kErrInvalidCall); // the refused Add filed nothing
    EXPECT_EQ(c.Count(), 5);
}

TEST_F(Enumerator, WalksACopyInOrder) {
    Collection c;
    for (char16_t ch : std::u16string(u"xyz"))
        c.Add(std::u16string(1, ch));
    auto e = ole::MakeRef<ole::Enumerator>(c.Items());
    c.Remove(1); // the loop is not disturbed
    Variant item;
    ASSERT_TRUE(e->Next(item));
    EXPECT_EQ(item.ToString(), u"x");
    // The clone starts at the original's current place, after "x", and then moves independently:
    // the original skips "y" and reaches its end, while the clone still returns "y".
    auto clone = e->Clone();
    EXPECT_TRUE(e->Skip(1));
    ASSERT_TRUE(e->Next(item));
    EXPECT_EQ(item.ToString(), u"z");
    EXPECT_FALSE(e->Next(item));
    EXPECT_FALSE(e->Skip(1));
    ASSERT_TRUE(clone->Next(item));
    EXPECT_EQ(item.ToString(), u"y");
    // Reset goes back to "x" although the collection no longer holds it, because the enumerator
    // walks its own copy.
    e->Reset();
    ASSERT_TRUE(e->Next(item));
    EXPECT_EQ(item.ToString(), u"x");
}

TEST(TextCompare, FoldsTheScriptsOfTheCodePages) {
    // The distance between the cases isn't constant: U+0410 to U+0430 is 0x20, U+0401 to U+0451 is
    // 0x50, and U+0490 to U+0491 is 1. A single offset would therefore fail some pairs.
    const struct {
        char16_t upper, lower;
    } pairs[] = {
        {u'A', u'a'},           {u'Z', u'z'},           {u'\u00C4', u'\u00E4'},
        {u'\u00DE', u'\u00FE'}, {u'\u0391', u'\u03B1'}, {u'\u0410', u'\u0430'},
        {u'\u042F', u'\u044F'}, {u'\u0401', u'\u0451'}, {u'\u0490', u'\u0491'},
    };
    for (const auto& p : pairs) {
        EXPECT_EQ(ole::FoldCase(p.upper), p.lower) << int(p.upper);
        EXPECT_EQ(ole::FoldCase(p.lower), p.lower) << int(p.lower);
    }
    // These sit at the edges or in the gaps of the letter ranges: "@" and "[" enclose A to Z, and
    // U+00D7, the multiplication sign, lies among the Latin capitals. Folding a whole range
    // blindly would change them.
    for (char16_t same : {u'1', u'@', u'[', u'\u00D7', u'\u00DF', u'\u03A2', u'\u4E00'})
        EXPECT_EQ(ole::FoldCase(same), same) << int(same);
    EXPECT_TRUE(ole::EqualsNoCase(u"Карта Ё", u"кАРТА ё"));
    EXPECT_FALSE(ole::EqualsNoCase(u"ab", u"abc"));
}

} // namespace
