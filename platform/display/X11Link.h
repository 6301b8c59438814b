#pragma once
// What SDL leaves to the program on X11: its connection is watched here. X errors are
// reported and the program goes on; a lost connection ends the program with one line.
// The program waits for the connection itself, because SDL's own wait sends a wake-up
// event to its newest window, which may be a popup that closes before the server reads
// the request (a BadWindow error then).
#include <memory>

struct SDL_Window;

namespace display {

class X11Link {
public:
    // Null when the window is not on X11.
    [[nodiscard]] static std::unique_ptr<X11Link> Of(SDL_Window* window);

    // Blocks until the connection has events or timeoutMs passed (-1: no limit).
    void Wait(int timeoutMs);

private:
    explicit X11Link(void* display) : m_display(display) {}

    void* m_display; // the connection's Display
};

} // namespace display
