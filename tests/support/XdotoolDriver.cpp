#include "tests/support/XdotoolDriver.h"

#include "platform/user/User.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace support {

namespace {

using Clock = std::chrono::steady_clock;
// Input xdotool sent is in the program's connection when xdotool returns; this long a
// quiet loop means all of it was handled.
constexpr auto kQuiet = std::chrono::milliseconds(300);
constexpr auto kLongest = std::chrono::seconds(10);

// Handles what is pending and counts it, timer ticks left out: a running timer is no input.
int PumpInput() {
    int count = 0;
    MSG msg;
    while (PeekMessageA(&msg, 0, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(int(msg.wParam));
            break;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
        if (msg.message != WM_TIMER) ++count;
    }
    return count;
}

// X numbers the buttons left, middle, right.
std::string ButtonNumber(user::MouseButton button) {
    return button == user::MouseButton::Left ? "1" : button == user::MouseButton::Middle ? "2" : "3";
}

std::string Coordinates(POINT p) {
    return std::to_string(p.x) + " " + std::to_string(p.y);
}

} // namespace

XdotoolDriver::XdotoolDriver(POINT home) {
    Settle(); // the window is shown before anything is sent to it
    MoveTo(home);
    Settle();
}

void XdotoolDriver::Run(const std::string& arguments) {
    std::string command = "xdotool " + arguments;
    if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
}

void XdotoolDriver::MoveTo(POINT screen) {
    // A synchronous move to where the pointer is already waits long for a move that never
    // comes; the program has seen the pointer there when it took in every move since.
    POINT now{};
    if (m_target && *m_target == screen && GetCursorPos(&now) && now == screen) return;
    Run("mousemove --sync " + Coordinates(screen));
    m_target = screen;
}

void XdotoolDriver::Press(user::MouseButton button) {
    Run("mousedown " + ButtonNumber(button));
}

void XdotoolDriver::Release(user::MouseButton button) {
    Run("mouseup " + ButtonNumber(button));
}

void XdotoolDriver::Key(const std::string& keys) {
    // xdotool's own chords let go of the modifiers first; a hand lets go of them last.
    const std::vector<std::string> chord = SplitChord(keys);
    std::string down, up;
    for (const std::string& key : chord)
        down += " keydown " + key;
    for (auto it = chord.rbegin(); it != chord.rend(); ++it)
        up += " keyup " + *it;
    Run(down.substr(1) + up);
    Settle();
}

void XdotoolDriver::Type(const std::string& text) {
    Run("type --delay 20 " + text);
    Settle();
}

void XdotoolDriver::Wheel(int notches, const std::string& held) {
    // Buttons 4 and 5 are the wheel turned away from the user and towards them.
    std::string down, up;
    if (!held.empty()) {
        const std::vector<std::string> chord = SplitChord(held);
        for (const std::string& key : chord)
            down += "keydown " + key + " ";
        for (auto it = chord.rbegin(); it != chord.rend(); ++it)
            up += " keyup " + *it;
    }
    Run(down + "click --repeat " + std::to_string(std::abs(notches)) + (notches > 0 ? " 4" : " 5") + up);
    Settle();
}

void XdotoolDriver::Settle() {
    const Clock::time_point start = Clock::now();
    Clock::time_point lastInput = start;
    while (Clock::now() - start < kLongest && Clock::now() - lastInput < kQuiet) {
        if (PumpInput() > 0) lastInput = Clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

} // namespace support
