#include "render/PaintedBoxes.h"

#include <algorithm>

namespace rgn {

bool IsEmptyBox(const RECT& box) {
    return box.Right <= box.Left || box.Bottom <= box.Top;
}

RECT UnionBox(const RECT& a, const RECT& b) {
    if (IsEmptyBox(a)) return b;
    if (IsEmptyBox(b)) return a;
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
}

bool BoxesMeet(const RECT& a, const RECT& b) {
    return !IsEmptyBox(a) && !IsEmptyBox(b) && a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom &&
           b.Top < a.Bottom;
}

void PaintedBoxes::MakeStale() {
    m_valid = false;
    m_boxes.clear();
}

void PaintedBoxes::Reset(std::vector<RECT> boxes) {
    m_boxes = std::move(boxes);
    m_valid = true;
}

void PaintedBoxes::Paint(int32_t index, const RECT& box) {
    if (!m_valid || index < 1 || index > int32_t(m_boxes.size()) + 1) {
        MakeStale();
        return;
    }
    if (index == int32_t(m_boxes.size()) + 1)
        m_boxes.push_back(box);
    else
        m_boxes[size_t(index - 1)] = box;
}

std::optional<RECT> PaintedBoxes::Box(int32_t index) const {
    if (!m_valid || index < 1 || index > int32_t(m_boxes.size())) return std::nullopt;
    return m_boxes[size_t(index - 1)];
}

std::optional<RECT> PaintedBoxes::Remove(int32_t index) {
    const std::optional<RECT> box = Box(index);
    if (!box) {
        MakeStale();
        return std::nullopt;
    }
    m_boxes.erase(m_boxes.begin() + (index - 1));
    return box;
}

std::vector<int32_t> PaintedBoxes::Meeting(const RECT& area) const {
    std::vector<int32_t> found;
    for (size_t i = 0; i < m_boxes.size(); ++i)
        if (BoxesMeet(m_boxes[i], area)) found.push_back(int32_t(i + 1));
    return found;
}

} // namespace rgn
