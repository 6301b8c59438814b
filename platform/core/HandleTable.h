#pragma once
// 32-bit handles made of a kind, a generation and an index, so that a stale,
// foreign or wrong-kind handle is refused instead of reaching freed memory.
//   bits 28..31 kind (never 0), bits 20..27 generation, bits 0..19 slot index.
//
// No handle is ever issued twice: a freed slot comes back with the next generation,
// and a slot that has used its last generation is retired for good. Free slots are
// reused oldest first, so generations advance evenly over every slot. A table therefore
// issues at most slots x generations handles in the life of the program: 2^20 x 256 =
// 268 435 456 per kind at full capacity. After that, and whenever it holds as many
// objects as its capacity, Add fails. Retired slots stay behind empty, so a table never
// takes more memory than its capacity of slots.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <utility>

namespace core {

// Every kind of handle the platform issues, so no two tables share a kind.
enum class HandleKind : uint32_t {
    Region = 1,
    Pen,
    Brush,
    Font,
    Bitmap,
    DC,
    Window,
    Menu,
    Cursor,
};

using Handle = uint32_t;

[[nodiscard]] constexpr HandleKind KindOf(Handle h) { return static_cast<HandleKind>(h >> 28); }

template <class T> class HandleTable {
public:
    static constexpr uint32_t kMaxSlots = uint32_t(1) << 20;
    static constexpr uint32_t kGenerations = 256;

    // capacity: the most objects the table holds at once, at most kMaxSlots; tests use
    // small tables to reach the limits quickly.
    explicit HandleTable(HandleKind kind, uint32_t capacity = kMaxSlots)
        : m_kind(static_cast<uint32_t>(kind)), m_capacity(Clamp(capacity)) {}

    // The new handle; nullopt when the table is full (value is then dropped).
    [[nodiscard]] std::optional<Handle> Add(T value) {
        if (m_live >= m_capacity) return std::nullopt;
        uint32_t index;
        if (!m_free.empty()) {
            index = m_free.front();
            m_free.pop_front();
        } else if (m_slots.size() < m_capacity) {
            index = static_cast<uint32_t>(m_slots.size());
            m_slots.emplace_back();
        } else {
            return std::nullopt; // every slot is live or retired
        }
        Slot& slot = m_slots[index];
        slot.value.emplace(std::move(value));
        ++m_live;
        return HandleOf(index);
    }

    // nullptr for 0, a stale handle, a handle of another kind or one never issued.
    [[nodiscard]] T* Get(Handle h) {
        Slot* slot = Find(h);
        return slot ? &*slot->value : nullptr;
    }
    [[nodiscard]] const T* Get(Handle h) const { return const_cast<HandleTable*>(this)->Get(h); }

    // Takes the object out; the handle and any copy of it become stale.
    std::optional<T> Remove(Handle h) {
        Slot* slot = Find(h);
        if (!slot) return std::nullopt;
        std::optional<T> out = std::move(slot->value);
        slot->value.reset();
        --m_live;
        if (slot->generation + 1 < kGenerations) {
            ++slot->generation;
            m_free.push_back(h & kIndexMask);
        }
        return out;
    }

    [[nodiscard]] size_t LiveCount() const { return m_live; }

    // Lowering the capacity below the live count keeps every object; Add fails until
    // enough of them are removed.
    void SetCapacity(uint32_t capacity) { m_capacity = Clamp(capacity); }
    [[nodiscard]] uint32_t Capacity() const { return m_capacity; }

    // Visits (handle, object) of every live entry, in slot order.
    template <class F> void ForEach(F&& visit) {
        for (uint32_t i = 0; i < m_slots.size(); ++i)
            if (m_slots[i].value) visit(HandleOf(i), *m_slots[i].value);
    }

private:
    static constexpr uint32_t kIndexMask = kMaxSlots - 1;
    struct Slot {
        std::optional<T> value;
        uint32_t generation = 0;
    };

    static uint32_t Clamp(uint32_t capacity) { return capacity < kMaxSlots ? capacity : kMaxSlots; }

    [[nodiscard]] Handle HandleOf(uint32_t index) const {
        return (m_kind << 28) | (m_slots[index].generation << 20) | index;
    }

    Slot* Find(Handle h) {
        if ((h >> 28) != m_kind) return nullptr;
        uint32_t index = h & kIndexMask;
        if (index >= m_slots.size()) return nullptr;
        Slot& slot = m_slots[index];
        if (!slot.value || slot.generation != ((h >> 20) & (kGenerations - 1))) return nullptr;
        return &slot;
    }

    uint32_t m_kind;
    uint32_t m_capacity;
    std::deque<Slot> m_slots;    // a deque, so objects keep their address while others are added
    std::deque<uint32_t> m_free; // oldest first
    size_t m_live = 0;
};

} // namespace core
