#pragma once
// The user's input injected into the headless screen; Settle pumps the loop until the
// input and everything it caused is handled.
#include "platform/display/HeadlessBackend.h"
#include "tests/support/InputDriver.h"

namespace support {

class HeadlessDriver final : public InputDriver {
public:
    explicit HeadlessDriver(display::HeadlessBackend& screen) : m_screen(screen) {}

    void MoveTo(POINT screen) override { m_screen.MoveMouse(screen.x, screen.y); }
    void Press(user::MouseButton button = user::MouseButton::Left) override { m_screen.Press(button); }
    void Release(user::MouseButton button = user::MouseButton::Left) override { m_screen.Release(button); }
    void Key(const std::string& keys) override;
    void Type(const std::string& text) override;
    void Wheel(int notches, const std::string& held = "") override;
    void Settle() override;

private:
    display::HeadlessBackend& m_screen;
};

} // namespace support
