#include "platform/core/Rounding.h"

#include <cmath>
#include <limits>

#include "platform/core/RuntimeError.h"

namespace core {

namespace {

template <class Int> Int RoundInto(double value) {
    double r = RoundHalfEven(value);
    // NaN fails both comparisons and so overflows too.
    if (!(r >= double(std::numeric_limits<Int>::min()) && r <= double(std::numeric_limits<Int>::max())))
        Raise(kErrOverflow);
    return static_cast<Int>(r);
}

} // namespace

double RoundHalfEven(double value) {
    // The default floating-point environment rounds to nearest, ties to even;
    // nothing in this program changes it.
    return std::nearbyint(value);
}

uint8_t RoundToByte(double value) { return RoundInto<uint8_t>(value); }
int16_t RoundToInt16(double value) { return RoundInto<int16_t>(value); }
int32_t RoundToInt32(double value) { return RoundInto<int32_t>(value); }

int32_t IntDiv(int32_t a, int32_t b) {
    if (b == 0) Raise(kErrDivisionByZero);
    if (a == std::numeric_limits<int32_t>::min() && b == -1) Raise(kErrOverflow);
    return a / b; // C++ truncates toward zero
}

} // namespace core
