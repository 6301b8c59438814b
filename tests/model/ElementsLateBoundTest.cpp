// clElements as a host that knows only ProgIDs and names sees it: through CreateObject
// and the C entry point.
#include "model/ElementIds.h"
#include "platform/ole/Object.h"
#include "platform/ole/TarnAutomation.h"
#include "platform/ole/Types.h"
#include "tests/support/AutomationCalls.h"
#include "tests/support/LiveCountTest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using support::CLong;
using support::CText;
using support::LastCError;

// Holds one collection and one shared result for the C calls. Call and Add clear the result and
// then fill it, so an object or string read from it is borrowed and lasts only until the next of
// these calls.
class ElementsLateBound : public support::LiveCountTest {
protected:
    void SetUp() override {
        LiveCountTest::SetUp();
        ASSERT_EQ(TarnCreateObject("TarnModelTest.Elements", &elements), 0);
    }
    void TearDown() override {
        // The result may still hold an element or a string, so it is cleared along with the
        // collection before the base class compares the live counts.
        TarnVariantClear(&result);
        TarnRelease(elements);
        LiveCountTest::TearDown();
    }

    int32_t Id(TarnObject* object, const char* name) {
        // The start value of -1 is what the caller gets if the lookup fails, so the call that
        // follows does not run with a random id.
        int32_t id = -1;
        EXPECT_EQ(TarnGetIDOfName(object, name, &id), 0) << name;
        return id;
    }

    // Calls a member by name; the arguments are cleared afterwards.
    TarnResult Call(TarnObject* object, const char* name, uint16_t kind, std::vector<TarnVariant> args = {}) {
        // The result of the previous call may own a string or an object, which would leak if it
        // were simply overwritten.
        TarnVariantClear(&result);
        TarnResult hr =
            TarnInvoke(object, Id(object, name), kind, args.data(), uint32_t(args.size()), &result);
        for (TarnVariant& a : args)
            TarnVariantClear(&a);
        return hr;
    }

    // Add with every argument by reference, as the interface declares them.
    TarnResult Add(const std::string& caption, const char* key = nullptr) {
        TarnVariant values[10] = {CLong(0x000000FF),
                                  CText(caption),
                                  CLong(0),
                                  CLong(0x00FF0000),
                                  {},
                                  CLong(0),
                                  CLong(42),
                                  CLong(3),
                                  {},
                                  {}};
        values[4].type = TARN_VT_RECT;
        values[4].u.rect = TarnRect{1, 2, 3, 4};
        const TarnPoint points[] = {{0, 0}, {5, 5}};
        TarnVariantSetArray(&values[8], TarnArrayNewPoints(0, points, 2));
        // Without a key the call passes nine arguments, so the last one is really left out and not
        // sent as an empty value.
        size_t count = key ? 10 : 9;
        if (key) values[9] = CText(key);
        std::vector<TarnVariant> refs(count);
        // The references only point into values, which therefore has to outlive the call. Clearing
        // values afterwards is enough, as refs owns nothing.
        for (size_t i = 0; i < count; ++i)
            refs[i].type = TARN_VT_BYREF, refs[i].u.ref = &values[i];
        TarnVariantClear(&result);
        TarnResult hr =
            TarnInvoke(elements, clElementsIds::kAdd.id, TARN_METHOD, refs.data(), uint32_t(count), &result);
        for (TarnVariant& v : values)
            TarnVariantClear(&v);
        return hr;
    }

    int32_t Count() {
        EXPECT_EQ(Call(elements, "Count", TARN_PROPERTYGET), 0);
        // The number is read from the shared result, so any element borrowed from there is no
        // longer valid after counting.
        return result.u.lVal;
    }

    std::string CaptionOf(TarnObject* element) {
        // A local variable takes the caption, because the element passed in often belongs to the
        // shared result and clearing that could destroy it in the middle of the call.
        TarnVariant caption{};
        EXPECT_EQ(TarnInvoke(element, Id(element, "Caption"), TARN_PROPERTYGET, nullptr, 0, &caption), 0);
        // The text is copied out before the variant that owns it is cleared. A question mark marks
        // a caption that did not come back as a string.
        std::string out = caption.type == TARN_VT_STRING ? caption.u.str.utf8 : "?";
        TarnVariantClear(&caption);
        return out;
    }

    // The caption of Item(index), or "nothing" for a null reference.
    std::string ItemCaption(TarnVariant index) {
        // The member is asked for in lower case here and as Item elsewhere, so name lookup must
        // ignore case. Both call kinds are passed together, as by a caller that cannot tell a
        // method from a property.
        EXPECT_EQ(Call(elements, "item", TARN_METHOD | TARN_PROPERTYGET, {index}), 0);
        EXPECT_EQ(result.type, TARN_VT_OBJECT);
        // An index that matches nothing is a successful call with a null object, not an error.
        return result.u.obj ? CaptionOf(result.u.obj) : "nothing";
    }

    std::string Captions() {
        EXPECT_EQ(Call(elements, "NewEnum", TARN_PROPERTYGET), 0);
        TarnVariant enumerator = result, item{};
        // Ownership of the enumerator has moved to the local variable, so the result is blanked
        // without being cleared; otherwise the same reference would be released twice.
        result = TarnVariant{};
        std::string out;
        // Captions are joined in the order of enumeration, so the returned text shows the order as
        // well as the number of elements.
        while (TarnEnumNext(enumerator.u.obj, &item) == 0)
            out += CaptionOf(item.u.obj);
        TarnVariantClear(&item);
        TarnVariantClear(&enumerator);
        return out;
    }

    TarnObject* elements = nullptr;
    TarnVariant result{};
};

TEST_F(ElementsLateBound, AddTakesItsArgumentsByReferenceAndLeavesThemAlone) {
    TarnVariant back{};
    back.type = TARN_VT_R8;
    // The value is above 2147483647, the largest signed 32-bit integer, so a host that reads
    // colors as unsigned can only pass it as a double. The element must keep the same 32 bits.
    back.u.dblVal = 2147483653.0; // 0x80000005 read as unsigned
    TarnVariant caption = CText("Ё"),
                rest[8] = {CLong(0), CLong(0), {}, CLong(7), CLong(8), CLong(2), {}, CText("Key")};
    rest[2].type = TARN_VT_RECT;
    TarnVariant refs[10];
    refs[0] = TarnVariant{TARN_VT_BYREF, {}}, refs[0].u.ref = &back;
    refs[1] = TarnVariant{TARN_VT_BYREF, {}}, refs[1].u.ref = &caption;
    for (int i = 0; i < 8; ++i)
        refs[i + 2] = TarnVariant{TARN_VT_BYREF, {}}, refs[i + 2].u.ref = &rest[i];
    ASSERT_EQ(TarnInvoke(elements, clElementsIds::kAdd.id, TARN_METHOD, refs, 10, &result), 0);
    EXPECT_EQ(back.type, TARN_VT_R8); // unchanged, so not rewritten
    EXPECT_EQ(caption.type, TARN_VT_STRING);

    // The element is borrowed from the shared result, so it may be used only until ItemCaption
    // below makes the next call and clears it.
    TarnObject* element = result.u.obj;
    TarnVariant value{};
    ASSERT_EQ(TarnInvoke(element, ElementIds::kBackColor.id, TARN_PROPERTYGET, nullptr, 0, &value), 0);
    EXPECT_EQ(uint32_t(value.u.lVal), 0x80000005u);
    ASSERT_EQ(TarnInvoke(element, ElementIds::kRegData.id, TARN_PROPERTYGET, nullptr, 0, &value), 0);
    EXPECT_EQ(value.type, TARN_VT_EMPTY); // an empty RegData stays empty
    EXPECT_EQ(CaptionOf(element), "Ё");
    // The key was added as Key, so finding it as KEY shows that keys are compared without regard
    // to case.
    EXPECT_EQ(ItemCaption(CText("KEY")), "Ё");
    TarnVariantClear(&caption);
    for (TarnVariant& v : rest)
        TarnVariantClear(&v);
}

TEST_F(ElementsLateBound, ItemFindsByPositionOrKeyAndGivesNothingOtherwise) {
    ASSERT_EQ(Add("a", "First"), 0);
    ASSERT_EQ(Add("b"), 0);
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(ItemCaption(CLong(1)), "a");
    EXPECT_EQ(ItemCaption(CLong(2)), "b");
    EXPECT_EQ(ItemCaption(CText("first")), "a");
    // Positions 0 and 3 lie outside 1 to 2, b is a caption and not a key, the text 2 is looked up
    // as a key and not as a position, and an empty value matches nothing.
    TarnVariant noArg[] = {CLong(0), CLong(3), CText("b"), CText("2"), TarnVariant{}};
    for (TarnVariant& index : noArg)
        EXPECT_EQ(ItemCaption(index), "nothing");
    // Leaving the index out altogether is an error of the call, unlike an index that finds
    // nothing.
    EXPECT_EQ(Call(elements, "Item", TARN_METHOD | TARN_PROPERTYGET), DISP_E_PARAMNOTOPTIONAL);
}

TEST_F(ElementsLateBound, DuplicateKeysAndMissingElementsAreErrorsOfTheCall) {
    ASSERT_EQ(Add("a", "Key"), 0);
    // The two keys differ only in case, so the second counts as a duplicate and its element must
    // not be added.
    EXPECT_EQ(Add("b", "kEY"), DISP_E_EXCEPTION);
    support::CError e = LastCError();
    EXPECT_EQ(e.number, 457);
    // The code is the error number placed in the low half of 0x800A0000: 457 is 0x1C9.
    EXPECT_EQ(uint32_t(e.code), 0x800A01C9u);
    EXPECT_EQ(e.source, "TarnRegion");
    EXPECT_EQ(Count(), 1);

    // The kind of index decides the error: an unknown key gives 5, while a position past the end
    // gives 9.
    EXPECT_EQ(Call(elements, "Remove", TARN_METHOD, {CText("nokey")}), DISP_E_EXCEPTION);
    e = LastCError();
    EXPECT_EQ(e.number, 5);
    EXPECT_EQ(e.description, "Invalid procedure call or argument");
    EXPECT_EQ(Call(elements, "Remove", TARN_METHOD, {CLong(2)}), DISP_E_EXCEPTION);
    EXPECT_EQ(LastCError().number, 9);
    // Count can only be read, so an attempt to assign it finds no such member and leaves the
    // collection as it was.
    EXPECT_EQ(Call(elements, "Count", TARN_PROPERTYPUT, {CLong(2)}), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(Count(), 1);
}

TEST_F(ElementsLateBound, RemoveShiftsAndNewEnumFollowsThePositions) {
    for (const char* caption : {"a", "b", "c"})
        ASSERT_EQ(Add(caption), 0);
    ASSERT_EQ(Call(elements, "Remove", TARN_METHOD, {CLong(2)}), 0);
    EXPECT_EQ(Count(), 2);
    // With b gone, c moves down from position 3 to 2, and the enumerator must agree with the new
    // positions.
    EXPECT_EQ(ItemCaption(CLong(2)), "c");
    EXPECT_EQ(Captions(), "ac");
}

TEST(ElementClasses, HostsCannotCreateAnElement) {
    TarnObject* element = nullptr;
    // The failure shows as a negative result, and the output pointer must still be null, so the
    // caller has nothing to release.
    EXPECT_LT(TarnCreateObject("TarnModelTest.Element", &element), 0);
    EXPECT_EQ(element, nullptr);
    support::CError e = LastCError();
    EXPECT_EQ(e.number, 429);
    // The description has to name the class that was asked for, so that a host can tell which
    // creation failed.
    EXPECT_NE(e.description.find("TarnModelTest.Element"), std::string::npos);
}

} // namespace
