/*
 * Pins down how a Variant converts to numbers, colours, text and truth values, and how it copies,
 * indexes and refers to other values. Most tests are tables: each row holds an input, the expected
 * result and the expected error number, where 0 stands for no error, 6 for overflow and 13 for a
 * type mismatch. ErrorOf runs the conversion and gives back the number, and Describe labels the
 * row in a failure message. The remaining tests change a copy, an array or a referenced variant,
 * then look at the original to see whether the change reached it.
 */
#include "platform/ole/Variant.h"

#include "platform/core/CodePage.h"
#include "platform/core/RuntimeError.h"
#include "platform/ole/Array.h"
#include "platform/ole/Dispatch.h"
#include "tests/support/AutomationCalls.h"
#include "tests/support/LiveCountTest.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using ole::Variant;
using support::ErrorOf;
using VariantTest = support::LiveCountTest;

// Shows the type that lies behind a reference, not the reference itself. Values without a text
// form, such as Null or an array, make ToString throw; the handler then leaves the text out, so
// labelling a row never fails the test.
std::string Describe(const Variant& v) {
    try {
        return "type " + std::to_string(int(v.Deref().Type())) + " \"" + core::WideToUtf8(v.ToString()) +
               "\"";
    } catch (...) {
        return "type " + std::to_string(int(v.Deref().Type()));
    }
}

struct IntegerRow {
    Variant input;
    // Compared inside the function given to ErrorOf, so a conversion that throws never reaches the
    // comparison. In rows where all three conversions fail the value is a mere filler.
    double expected; // of every conversion that succeeds
    int32_t errorByte, errorInt16, errorInt32;
};

// Rounding comes before the range check, which decides the edge rows. 32767.5 rounds to 32768 and
// overflows Int16, while -32768.5 rounds to the even -32768 and still fits. 255.5 becomes 256, one
// too many for a byte, and -0.5 becomes 0, which a byte can hold. True counts as -1, so it
// overflows a byte too.
TEST_F(VariantTest, IntegerConversionsRoundHalvesToEvenAndOverflow) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const IntegerRow rows[] = {
        {0.5, 0, 0, 0, 0},
        {1.5, 2, 0, 0, 0},
        {2.5, 2, 0, 0, 0},
        {3.5, 4, 0, 0, 0},
        {-0.5, 0, 0, 0, 0},
        {-1.5, -2, 6, 0, 0},
        {-2.5, -2, 6, 0, 0},
        {2.6, 3, 0, 0, 0},
        {255.5, 256, 6, 0, 0},
        {32767.5, 32768, 6, 6, 0},
        {-32768.5, -32768, 6, 0, 0},
        {2147483647.5, 0, 6, 6, 6},
        {nan, 0, 6, 6, 6},
        {float(2.5f), 2, 0, 0, 0},
        {int16_t(-7), -7, 6, 0, 0},
        {uint8_t(200), 200, 0, 0, 0},
        {true, -1, 6, 0, 0},
        {false, 0, 0, 0, 0},
        {Variant(), 0, 0, 0, 0},
        {u"42", 42, 0, 0, 0},
        {u" 2.5 ", 2, 0, 0, 0},
        {u"&HFF", 255, 0, 0, 0},
        {u"1e3", 1000, 6, 0, 0},
        {u"70000", 70000, 6, 6, 0},
        {u"12abc", 0, 13, 13, 13},
        {u"", 0, 13, 13, 13},
        {u"abc", 0, 13, 13, 13},
        {Variant::Null(), 0, 13, 13, 13},
        {Variant::Missing(), 0, 13, 13, 13},
        {Variant::Nothing(), 0, 13, 13, 13},
        {RECT{1, 2, 3, 4}, 0, 13, 13, 13},
        {ole::Array::OfPoints({{1, 2}}), 0, 13, 13, 13},
    };
    for (const IntegerRow& row : rows) {
        SCOPED_TRACE(Describe(row.input));
        EXPECT_EQ(ErrorOf([&] { EXPECT_EQ(row.input.ToByte(), row.expected); }), row.errorByte);
        EXPECT_EQ(ErrorOf([&] { EXPECT_EQ(row.input.ToInt16(), row.expected); }), row.errorInt16);
        EXPECT_EQ(ErrorOf([&] { EXPECT_EQ(row.input.ToInt32(), row.expected); }), row.errorInt32);
    }
}

// A colour may be written as a signed or as an unsigned 32-bit number: 2147483653 and
// int32_t(0x80000005) are the same bits. One step beyond either range, at 4294967296 or
// -2147483649, is an overflow and must not wrap.
TEST_F(VariantTest, ColoursAcceptBothReadingsOf32Bits) {
    const struct {
        Variant input;
        OLE_COLOR expected;
        int32_t error;
    } rows[] = {
        {int32_t(0x80000005), 0x80000005, 0},
        {2147483653.0, 0x80000005, 0},
        {-1, 0xFFFFFFFF, 0},
        {u"&HFF", 0xFF, 0},
        {4294967295.0, 0xFFFFFFFF, 0},
        {4294967296.0, 0, 6},
        {-2147483649.0, 0, 6},
        {u"red", 0, 13},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(Describe(row.input));
        EXPECT_EQ(ErrorOf([&] { EXPECT_EQ(row.input.ToColor(), row.expected); }), row.error);
    }
}

// Doubles show up to 15 significant digits and singles up to 7: 1234567.0f just fits in plain
// form, while 123456789.0f is rounded and takes an exponent. The exponent has a sign and at least
// two digits. An empty variant gives empty text, unlike Null, Missing and Nothing, which are
// errors.
TEST_F(VariantTest, TextOfValues) {
    const struct {
        Variant input;
        std::u16string expected;
    } rows[] = {
        {12.5, u"12.5"},
        {1e20, u"1E+20"},
        {1e-5, u"1E-05"},
        {1.0 / 3, u"0.333333333333333"},
        {-7, u"-7"},
        {int16_t(300), u"300"},
        {uint8_t(255), u"255"},
        {0.1f, u"0.1"},
        {1234567.0f, u"1234567"},
        {123456789.0f, u"1.234568E+08"},
        {true, u"True"},
        {false, u"False"},
        {Variant(), u""},
        {u"text", u"text"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(Describe(row.input));
        EXPECT_EQ(row.input.ToString(), row.expected);
    }
    for (const Variant& v :
         {Variant::Null(), Variant::Missing(), Variant::Nothing(), Variant(RECT{}), Variant(ole::Array())})
        EXPECT_EQ(ErrorOf([&] { (void)v.ToString(); }), core::kErrTypeMismatch) << Describe(v);
}

// A number is true when it is not zero, tested without rounding: 0.4 is true although it would
// round to the integer 0. Text may be a number or True and False in differing case; other words
// are a type mismatch.
TEST_F(VariantTest, Booleans) {
    const struct {
        Variant input;
        bool expected;
        int32_t error;
    } rows[] = {
        {true, true, 0},
        {false, false, 0},
        {u"True", true, 0},
        {u"false", false, 0},
        {u"-1", true, 0},
        {u"0", false, 0},
        {0.4, true, 0},
        {0, false, 0},
        {Variant(), false, 0},
        {u"yes", false, 13},
        {Variant::Null(), false, 13},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(Describe(row.input));
        EXPECT_EQ(ErrorOf([&] { EXPECT_EQ(row.input.ToBool(), row.expected); }), row.error);
    }
    // True converts to -1, not to the 1 of a C++ bool, so code that compares the number with 1
    // would go wrong.
    EXPECT_EQ(Variant(true).ToInt32(), VARIANT_TRUE);
    EXPECT_EQ(Variant(false).ToInt32(), VARIANT_FALSE);
}

TEST_F(VariantTest, SinglesAndDoubles) {
    EXPECT_EQ(Variant(u"2.5e1").ToDouble(), 25);
    EXPECT_EQ(Variant(1e300).ToDouble(), 1e300);
    // The largest single is about 3.4E38, so 1e39 is an overflow and must not turn into infinity.
    EXPECT_EQ(ErrorOf([] { (void)Variant(1e39).ToSingle(); }), core::kErrOverflow);
    EXPECT_EQ(Variant(-1e38).ToSingle(), -1e38f);
    // A comma is not accepted as the decimal sign.
    EXPECT_EQ(ErrorOf([] { (void)Variant(u"1,5").ToDouble(); }), core::kErrTypeMismatch);
}

TEST_F(VariantTest, CopyingDeepCopiesArraysAndSharesObjects) {
    Variant original(ole::Array::OfPoints({{1, 2}, {3, 4}}));
    Variant copy = original;
    copy.ToArray().Points()[0].X = 99;
    // Growing the copy as well as editing it shows that the two have separate storage, not just
    // separate elements.
    copy.ToArray().Points().push_back({5, 6});
    EXPECT_EQ(original.ToPoints().size(), 2u);
    EXPECT_EQ(original.ToPoints()[0].X, 1);

    // The copy has to go down into arrays held inside arrays; copying only the outer one would let
    // the edit below reach the original's point.
    Variant nested(ole::Array::OfVariants({Variant(ole::Array::OfPoints({{7, 8}}))}));
    Variant nestedCopy = nested;
    nestedCopy.ToArray().Variants()[0].ToArray().Points()[0].Y = 0;
    EXPECT_EQ(nested.ToArray().Variants()[0].ToPoints()[0].Y, 8);

    auto object = ole::MakeRef<ole::Dispatch>();
    Variant a(object), b = a;
    EXPECT_EQ(a.ToObject().Get(), b.ToObject().Get());
    // Three holders: the local reference, a and b. Copying a variant adds a reference and makes no
    // new object.
    EXPECT_EQ(object->RefCount(), 3);
}

TEST_F(VariantTest, ArraysKeepTheirBounds) {
    // An array without elements has its upper bound one below its lower bound, so a loop from
    // lower to upper runs zero times.
    ole::Array empty;
    EXPECT_EQ(empty.LowerBound(), 0);
    EXPECT_EQ(empty.UpperBound(), -1);

    // The second argument is the lower bound: two elements starting at 1 occupy the indexes 1 and
    // 2, so 0 and 3 are both outside.
    ole::Array a = ole::Array::OfVariants({Variant(10), Variant(20)}, 1);
    EXPECT_EQ(a.UpperBound(), 2);
    EXPECT_EQ(a.VariantAt(2).ToInt32(), 20);
    EXPECT_EQ(ErrorOf([&] { (void)a.VariantAt(0); }), core::kErrSubscript);
    EXPECT_EQ(ErrorOf([&] { (void)a.VariantAt(3); }), core::kErrSubscript);
    EXPECT_EQ(ErrorOf([&] { (void)a.Points(); }), core::kErrTypeMismatch);

    // Guards the index arithmetic. The lowest int32 minus this lower bound is -4294967295, which
    // wraps to 1 in 32 bits and would pass as the second element. The offset therefore has to be
    // worked out in a wider type.
    ole::Array high = ole::Array::OfPoints({{0, 0}, {0, 0}}, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(ErrorOf([&] { (void)high.PointAt(std::numeric_limits<int32_t>::min()); }), core::kErrSubscript);
    EXPECT_NO_THROW((void)high.PointAt(std::numeric_limits<int32_t>::max()));
}

TEST_F(VariantTest, ByReferenceReachesTheCallersVariant) {
    Variant callers(5);
    // The reference points at the caller's variant and holds no copy, so that variant has to
    // outlive it. Assigning through Target() replaces the caller's value and may change its type,
    // here from number to text.
    Variant ref = Variant::ByRef(callers);
    EXPECT_EQ(ref.Type(), ole::VarType::ByRef);
    EXPECT_EQ(ref.ToInt32(), 5);
    ref.Target() = Variant(u"changed");
    EXPECT_EQ(callers.ToString(), u"changed");

    Variant refOfRef = Variant::ByRef(ref); // collapses onto the caller's variant
    refOfRef.Target() = Variant(7);
    EXPECT_EQ(callers.ToInt32(), 7);

    Variant points(ole::Array::OfPoints({{1, 1}}));
    Variant pointsRef = Variant::ByRef(points);
    // ToArray follows the reference and hands out the caller's own array, not a copy, so the edit
    // is visible outside.
    pointsRef.ToArray().Points()[0].X = 3;
    EXPECT_EQ(points.ToPoints()[0].X, 3);

    // A variant made to refer to itself converts to nothing instead of looping forever.
    Variant loop;
    loop = Variant::ByRef(loop);
    EXPECT_EQ(ErrorOf([&] { (void)loop.ToInt32(); }), core::kErrTypeMismatch);
}

} // namespace
