/*
 * Keeps two views of the same boxes: m_boxes, ordered by element, and the lists of element indices
 * in m_cells and m_large, which narrow a search to likely candidates. Paint, Remove and Reset
 * change both together, so the lists match the boxes. A stale record holds nothing, and Reset is
 * the way back to a valid one. Indices count from 1, so element i sits at m_boxes[i - 1].
 */
#include "render/PaintedBoxes.h"

#include <algorithm>

namespace rgn {

namespace {

// Floor division, for cells left of and above the origin.
int32_t CellOf(int32_t pixel, int32_t size) {
    // With size 128, pixel -1 gives -(128 / 128) = -1 and -129 gives -(257 - 1) / 128 = -2, where
    // plain division would put both one cell too high. Widening first keeps the negation of the
    // lowest int32_t from overflowing.
    return pixel >= 0 ? pixel / size : -((-int64_t(pixel) + size - 1) / size);
}

void EraseOne(std::vector<int32_t>& list, int32_t index) {
    if (const auto at = std::find(list.begin(), list.end(), index); at != list.end()) list.erase(at);
}

} // namespace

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

PaintedBoxes::CellSpan PaintedBoxes::CellsOf(const RECT& box) {
    // Right and Bottom lie outside the box, so 1 is taken off: a box from 0 to 128 stays in cell
    // 0.
    return {CellOf(box.Left, kCellSize), CellOf(box.Top, kCellSize), CellOf(box.Right - 1, kCellSize),
            CellOf(box.Bottom - 1, kCellSize)};
}

void PaintedBoxes::Enter(int32_t index, const RECT& box) {
    // An empty box keeps its place in m_boxes but enters no list, so the indices stay aligned.
    if (IsEmptyBox(box)) return;
    const CellSpan cells = CellsOf(box);
    if (cells.Count() > kMaxCells) {
        m_large.push_back(index);
        return;
    }
    for (int32_t y = cells.top; y <= cells.bottom; ++y)
        for (int32_t x = cells.left; x <= cells.right; ++x)
            m_cells[Key(x, y)].push_back(index);
}

// Needs the same box that Enter was given: the cells and the choice of m_large are worked out
// again from it.
void PaintedBoxes::Leave(int32_t index, const RECT& box) {
    if (IsEmptyBox(box)) return;
    const CellSpan cells = CellsOf(box);
    if (cells.Count() > kMaxCells) {
        EraseOne(m_large, index);
        return;
    }
    for (int32_t y = cells.top; y <= cells.bottom; ++y)
        for (int32_t x = cells.left; x <= cells.right; ++x)
            if (const auto cell = m_cells.find(Key(x, y)); cell != m_cells.end())
                EraseOne(cell->second, index);
}

void PaintedBoxes::MakeStale() {
    m_valid = false;
    m_boxes.clear();
    m_cells.clear();
    m_large.clear();
}

void PaintedBoxes::Reset(std::vector<RECT> boxes) {
    MakeStale();
    m_boxes = std::move(boxes);
    for (size_t i = 0; i < m_boxes.size(); ++i)
        Enter(int32_t(i + 1), m_boxes[i]);
    m_valid = true;
}

void PaintedBoxes::Paint(int32_t index, const RECT& box) {
    // A stale record stays stale here, and an index that would leave a gap makes it so.
    if (!m_valid || index < 1 || index > int32_t(m_boxes.size()) + 1) {
        MakeStale();
        return;
    }
    if (index == int32_t(m_boxes.size()) + 1) {
        m_boxes.push_back(box);
    } else {
        // The old box is what leads to the index's cells, so this comes before the overwrite.
        Leave(index, m_boxes[size_t(index - 1)]);
        m_boxes[size_t(index - 1)] = box;
    }
    Enter(index, box);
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
    Leave(index, *box);
    m_boxes.erase(m_boxes.begin() + (index - 1));
    // The indices after it follow their elements down.
    const auto moveDown = [index](std::vector<int32_t>& list) {
        // With element 3 removed, 4 and 5 become 3 and 4, matching the shift in m_boxes.
        for (int32_t& entry : list)
            if (entry > index) --entry;
    };
    for (auto& [key, cell] : m_cells)
        moveDown(cell);
    moveDown(m_large);
    return box;
}

std::vector<int32_t> PaintedBoxes::Meeting(const RECT& area) const {
    std::vector<int32_t> found;
    if (IsEmptyBox(area)) return found;
    const CellSpan cells = CellsOf(area);
    const auto keep = [&](int32_t index) {
        // Sharing a cell is not yet meeting: the boxes themselves decide.
        if (BoxesMeet(m_boxes[size_t(index - 1)], area)) found.push_back(index);
    };
    if (cells.Count() > int64_t(m_cells.size())) {
        // An area over more cells than are in use: every box is looked at once.
        for (size_t i = 0; i < m_boxes.size(); ++i)
            if (BoxesMeet(m_boxes[i], area)) found.push_back(int32_t(i + 1));
        // Already in index order and without repeats, so no sort is needed.
        return found;
    }
    for (int32_t y = cells.top; y <= cells.bottom; ++y)
        for (int32_t x = cells.left; x <= cells.right; ++x)
            if (const auto cell = m_cells.find(Key(x, y)); cell != m_cells.end())
                for (const int32_t index : cell->second)
                    keep(index);
    for (const int32_t index : m_large)
        keep(index);
    // A box over several cells was found in each.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

} // namespace rgn
