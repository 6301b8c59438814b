#pragma once
// What one step of hover tracking does, decided from the element under the pointer, the
// element hovered so far and the selected one. The steps run in the order of the fields:
// the old frame goes, Leave, ActiveChange, the new hover element and its frame, the
// Tools window's status line, and MouseMove last.
#include <cstdint>

namespace rgn {

struct HoverStep {
    bool changed = false;      // Leave(hover) is raised and the hover element becomes `hit`
    int32_t unframe = 0;       // the element whose hover frame is removed; 0 none
    bool activeChange = false; // ActiveChange(hover, hit), after Leave
    int32_t frame = 0;         // the element that gets a hover frame; 0 none
    bool mouseMove = false;    // MouseMove with `hit`
    friend bool operator==(const HoverStep&, const HoverStep&) = default;
};

// `hit` is the element under the pointer, 0 over empty space. The selected element never
// gets a hover frame, so it has none to remove either.
[[nodiscard]] HoverStep PlanHover(int32_t hit, int32_t hover, int32_t selected);

} // namespace rgn
