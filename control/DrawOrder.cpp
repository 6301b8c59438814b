#include "control/DrawOrder.h"

#include <algorithm>

namespace rgn {

void DrawOrder::AddOnTop() {
    m_order.insert(m_order.begin(), Count() + 1);
    ++m_revision;
}

bool DrawOrder::Remove(int32_t elmIndex) {
    if (elmIndex < 1 || elmIndex > Count()) return false;
    std::erase(m_order, elmIndex);
    for (int32_t& entry : m_order)
        if (entry > elmIndex) --entry;
    ++m_revision;
    return true;
}

bool DrawOrder::BringToFront(int32_t elmIndex) {
    if (elmIndex < 1 || elmIndex > Count()) return false;
    auto at = std::find(m_order.begin(), m_order.end(), elmIndex);
    std::rotate(m_order.begin(), at, at + 1);
    ++m_revision;
    return true;
}

void DrawOrder::Reset(int32_t count) {
    m_order.resize(std::max(count, 0));
    for (int32_t position = 0; position < Count(); ++position)
        m_order[position] = count - position;
    ++m_revision;
}

int32_t IndexAfterDelete(int32_t index, int32_t deleted) {
    if (deleted < 1) return index;
    if (index == deleted) return 0;
    return index > deleted ? index - 1 : index;
}

} // namespace rgn
