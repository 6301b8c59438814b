#pragma once
// Where each element was last painted on the picture layer: the bounding box of its
// region at that time, by element index. It is in step only while every element on the
// layer was painted through it; anything else that changes the layer or the regions
// wholesale makes it stale, and the next edit then repaints the layer whole.
#include "platform/core/Geometry.h"

#include <cstdint>
#include <optional>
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
    bool m_valid = false;
    std::vector<RECT> m_boxes;
};

// Both rectangles with their left/top inside and right/bottom outside; an empty one is
// ignored.
[[nodiscard]] RECT UnionBox(const RECT& a, const RECT& b);
[[nodiscard]] bool BoxesMeet(const RECT& a, const RECT& b);
[[nodiscard]] bool IsEmptyBox(const RECT& box);

} // namespace rgn
