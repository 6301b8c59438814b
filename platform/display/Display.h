#pragma once
// Choosing where windows appear. Programs get SDL when a display is there (DISPLAY or
// WAYLAND_DISPLAY set and SDL starts) and the headless backend otherwise; tests and
// screenshot modes ask for headless before their first window.
#include "platform/display/HeadlessBackend.h"

namespace display {

// Installs a fresh headless backend with that screen, unless one is already in use
// (then it returns that one). Null once windows exist on another backend.
HeadlessBackend* UseHeadless(SIZE screen = {1024, 768});
// The headless backend in use, or null.
[[nodiscard]] HeadlessBackend* Headless();

} // namespace display
