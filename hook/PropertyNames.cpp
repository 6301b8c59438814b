/*
 * Builds property names from the numbers alone, so registration and dispatch reach the same
 * entries; the # keeps window 1, message 23 apart from window 12, message 3.
 */
#include "hook/PropertyNames.h"

namespace hook {

std::string OldProcName(int32_t hwnd) {
    return std::to_string(hwnd);
}

std::string RegistrationCountName(int32_t hwnd) {
    return "C" + std::to_string(hwnd);
}

std::string MessageCountName(int32_t hwnd, int32_t msg) {
    return std::to_string(hwnd) + "#" + std::to_string(msg) + "C";
}

std::string ClientName(int32_t hwnd, int32_t msg, int32_t position) {
    return std::to_string(hwnd) + "#" + std::to_string(msg) + "#" + std::to_string(position);
}

} // namespace hook
