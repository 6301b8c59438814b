#pragma once
// The sixteen mix modes (SetROP2), bitwise on the 24-bit pixel value.
#include <cstdint>

namespace gdi {

[[nodiscard]] bool IsRop2(int mode);

// The new destination pixel for pen (or brush) pixel `pen` over `dst`; the top byte is 0.
[[nodiscard]] uint32_t ApplyRop2(int mode, uint32_t pen, uint32_t dst);

} // namespace gdi
