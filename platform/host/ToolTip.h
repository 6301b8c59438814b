#pragma once
// The tool tip of a control: a small note with its ToolTipText that shows below the
// pointer once the pointer has rested on the control for a moment, and goes when the
// pointer leaves the control or a button is pressed on it. One tip at a time for the
// whole program; its window and its timer exist only while a tip is pending or shown.
#include "platform/user/User.h"

namespace host {

class Control;

constexpr UINT kToolTipDelayMs = 500;
// How often a pending or shown tip checks that the pointer is still on its control.
constexpr UINT kToolTipPollMs = 100;

// The pointer moved over a control with a tool-tip text.
void TrackToolTip(const Control& control);
// A mouse button went down: the tip goes and stays away until the pointer leaves.
void DismissToolTip();
// The control goes away, or its text changed: its tip goes.
void ForgetToolTip(const Control& control);
// The window of the tip shown now, 0 when none is.
[[nodiscard]] HWND ShownToolTip();

} // namespace host
