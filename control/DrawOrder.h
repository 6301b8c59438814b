#pragma once
// The stacking order: element indices from the top (position 1) to the bottom, always
// each of 1 ... Count() exactly once. Hit testing walks it from the top.
#include <cstdint>
#include <span>
#include <vector>

namespace rgn {

class DrawOrder {
public:
    [[nodiscard]] int32_t Count() const { return static_cast<int32_t>(m_slots.size() - m_top); }
    [[nodiscard]] std::span<const int32_t> TopToBottom() const { return std::span(m_slots).subspan(m_top); }
    // Moves on with every change, so what is derived from the order can tell it is stale.
    [[nodiscard]] uint64_t Revision() const { return m_revision; }

    // A new element, index Count() + 1, goes on top.
    void AddOnTop();
    // Element elmIndex was deleted: its entry goes and every higher index moves down
    // one. False, with nothing changed, for an index outside 1 ... Count().
    bool Remove(int32_t elmIndex);
    // Moves elmIndex to the top; the entries above it move one down, those below it stay.
    // False for an index outside 1 ... Count().
    bool BringToFront(int32_t elmIndex);
    // After a whole map is read: the last element on top, element 1 at the bottom.
    void Reset(int32_t count);
    // An order taken earlier from TopToBottom, as it was.
    void Restore(std::vector<int32_t> topToBottom) {
        m_slots = std::move(topToBottom);
        m_top = 0;
        ++m_revision;
    }

private:
    [[nodiscard]] std::span<int32_t> Entries() { return std::span(m_slots).subspan(m_top); }

    // The entries are m_slots[m_top ...]; the free slots before them let a new top
    // element in without moving the others.
    std::vector<int32_t> m_slots;
    size_t m_top = 0;
    uint64_t m_revision = 0;
};

// An element index (selected, hovered, copied) after element `deleted` was removed: the
// deleted one becomes 0 (none), higher ones move down with their element.
[[nodiscard]] int32_t IndexAfterDelete(int32_t index, int32_t deleted);

} // namespace rgn
