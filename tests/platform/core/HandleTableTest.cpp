#include <gtest/gtest.h>

#include <string>

#include "platform/core/HandleTable.h"

namespace {

TEST(HandleTable, StaleForeignAndWrongKindHandlesAreRefused) {
    core::HandleTable<std::string> pens(core::HandleKind::Pen);
    core::HandleTable<std::string> brushes(core::HandleKind::Brush);
    core::Handle a = pens.Add("a");
    ASSERT_NE(a, 0u);
    EXPECT_EQ(core::KindOf(a), core::HandleKind::Pen);
    EXPECT_EQ(*pens.Get(a), "a");
    EXPECT_EQ(brushes.Get(a), nullptr);
    EXPECT_EQ(pens.Get(0), nullptr);
    EXPECT_EQ(pens.Get(a + 5), nullptr); // never issued

    ASSERT_TRUE(pens.Remove(a).has_value());
    EXPECT_FALSE(pens.Remove(a).has_value());
    core::Handle b = pens.Add("b"); // reuses the slot with a new generation
    EXPECT_NE(a, b);
    EXPECT_EQ(pens.Get(a), nullptr);
    EXPECT_EQ(*pens.Get(b), "b");
    EXPECT_EQ(pens.LiveCount(), 1u);
}

TEST(HandleTable, ObjectsKeepTheirAddressWhileOthersAreAdded) {
    core::HandleTable<int> table(core::HandleKind::Region);
    core::Handle first = table.Add(1);
    int* p = table.Get(first);
    for (int i = 0; i < 10000; ++i) (void)table.Add(i);
    EXPECT_EQ(p, table.Get(first));
    int visited = 0;
    table.ForEach([&](core::Handle h, int&) { visited += table.Get(h) != nullptr; });
    EXPECT_EQ(visited, 10001);
}

} // namespace
