#pragma once
// SDL key codes to the platform's virtual-key codes.
#include <cstdint>

namespace display {

constexpr int kVkPacket = 0xE7; // VK_PACKET: a key that stands for typed text only

// 0 for a key the platform has no code for.
[[nodiscard]] int VirtualKeyOf(int32_t sdlKey);

} // namespace display
