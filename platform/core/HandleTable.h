#pragma once
// 32-bit handles made of a kind, a generation and an index, so that a stale,
// foreign or wrong-kind handle is refused instead of reaching freed memory.
//   bits 28..31 kind (never 0), bits 20..27 generation, bits 0..19 slot index.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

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
    explicit HandleTable(HandleKind kind) : m_kind(static_cast<uint32_t>(kind)) {}

    [[nodiscard]] Handle Add(T value) {
        uint32_t index;
        if (!m_free.empty()) {
            index = m_free.back();
            m_free.pop_back();
        } else {
            index = static_cast<uint32_t>(m_slots.size());
            assert(index < kIndexMask);
            m_slots.emplace_back();
        }
        Slot& slot = m_slots[index];
        slot.value.emplace(std::move(value));
        ++m_live;
        return (m_kind << 28) | (uint32_t(slot.generation) << 20) | index;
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
        slot->generation = uint8_t(slot->generation + 1);
        m_free.push_back(h & kIndexMask);
        --m_live;
        return out;
    }

    [[nodiscard]] size_t LiveCount() const { return m_live; }

    // Visits (handle, object) of every live entry, in slot order.
    template <class F> void ForEach(F&& visit) {
        for (uint32_t i = 0; i < m_slots.size(); ++i)
            if (m_slots[i].value)
                visit((m_kind << 28) | (uint32_t(m_slots[i].generation) << 20) | i, *m_slots[i].value);
    }

private:
    static constexpr uint32_t kIndexMask = 0xFFFFF;
    struct Slot {
        std::optional<T> value;
        uint8_t generation = 1;
    };

    Slot* Find(Handle h) {
        if ((h >> 28) != m_kind) return nullptr;
        uint32_t index = h & kIndexMask;
        if (index >= m_slots.size()) return nullptr;
        Slot& slot = m_slots[index];
        if (!slot.value || slot.generation != ((h >> 20) & 0xFF)) return nullptr;
        return &slot;
    }

    uint32_t m_kind;
    std::deque<Slot> m_slots; // a deque, so objects keep their address while others are added
    std::vector<uint32_t> m_free;
    size_t m_live = 0;
};

} // namespace core
