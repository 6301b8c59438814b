/*
 * Turns the text into a number and computes steps, commits and repeat ticks from their arguments
 * alone, keeping no state.
 */
#include "spin/SpinRules.h"

#include "platform/core/NumberText.h"
#include "platform/core/Rounding.h"

namespace spin {

double TextNumber(std::u16string_view text) {
    return core::LeadingDecimal(text);
}

int32_t WholeTextNumber(std::u16string_view text) {
    return core::RoundToInt32(TextNumber(text));
}

int32_t StepFrom(int32_t a, SpinButton direction, const SpinBounds& bounds) {
    // Sums of two 32-bit values are exact in 64 bits; only the result must fit 32.
    if (direction == SpinButton::Up) {
        const int64_t up = int64_t(a) + bounds.Step;
        return up > bounds.Max ? bounds.Max : core::RoundToInt32(double(up));
    }
    const int64_t down = int64_t(a) - bounds.Step;
    return down < bounds.Min ? bounds.Min : core::RoundToInt32(double(down));
}

std::optional<int32_t> CommittedNumber(std::u16string_view text, const SpinBounds& bounds) {
    const double value = TextNumber(text);
    const double a = core::RoundHalfEven(value);
    const double v = a > bounds.Max ? bounds.Max : a < bounds.Min ? bounds.Min : a;
    // One comparison refuses fractions and numbers out of range: 2.5 rounds to 2, and 150 is
    // clamped to a Max of 100, so both differ from v.
    if (value != v) return std::nullopt;
    return int32_t(v);
}

RepeatTick NextRepeat(uint8_t count) {
    // From 0, three ticks count up to 3; the fourth and later ones ask for the fast interval.
    if (count == kSlowRepeats) return {count, kFastRepeatInterval};
    return {uint8_t(count + 1), std::nullopt};
}

} // namespace spin
