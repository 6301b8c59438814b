#pragma once
// The icon real windows show on the desktop: a mountain lake between two green slopes.
#include <array>
#include <cstdint>

namespace display {

constexpr int kAppIconSize = 16;

// kAppIconSize x kAppIconSize pixels, 0xAARRGGBB, rows top to bottom; the corners are clear.
[[nodiscard]] std::array<uint32_t, kAppIconSize * kAppIconSize> AppIconPixels();

} // namespace display
