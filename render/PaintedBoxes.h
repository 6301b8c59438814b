#pragma once
// Where each element was last painted on the picture layer: the bounding box of its
// region at that time, by element index, with a grid of square cells over the boxes so
// that the elements meeting an area are found without walking the map. It is in step
// only while every element on the layer was painted through it; anything else that
// changes the layer or the regions wholesale makes it stale, and the next edit then
// repaints the layer whole.
#include "platform/core/Geometry.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace rgn {

class PaintedBoxes {
public:
    // True when the layer shows exactly `count` elements, each within its recorded box.
    [[nodiscard]] bool InStep(int32_t count) const { return m_valid && int32_t(m_boxes.size()) == count; }
    void MakeStale();
    // After the layer was painted whole: element i (1-based) at boxes[i - 1].
    void Reset(std::vector<RECT> boxes);

    // Records element `index` painted within box; index Count() + 1 adds one.
    void Paint(int32_t index, const RECT& box);
    // The box element `index` was painted within, or nullopt when the record is stale or
    // holds no such element.
    [[nodiscard]] std::optional<RECT> Box(int32_t index) const;
    // Element `index` was deleted: its record goes and the ones after it move down. The
    // box it was painted within, or nullopt when the record was stale.
    std::optional<RECT> Remove(int32_t index);

    // The elements whose boxes meet area, in index order.
    [[nodiscard]] std::vector<int32_t> Meeting(const RECT& area) const;

private:
    // Cells of kCellSize pixels; a box over more than kMaxCells of them is kept aside and
    // looked at for every area, so a huge element costs one entry, not thousands.
    static constexpr int32_t kCellSize = 128;
    static constexpr int64_t kMaxCells = 64;

    struct CellSpan {
        int32_t left, top, right, bottom; // inclusive
        [[nodiscard]] int64_t Count() const { return int64_t(right - left + 1) * (bottom - top + 1); }
    };
    [[nodiscard]] static CellSpan CellsOf(const RECT& box);
    [[nodiscard]] static int64_t Key(int32_t x, int32_t y) { return (int64_t(x) << 32) ^ uint32_t(y); }
    void Enter(int32_t index, const RECT& box);
    void Leave(int32_t index, const RECT& box);

    bool m_valid = false;
    std::vector<RECT> m_boxes;
    std::unordered_map<int64_t, std::vector<int32_t>> m_cells;
    std::vector<int32_t> m_large;
};

// Rectangles with their left/top inside and right/bottom outside; an empty one is
// ignored by the union and meets nothing.
[[nodiscard]] RECT UnionBox(const RECT& a, const RECT& b);
[[nodiscard]] bool BoxesMeet(const RECT& a, const RECT& b);
[[nodiscard]] bool IsEmptyBox(const RECT& box);

} // namespace rgn
