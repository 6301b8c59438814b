#pragma once
// The MousePointer values the editing gestures show.
#include <cstdint>

namespace rgn {

constexpr int16_t kPointerArrow = 0;    // over nothing a gesture can take
constexpr int16_t kPointerMove = 5;     // four-way arrow: a point grip
constexpr int16_t kPointerSizeNESW = 6; // north-east to south-west
constexpr int16_t kPointerSizeNS = 7;   // north to south; a horizontal guide line
constexpr int16_t kPointerSizeNWSE = 8; // north-west to south-east
constexpr int16_t kPointerSizeWE = 9;   // west to east; a vertical guide line
constexpr int16_t kPointerRemove = 10;  // upward arrow: the point under it goes

} // namespace rgn
