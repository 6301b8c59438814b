#pragma once
// The one place where floating values become integers: nearest, halves to even;
// out of range is run-time error 6.
#include <cstdint>

namespace core {

[[nodiscard]] double RoundHalfEven(double value);
[[nodiscard]] uint8_t RoundToByte(double value);
[[nodiscard]] int16_t RoundToInt16(double value);
[[nodiscard]] int32_t RoundToInt32(double value);

// Integer division as the runtime does it: truncates toward zero; a zero divisor is error 11.
[[nodiscard]] int32_t IntDiv(int32_t a, int32_t b);

} // namespace core
