#pragma once
// The per-thread table that maps system timer ids back to running timers: 100 slots
// numbered from 1, each empty or holding a reference, and a high-water mark (the
// highest slot ever filled) that bounds every scan and never drops.
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace hook {

template <class TimerRef> class TimerSlots {
public:
    static constexpr int kSlotCount = 100;

    // Files the timer in the lowest empty slot and returns its number; 0 when all are full.
    int Put(uint32_t timerId, TimerRef timer) {
        for (int i = 0; i < kSlotCount; ++i) {
            if (m_slots[i]) continue;
            m_slots[i].emplace(Slot{timerId, std::move(timer)});
            if (i + 1 > m_highWater) m_highWater = static_cast<int16_t>(i + 1);
            return i + 1;
        }
        return 0;
    }

    // Empties the first slot that holds the id and hands its reference back.
    std::optional<TimerRef> Take(uint32_t timerId) {
        int number = SlotOf(timerId);
        if (!number) return std::nullopt;
        std::optional<TimerRef> timer(std::move(m_slots[number - 1]->timer));
        m_slots[number - 1].reset();
        return timer;
    }

    // A copy of the reference in the first slot that holds the id, so the caller may
    // keep the timer alive while its handler stops it.
    [[nodiscard]] std::optional<TimerRef> Lookup(uint32_t timerId) {
        int number = SlotOf(timerId);
        return number ? std::optional<TimerRef>(m_slots[number - 1]->timer) : std::nullopt;
    }

    // Empties every slot; the high-water mark stays.
    [[nodiscard]] std::vector<std::pair<uint32_t, TimerRef>> TakeAll() {
        std::vector<std::pair<uint32_t, TimerRef>> all;
        for (auto& slot : m_slots) {
            if (!slot) continue;
            all.emplace_back(slot->timerId, std::move(slot->timer));
            slot.reset();
        }
        return all;
    }

    [[nodiscard]] int16_t HighWater() const { return m_highWater; }
    [[nodiscard]] int FilledCount() const {
        int filled = 0;
        for (const auto& slot : m_slots)
            filled += slot.has_value();
        return filled;
    }
    // The number of the slot that holds the id, 0 if none.
    [[nodiscard]] int SlotOf(uint32_t timerId) const {
        for (int i = 0; i < m_highWater; ++i)
            if (m_slots[i] && m_slots[i]->timerId == timerId) return i + 1;
        return 0;
    }

private:
    struct Slot {
        uint32_t timerId;
        TimerRef timer;
    };

    std::array<std::optional<Slot>, kSlotCount> m_slots;
    int16_t m_highWater = 0;
};

} // namespace hook
