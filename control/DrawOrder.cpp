#include "control/DrawOrder.h"

#include <algorithm>

namespace rgn {

void DrawOrder::AddOnTop() {
    // NOTE: inserting at the front of a plain vector made every add cost the whole map
    // (a map of 10 000 built by adds moved 200 MB); free room in front, doubled when it
    // runs out, makes an add cost the same at any size.
    if (m_top == 0) {
        const size_t count = m_slots.size();
        std::vector<int32_t> grown(std::max<size_t>(16, 2 * count));
        m_top = grown.size() - count;
        std::copy(m_slots.begin(), m_slots.end(), grown.begin() + ptrdiff_t(m_top));
        m_slots = std::move(grown);
    }
    const int32_t added = Count() + 1;
    m_slots[--m_top] = added;
    ++m_revision;
}

bool DrawOrder::Remove(int32_t elmIndex) {
    if (elmIndex < 1 || elmIndex > Count()) return false;
    const std::span<int32_t> entries = Entries();
    // The entries above it move one down into its place.
    const auto at = std::find(entries.begin(), entries.end(), elmIndex);
    std::move_backward(entries.begin(), at, at + 1);
    ++m_top;
    for (int32_t& entry : Entries())
        if (entry > elmIndex) --entry;
    ++m_revision;
    return true;
}

bool DrawOrder::BringToFront(int32_t elmIndex) {
    if (elmIndex < 1 || elmIndex > Count()) return false;
    const std::span<int32_t> entries = Entries();
    auto at = std::find(entries.begin(), entries.end(), elmIndex);
    std::rotate(entries.begin(), at, at + 1);
    ++m_revision;
    return true;
}

void DrawOrder::Reset(int32_t count) {
    m_slots.assign(size_t(std::max(count, 0)), 0);
    m_top = 0;
    for (int32_t position = 0; position < Count(); ++position)
        m_slots[size_t(position)] = count - position;
    ++m_revision;
}

int32_t IndexAfterDelete(int32_t index, int32_t deleted) {
    if (deleted < 1) return index;
    if (index == deleted) return 0;
    return index > deleted ? index - 1 : index;
}

} // namespace rgn
