#pragma once
// The host runtime's collection object: members in order at positions 1 .. Count, each
// optionally filed under a key. Keys are compared without regard to case and a text
// index is always a key, even "2". A missing key is error 5, a position outside
// 1 .. Count error 9, a key already in use error 457; Remove closes the gap.
#include "platform/ole/Variant.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace ole {

class Collection {
public:
    // before and after, when given, name an existing member by position or key (not both).
    void Add(Variant item, std::optional<std::u16string> key = std::nullopt,
             const Variant& before = Variant::Missing(), const Variant& after = Variant::Missing());
    [[nodiscard]] const Variant& Item(const Variant& index) const;
    void Remove(const Variant& index);
    // Removes, in one pass, every member for which remove(member) is true, keeping the
    // order of the rest; their keys become free.
    void RemoveIf(const std::function<bool(const Variant&)>& remove);
    // The key of the member at a position from 1, case-folded, as lookups compare it;
    // nullopt for a member without one (error 9 for no such position).
    [[nodiscard]] std::optional<std::u16string> KeyAt(int32_t position) const;
    [[nodiscard]] int32_t Count() const noexcept { return int32_t(m_slots.size()); }
    // The members in position order.
    [[nodiscard]] std::vector<Variant> Items() const;
    // Visits the members in position order, without copying them, while visit returns true.
    void ForEach(const std::function<bool(const Variant&)>& visit) const;

private:
    struct Slot {
        Variant value;
        std::optional<std::u16string> foldedKey;
    };

    [[nodiscard]] size_t PositionOf(const Variant& index) const; // zero-based
    [[nodiscard]] Slot& SlotOf(const Variant& index) const;

    std::vector<std::unique_ptr<Slot>> m_slots;
    std::unordered_map<std::u16string, Slot*> m_keys;
};

} // namespace ole
