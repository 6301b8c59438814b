#pragma once
// Pixels of the X server's screen, apart from the platform's headers (X11's macros
// clash with their names).
#include <cstdint>
#include <vector>

namespace support {

// Reads a screen area as 0x00RRGGBB pixels, rows top to bottom; false without a display.
bool ReadScreen(int x, int y, int width, int height, std::vector<uint32_t>& pixels);

} // namespace support
