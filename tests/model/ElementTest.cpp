#include "model/Element.h"

#include "model/clElements.h"
#include "platform/ole/Array.h"

#include <gtest/gtest.h>

namespace {

using ole::Variant;

ole::Variant PointsOf(std::vector<POINTAPI> points) {
    return Variant(ole::Array::OfPoints(std::move(points)));
}

TEST(Element, StartsEmpty) {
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

TEST(Element, RegDataStoresACopyOfAValueAndTheObjectOfAReference) {
    auto e = ole::MakeRef<Element>();
    Variant callers = PointsOf({{1, 2}, {3, 4}});
    e->PutRegData(callers);
    callers.ToArray().Points()[0] = {100, 100};
    EXPECT_EQ(e->GetRegData().ToPoints()[0], (POINTAPI{1, 2}));

    Variant read = e->GetRegData();
    read.ToArray().Points().push_back({5, 6}); // a changed copy not assigned back
    EXPECT_EQ(e->GetRegData().ToPoints().size(), 2u);

    auto object = ole::MakeRef<Element>();
    e->PutRefRegData(Variant(object));
    EXPECT_EQ(e->GetRegData().ToObject().Get(), object.Get());
    e->PutRegData(Variant(7)); // anything is stored, unchecked
    EXPECT_EQ(e->GetRegData().ToInt32(), 7);
    EXPECT_THROW(e->PutRefRegData(PointsOf({})), core::RuntimeError);
}

struct SlotRow {
    const char16_t* name;
    ole::MemberKind kind;
    DISPID dispid;
};

void ExpectSlots(const ole::MemberTable& table, std::initializer_list<SlotRow> slots) {
    ASSERT_EQ(table.Members().size(), slots.size());
    size_t i = 0;
    for (const SlotRow& slot : slots) {
        const ole::MemberInfo& m = table.Members()[i++];
        EXPECT_EQ(m.name, slot.name) << "slot " << i;
        EXPECT_EQ(m.kind, slot.kind) << "slot " << i;
        EXPECT_EQ(uint32_t(m.dispid), uint32_t(slot.dispid)) << "slot " << i;
    }
}

TEST(Element, InterfacesListTheirSlotsInInterfaceOrder) {
    using K = ole::MemberKind;
    ExpectSlots(_Element::Table(),
                {
                    {u"RegData", K::Let, 0x68030008},   {u"RegData", K::Set, 0x68030008},
                    {u"RegData", K::Get, 0x68030008},   {u"ItemData", K::Let, 0x68030007},
                    {u"ItemType", K::Let, 0x68030006},  {u"ItemType", K::Get, 0x68030006},
                    {u"ItemData", K::Get, 0x68030007},  {u"Handle", K::Let, 0x68030005},
                    {u"Handle", K::Get, 0x68030005},    {u"ForeColor", K::Let, 0x68030004},
                    {u"ForeColor", K::Get, 0x68030004}, {u"BorderColor", K::Get, 0x68030003},
                    {u"Caption", K::Let, 0x68030002},   {u"Caption", K::Get, 0x68030002},
                    {u"BackColor", K::Let, 0x68030001}, {u"BorderColor", K::Let, 0x68030003},
                    {u"BackColor", K::Get, 0x68030001}, {u"Rectangle", K::Get, 0x68030000},
                    {u"Rectangle", K::Let, 0x68030000},
                });
    ExpectSlots(_clElements::Table(), {
                                          {u"Add", K::Method, 0x60030001},
                                          {u"Item", K::Get, 0},
                                          {u"Count", K::Get, 0x68030000},
                                          {u"Remove", K::Method, 0x60030002},
                                          {u"NewEnum", K::Get, -4},
                                      });
    const ole::MemberInfo& add = _clElements::Table().Members()[0];
    ASSERT_EQ(add.params.size(), 10u);
    for (const ole::ParamInfo& p : add.params)
        EXPECT_TRUE(p.byRef) << "Add takes everything by reference";
    EXPECT_EQ(add.params[9].name, u"sKey");
    EXPECT_TRUE(add.params[9].optional);
    EXPECT_EQ(add.params[4].type, ole::VarType::Rect);
}

TEST(Element, EveryPropertyThroughLateBinding) {
    auto e = ole::MakeRef<Element>();
    const struct {
        DISPID dispid;
        Variant value;
    } rows[] = {
        {0x68030007, Variant(-5)},
        {0x68030006, Variant(int32_t(plgRoundRectangle))},
        {0x68030005, Variant(1234)},
        {0x68030004, Variant(int32_t(0x80000008))},
        {0x68030003, Variant(0x00FF00)},
        {0x68030002, Variant(u"Sofia")},
        {0x68030001, Variant(int32_t(0x80000005))},
        {0x68030000, Variant(RECT{1, 2, 30, 40})},
        {0x68030008, PointsOf({{9, 8}})},
    };
    for (const auto& row : rows) {
        std::vector<Variant> args{row.value};
        Variant got;
        ASSERT_EQ(e->Invoke(row.dispid, DISPATCH_PROPERTYPUT, args, nullptr, nullptr), S_OK) << row.dispid;
        ASSERT_EQ(e->Invoke(row.dispid, DISPATCH_PROPERTYGET, {}, &got, nullptr), S_OK) << row.dispid;
        EXPECT_EQ(got.Type(), row.value.Type()) << row.dispid;
        if (row.value.IsArray())
            EXPECT_EQ(got.ToPoints(), row.value.ToPoints());
        else if (row.value.Type() == ole::VarType::Rect)
            EXPECT_EQ(got.ToRect(), row.value.ToRect());
        else
            EXPECT_EQ(got.ToString(), row.value.ToString()) << row.dispid;
    }
    EXPECT_EQ(e->GetItemType(), plgRoundRectangle);
    EXPECT_EQ(e->GetBackColor(), 0x80000005u);
    EXPECT_EQ(e->GetRectangle(), (RECT{1, 2, 30, 40}));
}

} // namespace
