#pragma once
// The user's input sent to the real display by xdotool; Settle lets the program's loop
// run until no input has come for a while.
#include "tests/support/InputDriver.h"

#include <optional>

namespace support {

class XdotoolDriver final : public InputDriver {
public:
    // Puts the pointer at `home` (a point of the program's window) and gives that
    // window the keyboard, which under a bare X server follows the pointer.
    explicit XdotoolDriver(POINT home);

    void MoveTo(POINT screen) override;
    void Press(user::MouseButton button = user::MouseButton::Left) override;
    void Release(user::MouseButton button = user::MouseButton::Left) override;
    void Key(const std::string& keys) override;
    void Type(const std::string& text) override;
    void Wheel(int notches, const std::string& held = "") override;
    void Settle() override;

private:
    static void Run(const std::string& arguments);

    std::optional<POINT> m_target; // where the last move went
};

} // namespace support
