/*
 * Checks that a handle answers for just the object it was issued for. A handle packs a slot index,
 * a generation and a kind; removing an object frees its slot, and the next use of that slot gets a
 * new generation, so the old handle stops matching. The tests follow this cycle through lookup,
 * reuse, retirement of worn-out slots and the capacity limit, where Add reports failure with an
 * empty optional.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/HandleTable.h"

namespace {

using Table = core::HandleTable<int>;

// The slot index sits in the low bits. kMaxSlots is 2^20, so the mask keeps the lower 20 bits.
uint32_t SlotOf(core::Handle h) {
    return h & (Table::kMaxSlots - 1);
}

TEST(HandleTable, StaleForeignAndWrongKindHandlesAreRefused) {
    core::HandleTable<std::string> pens(core::HandleKind::Pen);
    core::HandleTable<std::string> brushes(core::HandleKind::Brush);
    core::Handle a = pens.Add("a").value();
    ASSERT_NE(a, 0u);
    EXPECT_EQ(core::KindOf(a), core::HandleKind::Pen);
    EXPECT_EQ(*pens.Get(a), "a");
    // The handle names a slot by index in either table, so the kind has to be compared too.
    EXPECT_EQ(brushes.Get(a), nullptr);
    EXPECT_EQ(pens.Get(0), nullptr);
    EXPECT_EQ(pens.Get(a + 5), nullptr); // never issued

    ASSERT_TRUE(pens.Remove(a).has_value());
    EXPECT_FALSE(pens.Remove(a).has_value());
    core::Handle b = pens.Add("b").value(); // reuses the slot with a new generation
    EXPECT_NE(a, b);
    EXPECT_EQ(pens.Get(a), nullptr);
    EXPECT_EQ(*pens.Get(b), "b");
    EXPECT_EQ(pens.LiveCount(), 1u);
}

TEST(HandleTable, ObjectsKeepTheirAddressWhileOthersAreAdded) {
    Table table(core::HandleKind::Region);
    core::Handle first = table.Add(1).value();
    int* p = table.Get(first);
    // Enough additions to make the storage grow many times; pointers taken from Get must outlive
    // that growth.
    for (int i = 0; i < 10000; ++i)
        (void)table.Add(i);
    EXPECT_EQ(p, table.Get(first));
    int visited = 0;
    // ForEach has to pass handles that Get accepts, so the count is the first object plus the
    // 10000 others.
    table.ForEach([&](core::Handle h, int&) { visited += table.Get(h) != nullptr; });
    EXPECT_EQ(visited, 10001);
}

// Filled and emptied over and over, a table issues every handle once: slots x generations
// of them, none of which answers once removed; then its slots are retired and Add fails.
TEST(HandleTable, EverySlotIsRetiredBeforeAHandleComesBack) {
    for (uint32_t capacity : {1u, 2u, 5u}) {
        SCOPED_TRACE(capacity);
        Table table(core::HandleKind::Pen, capacity);
        std::set<core::Handle> issued;
        std::vector<core::Handle> live;
        // The size bound ends the loop if handles keep coming past the expected total; normally it
        // stops when a whole round adds nothing.
        for (bool refused = false; !refused && issued.size() <= capacity * Table::kGenerations;) {
            while (std::optional<core::Handle> h = table.Add(0)) {
                EXPECT_TRUE(issued.insert(*h).second) << "issued twice: " << *h;
                live.push_back(*h);
            }
            refused = live.empty();
            for (core::Handle h : live)
                ASSERT_TRUE(table.Remove(h).has_value());
            live.clear();
        }
        EXPECT_EQ(issued.size(), capacity * Table::kGenerations);
        EXPECT_EQ(table.LiveCount(), 0u);
        for (core::Handle h : issued)
            EXPECT_EQ(table.Get(h), nullptr) << h;
    }
}

TEST(HandleTable, FreedSlotsComeBackOldestFirst) {
    Table table(core::HandleKind::Brush);
    const core::Handle a = table.Add(1).value(), b = table.Add(2).value(), c = table.Add(3).value();
    // Freed in the order b, c, a, so the next three additions take those slots in that order. The
    // fourth finds no freed slot and opens index 3.
    for (core::Handle h : {b, c, a})
        table.Remove(h);
    std::vector<uint32_t> slots;
    for (int i = 0; i < 4; ++i)
        slots.push_back(SlotOf(table.Add(i).value()));
    EXPECT_EQ(slots, (std::vector<uint32_t>{SlotOf(b), SlotOf(c), SlotOf(a), 3}));
}

TEST(HandleTable, AFullTableRefusesAndDropsTheValueUntilAnObjectGoes) {
    core::HandleTable<std::shared_ptr<int>> table(core::HandleKind::Font, 3);
    auto value = std::make_shared<int>(7);
    std::vector<core::Handle> held;
    for (int i = 0; i < 3; ++i)
        held.push_back(table.Add(value).value());
    EXPECT_FALSE(table.Add(value).has_value());
    // Four owners: the local pointer and the three copies in the table.
    EXPECT_EQ(value.use_count(), 4); // the refused copy is not kept
    EXPECT_EQ(table.LiveCount(), 3u);

    table.Remove(held[1]);
    held[1] = table.Add(value).value();

    // A capacity below the live count keeps every object and refuses new ones.
    table.SetCapacity(2);
    // Two objects remain, which equals the new capacity, so Add still refuses. Removing one more
    // leaves room for one.
    table.Remove(held[0]);
    EXPECT_FALSE(table.Add(value).has_value());
    EXPECT_NE(table.Get(held[2]), nullptr);
    table.Remove(held[1]);
    EXPECT_TRUE(table.Add(value).has_value());
}

// Past 2^20 objects the slot index would run into the generation bits.
TEST(HandleTable, ADefaultTableHoldsAMillionObjectsAndNoMore) {
    core::HandleTable<char> table(core::HandleKind::Bitmap);
    core::Handle last = 0;
    for (uint32_t i = 0; i < Table::kMaxSlots; ++i)
        last = table.Add('x').value();
    EXPECT_FALSE(table.Add('y').has_value());
    // The last index has its 20 bits all set, and the kind still reads back correctly, so the
    // index has not spilled into the bits above.
    EXPECT_EQ(SlotOf(last), Table::kMaxSlots - 1);
    EXPECT_EQ(core::KindOf(last), core::HandleKind::Bitmap);
    EXPECT_EQ(table.LiveCount(), size_t(Table::kMaxSlots));
}

} // namespace
