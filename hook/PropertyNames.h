#pragma once
// Names of the window properties that hold a hooked window's state. Every number is
// written as signed decimal digits without padding, so the names match what other
// code on the same window may read: for window 1234 and message 15 they are
// "1234", "C1234", "1234#15C" and "1234#15#1", "1234#15#2", ...
#include <cstdint>
#include <string>

namespace hook {

// The window's previous procedure.
[[nodiscard]] std::string OldProcName(int32_t hwnd);
// The number of (client, message) registrations on the window.
[[nodiscard]] std::string RegistrationCountName(int32_t hwnd);
// The number of clients of one message.
[[nodiscard]] std::string MessageCountName(int32_t hwnd, int32_t msg);
// The client at a 1-based position of one message's list.
[[nodiscard]] std::string ClientName(int32_t hwnd, int32_t msg, int32_t position);

} // namespace hook
