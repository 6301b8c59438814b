/*
 * Exercises the C interface to automation objects from C++: calls, by-reference arguments, error
 * reports, events, enumeration, objects held in variants, and arrays. The fixture creates one
 * gadget per test, and its helper sends calls to that gadget and keeps the latest result in a
 * shared variant. Failures are checked twice over, by the returned code and by the last error read
 * back afterwards. The tests also follow ownership, since plain C structs free nothing by
 * themselves.
 */
#include "platform/ole/Object.h"
#include "platform/ole/TarnAutomation.h"
#include "platform/ole/Types.h"
#include "tests/platform/ole/Gadget.h"
#include "tests/support/AutomationCalls.h"
#include "tests/support/LiveCountTest.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Defined in a C source file, so it needs C linkage to be found by the linker. It returns the
// failing line or 0, so a failed comparison prints where the scenario stopped.
extern "C" int CApiScenario(void);

namespace {

using support::CLong;
using support::CRefTo;
using support::CText;
using support::LastCError;

// The gadget is created after the base class is set up and released before the base is torn down.
// TearDown doesn't clear the result, so a test that ends with an object or array in it clears it
// itself.
class CApiTest : public support::LiveCountTest {
protected:
    void SetUp() override {
        LiveCountTest::SetUp();
        ASSERT_EQ(TarnCreateObject("TarnOleTest.Gadget", &gadget), 0);
    }
    void TearDown() override {
        TarnRelease(gadget);
        LiveCountTest::TearDown();
    }

    // Clearing first frees a string, object or array left by the previous call, so pointers taken
    // from an earlier result must not be used after the next call. The arguments are shallow
    // copies of C structs: the caller still owns what they point to.
    TarnResult Call(int32_t dispid, uint16_t kind, std::vector<TarnVariant> args = {}) {
        TarnVariantClear(&result);
        return TarnInvoke(gadget, dispid, kind, args.data(), uint32_t(args.size()), &result);
    }

    TarnObject* gadget = nullptr;
    TarnVariant result{};
};

TEST_F(CApiTest, PlainCRoundTrip) {
    EXPECT_EQ(CApiScenario(), 0);
}

TEST_F(CApiTest, ByReferenceArgumentsComeBackToTheCaller) {
    TarnVariant a = CText("left"), b = CLong(8);
    ASSERT_EQ(Call(oletest::kSwap, TARN_METHOD, {CRefTo(a), CRefTo(b)}), 0);
    EXPECT_EQ(a.type, TARN_VT_I4);
    EXPECT_EQ(a.u.lVal, 8);
    ASSERT_EQ(b.type, TARN_VT_STRING);
    EXPECT_STREQ(b.u.str.utf8, "left");
    EXPECT_EQ(b.u.str.length, 4u);
    // The swap also exchanged the types, so the string to be freed is now in b. Clearing both
    // works whichever one holds it.
    TarnVariantClear(&a);
    TarnVariantClear(&b);
}

TEST_F(CApiTest, FailedCallsLeaveAReadableError) {
    TarnVariant number = CLong(457);
    EXPECT_EQ(Call(oletest::kFail, TARN_METHOD, {number}), DISP_E_EXCEPTION);
    support::CError e = LastCError();
    // The code carries the error number in its low 16 bits: 457 is 0x1C9, under the failure prefix
    // 0x800A. The cast avoids comparing a negative signed value.
    EXPECT_EQ(uint32_t(e.code), 0x800A01C9u);
    EXPECT_EQ(e.number, 457);
    EXPECT_EQ(e.source, "Gadget");
    EXPECT_EQ(e.description, "Failed on purpose");

    int32_t id = 0;
    EXPECT_EQ(TarnGetIDOfName(gadget, "NoSuchMember", &id), DISP_E_UNKNOWNNAME);
    EXPECT_EQ(id, -1);
    EXPECT_EQ(LastCError().number, 438);

    TarnVariant odd{};
    odd.type = 999;
    EXPECT_EQ(Call(oletest::kEcho, TARN_METHOD, {odd}), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(LastCError().number, 13);
    // A by-reference variant whose pointer is null must be refused before anything reads through
    // it.
    TarnVariant dangling{};
    dangling.type = TARN_VT_BYREF;
    EXPECT_EQ(Call(oletest::kEcho, TARN_METHOD, {dangling}), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(Call(oletest::kAdd, TARN_METHOD), DISP_E_PARAMNOTOPTIONAL);
    EXPECT_EQ(LastCError().number, 449);

    EXPECT_EQ(TarnInvoke(nullptr, 1, TARN_PROPERTYGET, nullptr, 0, nullptr), E_POINTER);
    EXPECT_EQ(LastCError().number, 91);
    // A count of 2 with no argument array must fail. Here the test asks just for a negative code,
    // not for a particular one.
    EXPECT_LT(TarnInvoke(gadget, oletest::kAdd, TARN_METHOD, nullptr, 2, nullptr), 0);
    EXPECT_LT(TarnGetIDOfName(gadget, nullptr, &id), 0);

    // Starts as a non-null value, so the null found afterwards proves that the failed call wrote
    // to it.
    TarnObject* none = reinterpret_cast<TarnObject*>(1);
    EXPECT_LT(TarnCreateObject("TarnOleTest.Nope", &none), 0);
    EXPECT_EQ(none, nullptr);
    e = LastCError();
    EXPECT_EQ(e.number, 429);
    EXPECT_NE(e.description.find("TarnOleTest.Nope"), std::string::npos);
    EXPECT_LT(TarnCreateObject(nullptr, &none), 0);
}

struct EventLog {
    std::vector<int32_t> dispids;
    std::string why;
};

// The changed event brings the value by reference first and the reason second. Writing through the
// reference sends 99 back to the raiser, which is why the Add call in the next test returns 99.
// The type and count are checked before the union members are read.
TarnResult OnEvent(void* context, int32_t dispid, TarnVariant* args, uint32_t count) {
    auto* log = static_cast<EventLog*>(context);
    log->dispids.push_back(dispid);
    if (dispid == oletest::kChanged && count == 2 && args[0].type == TARN_VT_BYREF) {
        log->why = args[1].u.str.utf8;
        TarnVariant* value = args[0].u.ref;
        EXPECT_EQ(value->type, TARN_VT_I4);
        value->u.lVal = 99; // the raiser takes the new value
    }
    return 0;
}

TEST_F(CApiTest, EventsReachACallbackThatMayChangeByReferenceArguments) {
    EventLog log;
    uint32_t cookie = 0;
    ASSERT_EQ(TarnConnectEvents(gadget, &OnEvent, &log, &cookie), 0);
    EXPECT_NE(cookie, 0u);
    ASSERT_EQ(Call(oletest::kAdd, TARN_METHOD, {CLong(1)}), 0);
    EXPECT_EQ(result.u.lVal, 99);
    EXPECT_EQ(log.why, "Add");
    ASSERT_EQ(Call(oletest::kClose, TARN_METHOD), 0);
    EXPECT_EQ(log.dispids, (std::vector<int32_t>{oletest::kChanged, oletest::kClosed}));

    EXPECT_EQ(TarnDisconnectEvents(gadget, cookie), 0);
    // A cookie works once: the second disconnect is refused, and the next Close leaves the log at
    // two entries.
    EXPECT_EQ(TarnDisconnectEvents(gadget, cookie), E_INVALIDARG);
    ASSERT_EQ(Call(oletest::kClose, TARN_METHOD), 0);
    EXPECT_EQ(log.dispids.size(), 2u);
    EXPECT_LT(TarnConnectEvents(gadget, nullptr, nullptr, &cookie), 0);
}

TEST_F(CApiTest, EnumeratorsAndObjectsInVariants) {
    ASSERT_EQ(Call(oletest::kValue, TARN_PROPERTYPUT, {CLong(3)}), 0);
    ASSERT_EQ(Call(DISPID_NEWENUM, TARN_METHOD | TARN_PROPERTYGET), 0);
    ASSERT_EQ(result.type, TARN_VT_OBJECT);
    // Borrowed from the result, not a reference of its own: it is valid until the next Call clears
    // that variant.
    TarnObject* enumerator = result.u.obj;
    TarnVariant item{};
    std::vector<int32_t> seen;
    while (TarnEnumNext(enumerator, &item) == 0)
        seen.push_back(item.u.lVal);
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(TarnEnumNext(enumerator, &item), S_FALSE);
    EXPECT_EQ(TarnEnumNext(gadget, &item), E_NOINTERFACE);
    uint32_t cookie = 0;
    EXPECT_EQ(TarnConnectEvents(enumerator, &OnEvent, nullptr, &cookie), E_NOINTERFACE);

    TarnVariant child{};
    TarnVariantSetObject(&child, gadget);
    ASSERT_EQ(Call(oletest::kChild, TARN_PROPERTYPUTREF, {child}), 0); // an object that holds itself
    ASSERT_EQ(Call(oletest::kChild, TARN_PROPERTYGET), 0);
    EXPECT_EQ(result.u.obj, gadget);
    // An object variant with a null pointer empties the property. Left in place, the gadget's
    // reference to itself would keep it alive after the release in TearDown.
    TarnVariant nothing{};
    nothing.type = TARN_VT_OBJECT;
    ASSERT_EQ(Call(oletest::kChild, TARN_PROPERTYPUTREF, {nothing}), 0); // breaks the cycle again
    TarnVariantClear(&child);
    TarnVariantClear(&result);
}

TEST_F(CApiTest, ArraysOfPointsAndOfVariants) {
    const TarnPoint points[] = {{1, 2}, {3, 4}, {5, 6}};
    TarnVariant arg{};
    // The variant takes the array over, so clearing it frees the array. The array of variants
    // further down is never put in a variant and needs its own free call.
    TarnVariantSetArray(&arg, TarnArrayNewPoints(0, points, 3));
    ASSERT_EQ(Call(oletest::kEcho, TARN_METHOD, {arg}), 0);
    ASSERT_EQ(result.type, TARN_VT_ARRAY);
    EXPECT_NE(result.u.array, arg.u.array); // a copy
    // The starting values differ from the expected ones, so a value that the call failed to write
    // would show.
    int32_t holdsPoints = 0, lower = -1;
    uint32_t count = 0;
    ASSERT_EQ(TarnArrayInfo(result.u.array, &holdsPoints, &lower, &count), 0);
    EXPECT_EQ(holdsPoints, 1);
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(count, 3u);
    // Room for two of the three points: the call fills what fits and returns the full count, 3, so
    // a caller can tell that its buffer was short.
    TarnPoint out[2] = {};
    EXPECT_EQ(TarnArrayGetPoints(result.u.array, out, 2), 3);
    EXPECT_EQ(out[1].Y, 4);
    TarnVariantClear(&arg);

    // Lower bound 1 and two elements make 1 and 2 the valid indexes, so 3 and 0 are refused below.
    TarnArray* variants = TarnArrayNewVariants(1, 2);
    TarnVariant text = CText("two");
    EXPECT_EQ(TarnArraySetVariant(variants, 2, &text), 0);
    EXPECT_EQ(TarnArraySetVariant(variants, 3, &text), E_INVALIDARG);
    TarnVariant back{};
    EXPECT_EQ(TarnArrayGetVariant(variants, 2, &back), 0);
    EXPECT_STREQ(back.u.str.utf8, "two");
    EXPECT_EQ(TarnArrayGetVariant(variants, 0, &back), E_INVALIDARG);
    EXPECT_EQ(TarnArrayGetPoints(variants, out, 2), -1);
    TarnArrayFree(variants);
    TarnVariantClear(&text);
    TarnVariantClear(&back);
    TarnVariantClear(&result);
}

} // namespace
