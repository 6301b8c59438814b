#pragma once
// Choosing where windows appear. Programs get SDL when a display is there (DISPLAY or
// WAYLAND_DISPLAY set and SDL starts) and the headless backend otherwise; tests and
// screenshot modes ask for headless before their first window.
#include "platform/display/HeadlessBackend.h"

#include <string>

namespace display {

// Installs a fresh headless backend with that screen, unless one is already in use
// (then it returns that one). Null once windows exist on another backend.
HeadlessBackend* UseHeadless(SIZE screen = {1024, 768});
// The headless backend in use, or null.
[[nodiscard]] HeadlessBackend* Headless();

// Writes a PNG of the headless screen, or of one window when `window` is given; false
// without a headless backend or when the file cannot be written.
bool WriteScreenshot(const std::string& utf8Path, HWND window = 0, std::string* error = nullptr);

} // namespace display
