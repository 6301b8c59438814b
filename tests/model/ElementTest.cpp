/*
 * Tests the element object that describes one region of a map: its starting values, how its data
 * property stores values and objects, and the round trip of its properties through late binding.
 * The fixture compares live object counts around each test, so a leaked element or array would
 * also show.
 */
#include "model/Element.h"

#include "model/ElementIds.h"
#include "platform/ole/Array.h"
#include "tests/support/LiveCountTest.h"

#include <gtest/gtest.h>

namespace {

using ole::Variant;

// The points are moved into an array object and wrapped in a Variant, the form in which RegData
// receives them.
ole::Variant PointsOf(std::vector<POINTAPI> points) {
    return Variant(ole::Array::OfPoints(std::move(points)));
}

using ElementTest = support::LiveCountTest;

TEST_F(ElementTest, StartsEmpty) {
    auto e = ole::MakeRef<Element>();
    EXPECT_EQ(e->GetHandle(), 0);
    EXPECT_EQ(e->GetRectangle(), RECT{});
    EXPECT_EQ(e->GetCaption(), u"");
    EXPECT_EQ(e->GetItemData(), 0);
    EXPECT_EQ(e->GetItemType(), plgNothing);
    EXPECT_EQ(e->GetBackColor(), 0u);
    EXPECT_EQ(e->GetForeColor(), 0u);
    EXPECT_EQ(e->GetBorderColor(), 0u);
    EXPECT_TRUE(e->GetRegData().IsEmpty());
}

TEST_F(ElementTest, RegDataStoresACopyOfAValueAndTheObjectOfAReference) {
    auto e = ole::MakeRef<Element>();
    Variant callers = PointsOf({{1, 2}, {3, 4}});
    e->PutRegData(callers);
    // The caller's own array is changed after the assignment. If the element shared it, its first
    // point would now read 100, 100.
    callers.ToArray().Points()[0] = {100, 100};
    EXPECT_EQ(e->GetRegData().ToPoints()[0], (POINTAPI{1, 2}));

    Variant read = e->GetRegData();
    // Reading gives a copy as well, so the third point added here must not reach the element,
    // which still has two.
    read.ToArray().Points().push_back({5, 6}); // a changed copy not assigned back
    EXPECT_EQ(e->GetRegData().ToPoints().size(), 2u);

    auto object = ole::MakeRef<Element>();
    e->PutRefRegData(Variant(object));
    EXPECT_EQ(e->GetRegData().ToObject().Get(), object.Get());
    e->PutRegData(Variant(7)); // anything is stored, unchecked
    EXPECT_EQ(e->GetRegData().ToInt32(), 7);
    // Assignment by reference accepts objects only, so an array of points raises an error even
    // though PutRegData takes one.
    EXPECT_THROW(e->PutRefRegData(PointsOf({})), core::RuntimeError);
}

TEST_F(ElementTest, EveryPropertyThroughLateBinding) {
    auto e = ole::MakeRef<Element>();
    // Each row is written and read back by dispatch id. The system colors have the top bit set, so
    // they travel as negative 32-bit integers.
    const struct {
        DISPID dispid;
        Variant value;
    } rows[] = {
        {ElementIds::kItemData.id, Variant(-5)},
        {ElementIds::kItemType.id, Variant(int32_t(plgRoundRectangle))},
        {ElementIds::kHandle.id, Variant(1234)},
        {ElementIds::kForeColor.id, Variant(int32_t(0x80000008))},
        {ElementIds::kBorderColor.id, Variant(0x00FF00)},
        {ElementIds::kCaption.id, Variant(u"Sofia")},
        {ElementIds::kBackColor.id, Variant(int32_t(0x80000005))},
        {ElementIds::kRectangle.id, Variant(RECT{1, 2, 30, 40})},
        {ElementIds::kRegData.id, PointsOf({{9, 8}})},
    };
    for (const auto& row : rows) {
        std::vector<Variant> args{row.value};
        Variant got;
        ASSERT_EQ(e->Invoke(row.dispid, DISPATCH_PROPERTYPUT, args, nullptr, nullptr), S_OK) << row.dispid;
        ASSERT_EQ(e->Invoke(row.dispid, DISPATCH_PROPERTYGET, {}, &got, nullptr), S_OK) << row.dispid;
        // The type must survive as well as the value, since the text comparison below would not
        // tell the number 5 from the string 5.
        EXPECT_EQ(got.Type(), row.value.Type()) << row.dispid;
        if (row.value.IsArray())
            EXPECT_EQ(got.ToPoints(), row.value.ToPoints());
        else if (row.value.Type() == ole::VarType::Rect)
            EXPECT_EQ(got.ToRect(), row.value.ToRect());
        else
            EXPECT_EQ(got.ToString(), row.value.ToString()) << row.dispid;
    }
    // The typed getters must see what late binding wrote; the color comes back unsigned, with the
    // same 32 bits as the negative integer that was put.
    EXPECT_EQ(e->GetItemType(), plgRoundRectangle);
    EXPECT_EQ(e->GetBackColor(), 0x80000005u);
    EXPECT_EQ(e->GetRectangle(), (RECT{1, 2, 30, 40}));
}

} // namespace
