#pragma once
// What a user does to a program, in the same words for every way of doing it: injected
// into the headless screen, or sent to a real display by xdotool. Keys are named as
// xdotool names them ("Tab", "shift+Tab", "Return", "space"); typed text is lower-case
// letters and digits, which need no Shift.
#include "platform/user/DisplayBackend.h"
#include "platform/user/User.h"

#include <algorithm>
#include <string>
#include <vector>

namespace support {

// "shift+Tab" as {"shift", "Tab"}: held down in this order, let go in the other.
inline std::vector<std::string> SplitChord(const std::string& keys) {
    std::vector<std::string> chord;
    for (size_t start = 0; start <= keys.size();) {
        size_t plus = std::min(keys.find('+', start), keys.size());
        chord.push_back(keys.substr(start, plus - start));
        start = plus + 1;
    }
    return chord;
}

class InputDriver {
public:
    virtual ~InputDriver() = default;
    virtual void MoveTo(POINT screen) = 0;
    virtual void Press(user::MouseButton button = user::MouseButton::Left) = 0;
    virtual void Release(user::MouseButton button = user::MouseButton::Left) = 0;
    virtual void Key(const std::string& keys) = 0;
    virtual void Type(const std::string& text) = 0;
    // Turns the wheel at the pointer by notches (positive away from the user) while the
    // keys of `held` ("ctrl", "shift+ctrl") are down.
    virtual void Wheel(int notches, const std::string& held = "") = 0;
    // Lets the program take in everything done so far.
    virtual void Settle() = 0;

    void Click(POINT screen, user::MouseButton button = user::MouseButton::Left) {
        MoveTo(screen);
        Press(button);
        Release(button);
        Settle();
    }
    void Drag(POINT from, POINT to) { DragThrough({from, to}); }
    // Presses at the first point, moves to each of the others in turn and releases at
    // the last, letting the program take in every step.
    void DragThrough(const std::vector<POINT>& path) {
        MoveTo(path.front());
        Press();
        Settle();
        for (auto at = path.begin() + 1; at != path.end(); ++at) {
            MoveTo(*at);
            Settle();
        }
        Release();
        Settle();
    }
};

// The way of a drag for controls that start the gesture with the first move while the
// button is down: a step of one pixel, then on to `to`.
inline std::vector<POINT> StartedByAStep(POINT from, POINT to) {
    return {from, {from.x + 1, from.y + 1}, to};
}

} // namespace support
