#pragma once
// Pixels of the X server's screen, apart from the platform's headers (X11's macros
// clash with their names).
#include <cstdint>
#include <memory>
#include <vector>

namespace support {

// One connection to the display, for reading the screen again and again.
class ScreenReader {
public:
    ScreenReader();
    ~ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    // False without a display.
    [[nodiscard]] bool Connected() const;
    // Reads a screen area as 0x00RRGGBB pixels, rows top to bottom.
    bool Read(int x, int y, int width, int height, std::vector<uint32_t>& pixels);

private:
    struct Connection;
    std::unique_ptr<Connection> m_connection;
};

// Reads a screen area once; false without a display.
bool ReadScreen(int x, int y, int width, int height, std::vector<uint32_t>& pixels);

} // namespace support
