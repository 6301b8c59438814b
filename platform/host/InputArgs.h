#pragma once
// How window messages become the host's event arguments: Button (1 left, 2 right,
// 4 middle), Shift (1 Shift, 2 Ctrl, 4 Alt) and positions in scale units.
#include "platform/user/User.h"

#include <cstdint>

namespace host {

constexpr int16_t kButtonLeft = 1;
constexpr int16_t kButtonRight = 2;
constexpr int16_t kButtonMiddle = 4;
constexpr int16_t kShiftMask = 1;
constexpr int16_t kCtrlMask = 2;
constexpr int16_t kAltMask = 4;

// The buttons held during a move (from MK_ flags), or the one button of a press or release.
[[nodiscard]] int16_t ButtonsOf(UINT msg, WPARAM wParam);
// The Shift state now: from GetKeyState, so key and mouse events agree.
[[nodiscard]] int16_t ShiftState();
[[nodiscard]] bool IsMouseMessage(UINT msg);
[[nodiscard]] bool IsButtonDown(UINT msg);
[[nodiscard]] bool IsButtonUp(UINT msg);
// The key code events report: the left and right Shift, Ctrl and Alt keys as the one key.
[[nodiscard]] int16_t KeyCodeOf(WPARAM vk);
// Tab (with or without Shift, without Ctrl or Alt) moves the focus: true for its key
// down and for the character it types, which no control takes.
[[nodiscard]] bool IsFocusKey(UINT msg, WPARAM wParam, int16_t shift);

} // namespace host
