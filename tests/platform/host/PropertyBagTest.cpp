/*
 * Tests the store for a control's persisted properties and its text form. A write compares the
 * value with its default and keeps it only when they differ; a read gives the stored value or the
 * default passed in. The text tests turn a bag into lines of name, type and value and back again,
 * by writing every kind of value, by reading hand-written text, and by reading damaged text that
 * must be refused with the right line number. Settings text joins several bags, each under a
 * section named after its control.
 */
#include "platform/host/PropertyBag.h"

#include "platform/core/RuntimeError.h"
#include "platform/host/PropertyBagText.h"
#include "platform/host/StdFont.h"
#include "platform/host/StdPicture.h"
#include "platform/ole/Array.h"
#include "tests/support/LiveCountTest.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using host::PropertyBag;
using ole::Variant;
using PropertyBagTest = support::LiveCountTest;
using PropertyBagText = support::LiveCountTest;

// Each call makes a new object, so two equal fonts from here are still two different references.
ole::Ref<host::StdFont> Font(std::u16string name, double size, bool bold = false) {
    return ole::MakeRef<host::StdFont>(std::move(name), size, bold);
}

TEST_F(PropertyBagTest, ValuesEqualToTheirDefaultAreLeftOut) {
    auto tahoma = Font(u"Tahoma", 7);
    struct Row {
        const char* what;
        Variant value, defaultValue;
        bool stored;
    };
    // Numbers compare by value across types: Integer 1 equals Long 1, and True equals -1. Text
    // compares with case and never equals a number. Fonts compare by their properties, so a second
    // Tahoma 7 counts as the default though it is another object.
    const Row rows[] = {
        {"Integer 1 against Long 1", Variant(int16_t(1)), Variant(int32_t(1)), false},
        {"True against -1", Variant(true), Variant(int32_t(-1)), false},
        {"double against Long", Variant(5.0), Variant(int32_t(5)), false},
        {"different numbers", Variant(int32_t(2)), Variant(int32_t(1)), true},
        {"equal texts", Variant(u"Tahoma"), Variant(u"Tahoma"), false},
        {"texts differing in case", Variant(u"tahoma"), Variant(u"Tahoma"), true},
        {"text against number", Variant(u"1"), Variant(int32_t(1)), true},
        {"Empty against Empty", Variant(), Variant(), false},
        {"Null is never a default", Variant::Null(), Variant::Null(), true},
        {"no default", Variant(int32_t(0)), Variant::Missing(), true},
        {"Nothing against Nothing", Variant::Nothing(), Variant::Nothing(), false},
        {"an equal font", Variant(Font(u"Tahoma", 7)), Variant(tahoma), false},
        {"a bolder font", Variant(Font(u"Tahoma", 7, true)), Variant(tahoma), true},
        {"a font against Nothing", Variant(tahoma), Variant::Nothing(), true},
        {"arrays are always stored", Variant(ole::Array::OfPoints({})), Variant(ole::Array::OfPoints({})),
         true},
    };
    for (const Row& row : rows) {
        // A fresh bag for each row, so a key stored by one row cannot satisfy the next.
        PropertyBag bag;
        bag.WriteProperty(u"Key", row.value, row.defaultValue);
        EXPECT_EQ(bag.Contains(u"Key"), row.stored) << row.what;
    }
}

TEST_F(PropertyBagTest, ReadingGivesStoredValueOrDefault) {
    PropertyBag bag;
    bag.WriteProperty(u"GuideDistance", Variant(uint8_t(9)), Variant(uint8_t(5)));
    EXPECT_EQ(bag.ReadProperty(u"guidedistance", Variant(uint8_t(5))).ToInt32(), 9); // names ignore case
    EXPECT_EQ(bag.ReadProperty(u"EditMode", Variant(false)).ToBool(), false);
    EXPECT_TRUE(bag.ReadProperty(u"Missing").IsEmpty());

    // Writing the default again removes the stored value.
    bag.WriteProperty(u"GUIDEDISTANCE", Variant(int32_t(5)), Variant(uint8_t(5)));
    // Long 5 equals the Byte default 5, so the write drops the entry made under the other spelling
    // instead of storing a second one.
    EXPECT_TRUE(bag.IsEmpty());

    // A later write replaces the value and keeps the first spelling and place.
    bag.WriteProperty(u"A", Variant(int32_t(1)));
    bag.WriteProperty(u"B", Variant(int32_t(2)));
    bag.WriteProperty(u"a", Variant(int32_t(3)));
    // Has to stop the test on failure, because the next lines index into the entries.
    ASSERT_EQ(bag.Entries().size(), 2u);
    EXPECT_EQ(bag.Entries()[0].name, u"A");
    EXPECT_EQ(bag.Entries()[0].value.ToInt32(), 3);
}

TEST_F(PropertyBagTest, ReadingAFontGivesTheStoredObject) {
    PropertyBag bag;
    auto font = Font(u"Courier New", 10, true);
    bag.WriteProperty(u"Font", Variant(font), Variant(Font(u"Tahoma", 7)));
    // Compares the pointers: the bag hands back the very object it was given, not an equal copy.
    EXPECT_EQ(bag.ReadProperty(u"Font").ToObject().Get(), font.Get());
}

// Fills a bag with values chosen to strain the text form: the ends of number ranges, empty and
// nested arrays, and names and texts that contain the format's own punctuation.
PropertyBag EveryKind() {
    PropertyBag bag;
    bag.WriteProperty(u"Empty", Variant());
    bag.WriteProperty(u"Null", Variant::Null());
    bag.WriteProperty(u"Missing", Variant::Missing());
    bag.WriteProperty(u"Nothing", Variant::Nothing());
    bag.WriteProperty(u"Boolean", Variant(true));
    bag.WriteProperty(u"Byte", Variant(uint8_t(255)));
    bag.WriteProperty(u"Integer", Variant(int16_t(-32768)));
    // The constant is above the largest int32_t, so the cast wraps it to the negative number
    // -2147483643.
    bag.WriteProperty(u"BackColor", Variant(int32_t(0x80000005)));
    bag.WriteProperty(u"Single", Variant(0.1f));
    // One third has no finite decimal form, so the text must carry enough digits to give back the
    // same double.
    bag.WriteProperty(u"ZoomFactor", Variant(1.0 / 3));
    bag.WriteProperty(u"Tiny", Variant(-4.9e-324));
    bag.WriteProperty(u"Huge", Variant(std::numeric_limits<double>::infinity()));
    bag.WriteProperty(u"NegativeZero", Variant(-0.0));
    // The quote, backslash and line breaks would end the string or the line unless escaped. The
    // last unit is half of a surrogate pair, which has no valid UTF-8 form of its own and so
    // cannot be written as a plain character.
    bag.WriteProperty(u"Caption",
                      Variant(u"Tools \"1\"\\\r\n\t\u0001\u007F | \u0415\u0412 \U0001F600 \xD800"));
    bag.WriteProperty(u"EmptyText", Variant(u""));
    // The lowest 32-bit value is written as a subtraction, because 2147483648 does not fit an int
    // before the minus sign applies.
    bag.WriteProperty(u"Box", Variant(RECT{-1, 2, 2147483647, -2147483647 - 1}));
    bag.WriteProperty(u"Shape", Variant(ole::Array::OfPoints({{0, 0}, {50, -50}, {7, 8}})));
    bag.WriteProperty(u"NoPoints", Variant(ole::Array::OfPoints({}, 1)));
    // The text item holds a comma and a closing bracket, the marks that separate and end the list,
    // so the reader must respect the quotes. The inner array brings an object two levels down.
    bag.WriteProperty(u"List", Variant(ole::Array::OfVariants(
                                   {Variant(int32_t(1)), Variant(u"x, y)"), Variant(),
                                    Variant(ole::Array::OfVariants({Variant(Font(u"Arial", 9))}, -2))},
                                   1)));
    auto font = Font(u"Tahoma", 8.25, true);
    font->SetItalic(true);
    font->SetUnderline(true);
    font->SetStrikethrough(true);
    font->SetCharset(204);
    bag.WriteProperty(u"Font", Variant(font));
    bag.WriteProperty(u"BackgroundPicture",
                      Variant(host::StdPicture::FromImage({2, 2, {0x000000, 0xFF0000, 0x00FF00, 0xFFFFFF}})));
    bag.WriteProperty(u"lbl4(300)", Variant(u"indexed name"));
    // A name with spaces, an equals sign and quotes has to be quoted itself, or the reader would
    // split the line in the wrong place.
    bag.WriteProperty(u"name with = and \"quotes\"", Variant(int32_t(1)));
    bag.WriteProperty(u"\u0418\u043C\u044F", Variant(int32_t(2)));
    return bag;
}

TEST_F(PropertyBagText, EveryKindSurvivesARoundTrip) {
    PropertyBag bag = EveryKind();
    std::string text = host::WriteBagText(bag);
    PropertyBag back = host::ReadBagText(text);
    EXPECT_TRUE(back == bag) << text;
    // Writing the bag again catches what a comparison of values can miss: -0.0 equals 0.0, so a
    // sign lost in reading shows only in the text.
    EXPECT_EQ(host::WriteBagText(back), text);
}

TEST_F(PropertyBagText, TextIsReadable) {
    PropertyBag bag;
    bag.WriteProperty(u"BackColor", Variant(int32_t(0x80000005)));
    bag.WriteProperty(u"Caption", Variant(u"\u0415\u0412 \"x\""));
    bag.WriteProperty(u"EditMode", Variant(false));
    bag.WriteProperty(u"ZoomFactor", Variant(1.5));
    bag.WriteProperty(u"Font", Variant(Font(u"Tahoma", 7)));
    bag.WriteProperty(u"Shape", Variant(ole::Array::OfPoints({{0, 0}, {50, 50}})));
    // Entries come out in the order they were written. The Cyrillic letters stand as plain UTF-8
    // bytes, while the quotes inside the text get a backslash.
    EXPECT_EQ(host::WriteBagText(bag), "BackColor = Long -2147483643\n"
                                       "Caption = String \"\xD0\x95\xD0\x92 \\\"x\\\"\"\n"
                                       "EditMode = Boolean False\n"
                                       "ZoomFactor = Double 1.5\n"
                                       "Font = Font(Name=\"Tahoma\", Size=7, Bold=False, Italic=False, "
                                       "Underline=False, Strikethrough=False, Charset=0)\n"
                                       "Shape = Points 0 (0 0, 50 50)\n");
}

TEST_F(PropertyBagText, HandWrittenTextIsAccepted) {
    // Covers the liberties a person may take: a byte order mark, a comment, a blank line, mixed
    // line endings, loose spaces, a quoted name, font properties in another order or left out, and
    // a last line without its line break.
    PropertyBag bag = host::ReadBagText("\xEF\xBB\xBF# settings\r\n"
                                        "\n"
                                        "  GuideDistance=Byte 9   \r\n"
                                        "\t\"Edit Mode\" = Boolean True\n"
                                        "Font = Font( Size = 12 , Name = \"Arial\" )\n"
                                        "Shape = Points 0 ()");
    EXPECT_EQ(bag.ReadProperty(u"GuideDistance").ToInt32(), 9);
    EXPECT_TRUE(bag.ReadProperty(u"Edit Mode").ToBool());
    auto font = ole::RefCast<host::StdFont>(bag.ReadProperty(u"Font").ToObject());
    // The cast gives an empty reference when the object is no StdFont, and the lines below would
    // then go through a null pointer.
    ASSERT_TRUE(font);
    EXPECT_EQ(font->Name(), u"Arial");
    EXPECT_EQ(font->Size(), 12);
    EXPECT_EQ(bag.ReadProperty(u"Shape").ToArray().Count(), 0u);
}

TEST_F(PropertyBagText, DamagedTextIsRefusedWithItsLine) {
    struct Row {
        const char* text;
        int line;
        const char* fragment;
    };
    const Row rows[] = {
        {"A = Long 1\nB Long 2\n", 2, "expected ="},
        {"A = Long 2147483648", 1, "32-bit"},
        {"A = Byte -1", 1, "0 to 255"},
        {"A = Integer 1.5", 1, "16-bit"},
        {"A = Double 1e999", 1, "double"},
        {"A = Double", 1, "double"},
        {"\n\nA = Quux 1", 3, "unknown value type"},
        {"A = Long 1 2", 1, "text after the value"},
        {"A = String \"open", 1, "closing quote"},
        {"A = String \"bad \\q\"", 1, "unknown escape"},
        {"A = String \"\\u12\"", 1, "four hexadecimal"},
        {"A = Boolean Yes", 1, "True or False"},
        {"A = Long 1\na = Long 2", 2, "appears twice"},
        {"A = Points 0 (1 2, 3)", 1, "Y value"},
        {"A = Points 0 (1 2", 1, ", or )"},
        {"A = Array 2147483647 (Empty, Empty)", 1, "upper bound"},
        {"A = Font(Size=0)", 1, "out of range"},
        {"A = Font(Colour=1)", 1, "unknown font property"},
        {"A = Picture ###", 1, "base64"},
        {"A = Picture AAAA", 1, "picture cannot be read"},
        {"A = String \"\xC0\xAF\"", 1, "UTF-8"},
        {"[TRGN1]\nA = Long 1", 1, "section header"},
        {"= Long 1", 1, "property name"},
        {"A = ", 1, "expected a value"},
    };
    for (const Row& row : rows) {
        try {
            (void)host::ReadBagText(row.text);
            ADD_FAILURE() << "accepted: " << row.text;
        } catch (const host::BagTextError& e) {
            EXPECT_EQ(e.Line(), row.line) << row.text;
            // Looks for a fragment only, so a message can be reworded around it.
            EXPECT_NE(std::string(e.what()).find(row.fragment), std::string::npos)
                << row.text << " -> " << e.what();
            // A search backwards from position 0 can match only at the start, so this demands that
            // the message begins with its line number.
            EXPECT_EQ(std::string(e.what()).rfind("line " + std::to_string(row.line) + ": ", 0), 0u)
                << e.what();
        }
    }
}

TEST_F(PropertyBagText, DeepNestingIsRefused) {
    // Each round opens another array as the first item of the one before, a hundred deep, and the
    // reader must answer with its own error.
    std::string text = "A = ";
    for (int i = 0; i < 100; ++i)
        text += "Array 0 (";
    EXPECT_THROW((void)host::ReadBagText(text), host::BagTextError);
}

TEST_F(PropertyBagText, SettingsHoldOneBagPerControl) {
    PropertyBag first, second;
    first.WriteProperty(u"BackgroundPictureHeight", Variant(int32_t(0)));
    first.WriteProperty(u"Font", Variant(Font(u"Tahoma", 8.25)));
    second.WriteProperty(u"Max", Variant(int32_t(500)));
    // The third section has an empty bag and must still come back, so its header is written even
    // with nothing under it.
    std::vector<host::BagSection> sections{{u"TRGN1", first}, {u"TSpin2(3)", second}, {u"empty", {}}};
    std::string text = host::WriteSettingsText(sections);
    std::vector<host::BagSection> back = host::ReadSettingsText(text);
    ASSERT_EQ(back.size(), 3u);
    for (size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(back[i].name, sections[i].name);
        EXPECT_TRUE(back[i].bag == sections[i].bag);
    }
    // Section names ignore case as property names do, so [a] repeats [A].
    EXPECT_THROW((void)host::ReadSettingsText("[A]\n[a]\n"), host::BagTextError);
}

TEST_F(PropertyBagText, ObjectsThatCannotBeStoredAreRefused) {
    PropertyBag bag;
    // The bag itself takes the bare object; the refusal comes only when the bag is turned into
    // text, which has no form for it.
    bag.WriteProperty(u"Other", Variant(ole::MakeRef<ole::Dispatch>()));
    try {
        (void)host::WriteBagText(bag);
        ADD_FAILURE();
    } catch (const core::RuntimeError& e) {
        EXPECT_EQ(e.number, 330);
    }
}

} // namespace
