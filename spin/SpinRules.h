#pragma once
// The spin control's rules, with no platform calls: the number its text holds, a step up
// or down within the bounds, what a commit stores, and the pace of the auto-repeat.
#include <cstdint>
#include <optional>
#include <string_view>

namespace spin {

// The buttons by their index in the image arrays; None: no button pressed or hovered.
enum class SpinButton : int16_t { None = -1, Up = 0, Down = 1 };

struct SpinBounds {
    int32_t Max = 0;
    int32_t Min = 0;
    int32_t Step = 0;
};

// The text's numeric value: its longest leading decimal number after leading blanks, 0
// when there is none (no &H or &O prefixes).
[[nodiscard]] double TextNumber(std::u16string_view text);
// TextNumber rounded to the nearest whole number, halves to even; error 6 beyond 32 bits.
[[nodiscard]] int32_t WholeTextNumber(std::u16string_view text);

// Where a step from a leads: up, Max once a + Step passes Max; down, Min once a - Step
// falls below Min. a itself is not clamped first, so from above Max a step down gives
// a - Step. Error 6 when the result lies beyond 32 bits; a result clamped back into range
// is no error, however far a + Step went.
[[nodiscard]] int32_t StepFrom(int32_t a, SpinButton direction, const SpinBounds& bounds);

// What a commit stores for the text: its number when it is a whole number within
// Min..Max (Max checked first), nothing for any other text, one beyond 32 bits included.
[[nodiscard]] std::optional<int32_t> CommittedNumber(std::u16string_view text, const SpinBounds& bounds);

// The timer's intervals, ms: the hover watch, the first repeat, the fast repeats.
inline constexpr int32_t kHoverInterval = 100;
inline constexpr int32_t kRepeatDelay = 300;
inline constexpr int32_t kFastRepeatInterval = 100;
// Repeat ticks counted at the first interval before the fast one starts.
inline constexpr uint8_t kSlowRepeats = 3;

struct RepeatTick {
    uint8_t count = 0;               // the acceleration count after the tick
    std::optional<int32_t> interval; // the interval the tick sets, if any
};
// One auto-repeat tick from an acceleration count: below kSlowRepeats it counts up; at
// kSlowRepeats it sets the fast interval (which restarts the timer only the first time).
[[nodiscard]] RepeatTick NextRepeat(uint8_t count);

} // namespace spin
