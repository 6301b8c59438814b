/*
 * Exercises late-bound calls: a member is chosen by DISPID and flags, its Variant arguments are
 * converted to the C++ parameters, and the outcome returns as an HRESULT, a result and an
 * ErrorInfo. The fixture gives each of its tests a new Gadget and keeps the last result and error,
 * which Call fills for the assertions that follow. The tests that need no object check the mapping
 * between error numbers and HRESULTs and the parameter facts in Gadget's member table.
 */
#include "platform/ole/Dispatch.h"

#include "platform/ole/Array.h"
#include "tests/platform/ole/Gadget.h"
#include "tests/support/LiveCountTest.h"

#include <gtest/gtest.h>

namespace {

using namespace ole;
using namespace oletest;

// The gadget is created after the base SetUp and released before the base TearDown. The result is
// emptied there too, since it may still hold an object such as the one read from Child.
class DispatchTest : public support::LiveCountTest {
protected:
    void SetUp() override {
        LiveCountTest::SetUp();
        gadget = MakeRef<Gadget>();
    }
    void TearDown() override {
        gadget = nullptr;
        result = Variant();
        LiveCountTest::TearDown();
    }

    // The arguments are taken by value because Invoke needs a list it can write to. Clearing the
    // result first keeps the value of an earlier call from passing for that of this one; error is
    // not cleared.
    HRESULT Call(DISPID id, uint16_t flags, std::vector<Variant> args = {}) {
        result = Variant();
        return gadget->Invoke(id, flags, args, &result, &error);
    }

    Ref<Gadget> gadget;
    Variant result;
    ErrorInfo error;
};

TEST_F(DispatchTest, MembersByNameWithoutRegardToCase) {
    DISPID id = 0;
    EXPECT_EQ(gadget->GetIDsOfNames(u"aDD", id), S_OK);
    EXPECT_EQ(id, kAdd);
    EXPECT_EQ(gadget->GetIDsOfNames(u"NewEnum", id), S_OK);
    EXPECT_EQ(id, DISPID_NEWENUM);
    EXPECT_EQ(gadget->GetIDsOfNames(u"Changed", id), DISP_E_UNKNOWNNAME); // an event is no member
    // A failed lookup overwrites id, which still held DISPID_NEWENUM from the lookup before.
    EXPECT_EQ(id, DISPID_UNKNOWN);
    // The value starts at 0, so 0 + 3 * 2 = 6.
    EXPECT_EQ(CallByName(gadget.Get(), u"add", DISPATCH_METHOD, {Variant(3), Variant(2)}).ToInt32(), 6);
}

TEST_F(DispatchTest, PropertiesAndOptionalArguments) {
    // The text is converted to the int32_t that PutValue takes.
    ASSERT_EQ(Call(kValue, DISPATCH_PROPERTYPUT, {Variant(u"41")}), S_OK);
    EXPECT_EQ(gadget->GetValue(), 41);
    // Both flags together find the property get, although Value is no method.
    ASSERT_EQ(Call(kValue, DISPATCH_PROPERTYGET | DISPATCH_METHOD), S_OK);
    EXPECT_EQ(result.Type(), VarType::Long);
    EXPECT_EQ(result.ToInt32(), 41);

    ASSERT_EQ(Call(kAdd, DISPATCH_METHOD, {Variant(1)}), S_OK); // times defaults to 1
    EXPECT_EQ(result.ToInt32(), 42);
    // An explicit missing marker counts like an omitted argument: times is 1 again and 42 becomes
    // 43.
    ASSERT_EQ(Call(kAdd, DISPATCH_METHOD, {Variant(1), Variant::Missing()}), S_OK);
    EXPECT_EQ(result.ToInt32(), 43);
    // The factor is left out and defaults to 2.0, so 1.5 gives 3.0.
    ASSERT_EQ(Call(kScale, DISPATCH_METHOD, {Variant(1.5)}), S_OK);
    EXPECT_EQ(result.ToDouble(), 3.0);
    ASSERT_EQ(Call(kEcho, DISPATCH_METHOD), S_OK); // an optional Variant without default arrives missing
    EXPECT_TRUE(result.IsMissing());

    auto child = MakeRef<Gadget>();
    // Child has a get and a set but no let, so the object goes in with the put-by-reference flag.
    ASSERT_EQ(Call(kChild, DISPATCH_PROPERTYPUTREF, {Variant(child)}), S_OK);
    ASSERT_EQ(Call(kChild, DISPATCH_PROPERTYGET), S_OK);
    EXPECT_EQ(result.ToObject().Get(), child.Get());
    gadget->PutRefChild(nullptr);
    // ValueOf returns -1 for a null reference, which tells it apart from a gadget whose value is
    // 0.
    ASSERT_EQ(Call(kValueOf, DISPATCH_METHOD, {Variant::Nothing()}),
              S_OK); // Nothing arrives as a null reference
    EXPECT_EQ(result.ToInt32(), -1);
}

TEST_F(DispatchTest, ByReferenceArgumentsAreWrittenBack) {
    Variant a(u"first"), b(2);
    // Whole Variants are exchanged, so the types move with the values: a turns from text into a
    // number.
    ASSERT_EQ(Call(kSwap, DISPATCH_METHOD, {Variant::ByRef(a), Variant::ByRef(b)}), S_OK);
    EXPECT_EQ(a.ToInt32(), 2);
    EXPECT_EQ(b.ToString(), u"first");

    // A typed by-reference parameter converts in and writes its own type back.
    Variant counter(u"9");
    // The text 9 becomes an int16_t, Bump makes it 10, and the caller's Variant changes from
    // String to Integer.
    ASSERT_EQ(Call(kBump, DISPATCH_METHOD, {Variant::ByRef(counter)}), S_OK);
    EXPECT_EQ(counter.Type(), VarType::Integer);
    EXPECT_EQ(counter.ToInt32(), 10);

    // Passed by value, the callee works on a copy.
    Variant byValue(int16_t(1));
    // Plain values are accepted for by-reference parameters too; only the success of the call is
    // checked here.
    ASSERT_EQ(Call(kBump, DISPATCH_METHOD, {byValue}), S_OK);
    ASSERT_EQ(Call(kSwap, DISPATCH_METHOD, {Variant(1), Variant(2)}), S_OK);
}

// One failing call and the error expected from it. The argIndex counts arguments from zero and is
// -1 when the failure is not tied to one argument.
struct BoundaryRow {
    const char* what;
    DISPID id;
    uint16_t flags;
    std::vector<Variant> args;
    HRESULT hr;
    int32_t number;
    int32_t argIndex;
};

TEST_F(DispatchTest, BadCallsComeBackAsErrorsNotCrashes) {
    auto points = Variant(Array::OfPoints({{1, 2}}));
    // In the row with text for a number, amount converts and u"x" fails for times, hence argIndex
    // 1. In the out-of-range row 40000 exceeds the int16_t maximum of 32767. Errors raised by the
    // member return DISP_E_EXCEPTION and keep their own number, while a foreign C++ exception
    // becomes E_FAIL in both places.
    const BoundaryRow rows[] = {
        {"unknown DISPID", 999, DISPATCH_METHOD, {}, DISP_E_MEMBERNOTFOUND, 438, -1},
        {"no invoke kind", kValue, 0, {}, DISP_E_MEMBERNOTFOUND, 438, -1},
        {"put to a method", kAdd, DISPATCH_PROPERTYPUT, {Variant(1)}, DISP_E_MEMBERNOTFOUND, 438, -1},
        {"let where only set exists",
         kChild,
         DISPATCH_PROPERTYPUT,
         {Variant::Nothing()},
         DISP_E_MEMBERNOTFOUND,
         438,
         -1},
        {"missing argument", kAdd, DISPATCH_METHOD, {}, DISP_E_PARAMNOTOPTIONAL, 449, 0},
        {"missing marker for a required one",
         kAdd,
         DISPATCH_METHOD,
         {Variant::Missing()},
         DISP_E_PARAMNOTOPTIONAL,
         449,
         0},
        {"too many arguments",
         kAdd,
         DISPATCH_METHOD,
         {Variant(1), Variant(2), Variant(3)},
         DISP_E_BADPARAMCOUNT,
         450,
         -1},
        {"text for a number", kAdd, DISPATCH_METHOD, {Variant(1), Variant(u"x")}, DISP_E_TYPEMISMATCH, 13, 1},
        {"array for a scalar", kAdd, DISPATCH_METHOD, {points}, DISP_E_TYPEMISMATCH, 13, 0},
        {"object for a number",
         kValue,
         DISPATCH_PROPERTYPUT,
         {Variant(MakeRef<Gadget>())},
         DISP_E_TYPEMISMATCH,
         13,
         0},
        {"null for a number", kValue, DISPATCH_PROPERTYPUT, {Variant::Null()}, DISP_E_TYPEMISMATCH, 13, 0},
        {"number for an object", kValueOf, DISPATCH_METHOD, {Variant(5)}, DISP_E_TYPEMISMATCH, 13, 0},
        {"object of another class",
         kValueOf,
         DISPATCH_METHOD,
         {Variant(MakeRef<Dispatch>())},
         DISP_E_TYPEMISMATCH,
         13,
         0},
        {"out of range", kBump, DISPATCH_METHOD, {Variant(40000)}, DISP_E_OVERFLOW, 6, 0},
        {"a run-time error", kFail, DISPATCH_METHOD, {Variant(380)}, DISP_E_EXCEPTION, 380, -1},
        {"an HRESULT-numbered error",
         kFail,
         DISPATCH_METHOD,
         {Variant(int32_t(0x80043319))},
         DISP_E_EXCEPTION,
         int32_t(0x80043319),
         -1},
        {"a C++ exception", kThrow, DISPATCH_METHOD, {}, E_FAIL, E_FAIL, -1},
    };
    for (const BoundaryRow& row : rows) {
        // Adds the row's description to a failure message, as all rows share the assertions below.
        SCOPED_TRACE(row.what);
        EXPECT_EQ(Call(row.id, row.flags, row.args), row.hr);
        EXPECT_EQ(error.hr, row.hr);
        EXPECT_EQ(error.number, row.number);
        EXPECT_EQ(error.argIndex, row.argIndex);
        EXPECT_FALSE(error.description.empty());
        EXPECT_FALSE(error.source.empty());
    }
    // No failing call may have changed the gadget; Add, for one, must not run when only its first
    // argument converts.
    EXPECT_EQ(gadget->GetValue(), 0);
}

TEST_F(DispatchTest, RaisedErrorsKeepNumberSourceAndDescription) {
    ASSERT_EQ(Call(kFail, DISPATCH_METHOD, {Variant(457)}), DISP_E_EXCEPTION);
    EXPECT_EQ(error.number, 457);
    EXPECT_EQ(error.source, u"Gadget");
    EXPECT_EQ(error.description, u"Failed on purpose");
    // 457 is 0x1C9, placed in the low half of 0x800A0000.
    EXPECT_EQ(error.Code(), HRESULT(0x800A01C9));

    core::RuntimeError thrown = error.ToRuntimeError();
    EXPECT_EQ(thrown.number, 457);
    try {
        // CallMember throws where Invoke returns an error code, so reaching the next line means
        // that the error was lost.
        CallMember(gadget.Get(), kFail, DISPATCH_METHOD, {Variant(int32_t(0x8004331B))});
        FAIL();
    } catch (const core::RuntimeError& e) {
        EXPECT_EQ(e.number, int32_t(0x8004331B));
        EXPECT_EQ(HResultFromNumber(e.number), int32_t(0x8004331B));
    }
    try {
        // A call on no object is itself reported as a run-time error.
        CallMember(nullptr, kValue, DISPATCH_PROPERTYGET);
        FAIL();
    } catch (const core::RuntimeError& e) {
        EXPECT_EQ(e.number, core::kErrObjectNotSet);
    }
    // The result and the error are optional outputs; with both null the returned HRESULT still
    // tells success from failure.
    EXPECT_EQ(gadget->Invoke(kValue, DISPATCH_PROPERTYGET, {}, nullptr, nullptr), S_OK);
    EXPECT_EQ(gadget->Invoke(999, DISPATCH_METHOD, {}, nullptr, nullptr), DISP_E_MEMBERNOTFOUND);
}

TEST(HResult, RunTimeNumbersTravelInTheControlFacility) {
    // Small positive numbers go under 0x800A0000, as 52 = 0x34 gives 0x800A0034. Numbers that
    // already are failing HRESULTs pass unchanged. Each row is checked in both directions.
    const struct {
        int32_t number;
        uint32_t hr;
    } rows[] = {
        {5, 0x800A0005},
        {52, 0x800A0034},
        {380, 0x800A017C},
        {382, 0x800A017E},
        {387, 0x800A0183},
        {457, 0x800A01C9},
        {int32_t(0x80043319), 0x80043319},
        {int32_t(0x80004005), 0x80004005},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(uint32_t(HResultFromNumber(row.number)), row.hr) << row.number;
        EXPECT_EQ(NumberFromHResult(HRESULT(row.hr)), row.number) << row.number;
    }
}

TEST(MemberTable, ParametersComeFromTheTypedSignature) {
    const MemberInfo* add = Gadget::Table().Find(kAdd, DISPATCH_METHOD);
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->result, VarType::Long);
    ASSERT_EQ(add->params.size(), 2u);
    // Only the name and the default are given in the table's Param and Opt entries; types and
    // references follow from the C++ signature.
    EXPECT_EQ(add->params[0].name, u"amount");
    EXPECT_FALSE(add->params[0].optional);
    EXPECT_TRUE(add->params[1].optional);
    EXPECT_EQ(add->params[1].defaultValue.ToInt32(), 1);

    const MemberInfo* swap = Gadget::Table().Find(kSwap, DISPATCH_METHOD);
    ASSERT_NE(swap, nullptr);
    EXPECT_TRUE(swap->params[0].byRef);
    EXPECT_EQ(swap->params[0].type, VarType::Variant);

    // Events are looked up apart from members, so kChanged and kValue can both be 1.
    const EventInfo* changed = Gadget::Table().FindEvent(kChanged);
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->name, u"Changed");
    EXPECT_TRUE(changed->params[0].byRef);
    EXPECT_FALSE(changed->params[1].byRef); // a const reference is a value
    EXPECT_EQ(changed->params[1].type, VarType::String);
}

} // namespace
