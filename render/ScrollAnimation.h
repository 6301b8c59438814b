#pragma once
// EnsureVisible's animation: pass after pass, each bar with a distance left moves by one
// AnimationStep towards its target, and the caller draws between passes.
#include "render/Viewport.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace rgn {

// One pass: set each bar that has a position (0 horizontal, 1 vertical; nullopt leaves the
// bar alone), read back where each set bar ended up, then draw. Returns the read positions.
using ScrollPass =
    std::function<std::array<int32_t, 2>(const std::array<std::optional<int32_t>, 2>& positions)>;

// Runs passes until both distances are 0 and returns how many ran. It also stops when a
// pass moved neither bar: the bars refuse the positions, and the same pass would repeat
// for ever.
int32_t AnimateScroll(AxisScroll horizontal, AxisScroll vertical, const ScrollPass& pass);

} // namespace rgn
