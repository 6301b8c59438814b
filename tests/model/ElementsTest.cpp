/*
 * Exercises the element collection directly through its methods: adding, finding by position or
 * key, removing and enumerating. SetUp gives each test a new collection. The fixture's Add fills
 * every argument but the caption and key with defaults, and Captions walks the enumerator and
 * joins what it finds, so one string shows both which elements are left and their order.
 */
#include "model/Element.h"
#include "model/clElements.h"
#include "platform/ole/Array.h"
#include "tests/support/LiveCountTest.h"

#include <gtest/gtest.h>

namespace {

using ole::Ref;
using ole::Variant;

// The arguments of one Add, kept in variables because Add takes them all by reference.
struct AddArgs {
    // The three colours differ, so a pair swapped on the way into the element would fail the
    // getter checks.
    OLE_COLOR back = 0x80000005, fore = 0x000000FF, border = 0x00FF0000;
    std::u16string caption = u"caption";
    RECT rect{1, 2, 3, 4};
    int32_t handle = 0, data = 0;
    PLG_TYPE type = plgRectangle;
    Variant regData = Variant(ole::Array::OfPoints({{0, 0}, {10, 10}}));
    std::u16string key;
};

class ElementsTest : public support::LiveCountTest {
protected:
    void SetUp() override {
        LiveCountTest::SetUp();
        elements = ole::MakeRef<clElements>();
    }
    // The collection is released before the base teardown runs, so the fixture itself no longer
    // holds it by then.
    void TearDown() override {
        elements = nullptr;
        LiveCountTest::TearDown();
    }

    // An empty key means no key: such an element is reached by position or enumeration, and
    // several of them can coexist.
    Ref<_Element> Add(std::u16string caption, std::u16string key = {}) {
        AddArgs a;
        a.caption = std::move(caption);
        a.key = std::move(key);
        return elements->Add(a.back, a.caption, a.fore, a.border, a.rect, a.handle, a.data, a.type, a.regData,
                             a.key);
    }

    std::u16string Captions() {
        std::u16string out;
        ole::Variant item;
        auto e = elements->GetNewEnum();
        // Next returns false once the positions run out, so an empty collection gives an empty
        // string.
        while (e->Next(item))
            out += ole::RefCast<_Element>(item.ToObject())->GetCaption();
        return out;
    }

    Ref<clElements> elements;
};

TEST_F(ElementsTest, AddSetsEveryFieldAndReturnsTheElement) {
    AddArgs a;
    a.handle = 77;
    a.data = -3;
    a.key = std::u16string(u"k"); // NOTE: g++ 12 warns falsely (-Wrestrict) on the bare literal
    Ref<_Element> e = elements->Add(a.back, a.caption, a.fore, a.border, a.rect, a.handle, a.data, a.type,
                                    a.regData, a.key);
    ASSERT_TRUE(e);
    EXPECT_EQ(elements->GetCount(), 1);
    EXPECT_EQ(elements->GetItem(Variant(1)).Get(), e.Get());
    EXPECT_EQ(elements->GetItem(Variant(u"K")).Get(), e.Get());
    EXPECT_EQ(e->GetBackColor(), a.back);
    EXPECT_EQ(e->GetForeColor(), a.fore);
    EXPECT_EQ(e->GetBorderColor(), a.border);
    EXPECT_EQ(e->GetCaption(), a.caption);
    EXPECT_EQ(e->GetRectangle(), a.rect);
    EXPECT_EQ(e->GetItemType(), plgRectangle);
    EXPECT_EQ(e->GetItemData(), -3);
    EXPECT_EQ(e->GetHandle(), 77);
    // The second point was added as {10, 10}. Writing 500 into the caller's array must leave the
    // element's own 10 as it was.
    a.regData.ToArray().Points()[1].X = 500; // the element took a copy
    EXPECT_EQ(e->GetRegData().ToPoints()[1].X, 10);

    auto shared = ole::MakeRef<Element>();
    a.regData = Variant(shared); // an object goes in by reference
    // The first element already holds "k", so adding with that key again would raise the duplicate
    // key error.
    a.key.clear();
    Ref<_Element> f = elements->Add(a.back, a.caption, a.fore, a.border, a.rect, a.handle, a.data, a.type,
                                    a.regData, a.key);
    EXPECT_EQ(f->GetRegData().ToObject().Get(), shared.Get());
}

TEST_F(ElementsTest, ItemGivesNothingWithoutErrorWhenNothingIsThere) {
    Add(u"a", u"First");
    Add(u"b");
    // With two elements, 0, -1 and 3 lie just outside the positions 1 to 2, and 1e12 does not even
    // fit in 32 bits. A string is looked up as a key, so "1" does not mean position 1, and "" does
    // not find the element added without a key. Null, an array and an object give nothing either,
    // where Remove raises an error for Null.
    const Variant misses[] = {Variant(0),
                              Variant(3),
                              Variant(-1),
                              Variant(u"second"),
                              Variant(u"1"),
                              Variant(u""),
                              Variant::Null(),
                              Variant(1e12),
                              Variant(ole::Array()),
                              Variant(ole::MakeRef<Element>())};
    for (const Variant& index : misses)
        EXPECT_FALSE(elements->GetItem(index)) << int(index.Deref().Type());
    EXPECT_EQ(elements->GetItem(Variant(u"fIRST"))->GetCaption(), u"a");
    EXPECT_EQ(elements->GetItem(Variant(2))->GetCaption(), u"b"); // reachable by position only
}

TEST_F(ElementsTest, KeysAreUniqueWithoutRegardToCase) {
    Add(u"a", u"Key");
    try {
        Add(u"b", u"KEY");
        FAIL() << "a second element under the same key";
    } catch (const core::RuntimeError& e) {
        EXPECT_EQ(e.number, core::kErrDuplicateKey);
    }
    // The refused Add must leave nothing behind: the count, the order and the first element stay
    // as before.
    EXPECT_EQ(elements->GetCount(), 1);
    EXPECT_EQ(Captions(), u"a");
    Add(u"c"); // elements without keys never collide
    Add(u"d");
    EXPECT_EQ(Captions(), u"acd");
}

TEST_F(ElementsTest, RemoveShiftsLaterElementsAndPassesTheError) {
    Add(u"a", u"A");
    Add(u"b", u"B");
    Ref<_Element> third = Add(u"c", u"C");
    // Taking out position 2 moves "c" from 3 to 2. Keys stay with their elements, so "B" finds
    // nothing afterwards.
    elements->Remove(Variant(2));
    EXPECT_EQ(elements->GetCount(), 2);
    EXPECT_EQ(elements->GetItem(Variant(2)).Get(), third.Get());
    EXPECT_FALSE(elements->GetItem(Variant(u"B")));
    elements->Remove(Variant(u"a"));
    EXPECT_EQ(Captions(), u"c");

    // Only "c" is left by now, so 1 is the one valid position and 2 is already out of range. An
    // unknown key gives error 5, a position out of range 9 and a Null index 13.
    const struct {
        Variant index;
        int32_t error;
    } rows[] = {
        {Variant(u"a"), 5}, {Variant(0), 9}, {Variant(2), 9}, {Variant(u"x"), 5}, {Variant::Null(), 13}};
    for (const auto& row : rows) {
        try {
            elements->Remove(row.index);
            ADD_FAILURE() << "removed " << row.error;
        } catch (const core::RuntimeError& e) {
            EXPECT_EQ(e.number, row.error);
        }
    }
    EXPECT_EQ(Captions(), u"c");
    // The count also shows that the lookups, the enumerations and the failed removals kept no
    // reference of their own.
    EXPECT_EQ(third->RefCount(), 2); // the collection and this test still share it
}

TEST_F(ElementsTest, NewEnumVisitsThePositionsInOrder) {
    for (const char16_t* caption : {u"1", u"2", u"3", u"4"})
        Add(caption);
    // Removing the first of four and then adding "5" must give 2345: the new element goes to the
    // end and not into the freed place.
    elements->Remove(Variant(1));
    Add(u"5");
    EXPECT_EQ(Captions(), u"2345");

    std::u16string viaDispatch; // what a host's for-each does: NewEnum by DISPID, then the enumerator
    ole::ForEach(elements.Get(), [&](const Variant& item) {
        viaDispatch += ole::RefCast<_Element>(item.ToObject())->GetCaption();
    });
    EXPECT_EQ(viaDispatch, u"2345");
}

} // namespace
