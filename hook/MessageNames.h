#pragma once
// Diagnostic text for a window message number; nothing in the library depends on it.
#include <cstdint>
#include <string>

namespace hook {

// "WM_CREATE " for a known number (the name and one blank), empty for WM_NCHITTEST,
// otherwise "стойност " + the number in upper-case hexadecimal + " - " + the number
// in decimal.
[[nodiscard]] std::u16string MessageName(int32_t msg);

} // namespace hook
