#pragma once
// The key codes KeyDown and KeyUp report (the left and right modifier keys as one key,
// letters as their capitals).
#include <cstdint>

namespace host {

enum class KeyCode : int16_t {
    Shift = 16,
    Control = 17,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Delete = 46,
    C = 67,
    E = 69,
    S = 83,
    V = 86,
    Y = 89,
    Z = 90,
};

} // namespace host
