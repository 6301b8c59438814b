// The spin control's rules: the number a text holds, steps at and past the bounds, what
// a commit stores, and the pace of the auto-repeat.
#include "spin/SpinRules.h"

#include "platform/core/RuntimeError.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>

namespace {

using spin::SpinBounds;
using spin::SpinButton;

// Each UTF-16 unit is cut down to one char, which keeps ASCII text intact; that is enough for the
// case texts, which are shown only in failure messages.
std::string Narrow(std::u16string_view text) {
    return std::string(text.begin(), text.end());
}

// A half goes to the even neighbour, so 12.5 gives 12 while 13.5 gives 14. Text after the leading
// number is ignored ("9 9" gives 9), and text that starts with no number, "&H10" included, counts
// as 0 and raises nothing.
TEST(SpinRules, TheWholeNumberOfATextRoundsHalvesToEvenAndOverflowsBeyond32Bits) {
    const struct {
        std::u16string_view text;
        int32_t whole;
        int error;
    } cases[] = {
        {u"42", 42, 0},        {u"  -7", -7, 0},
        {u"12.5", 12, 0},      {u"13.5", 14, 0},
        {u"2.5e1", 25, 0},     {u"abc", 0, 0},
        {u"", 0, 0},           {u"&H10", 0, 0},
        {u"9 9", 9, 0},        {u"2147483647", INT32_MAX, 0},
        {u"2147483648", 0, 6}, {u"-2147483649", 0, 6},
        {u"1e999", 0, 6},
    };
    for (const auto& c : cases) {
        // Both are reset for each case. A throw leaves whole at 0, which is why the overflow rows
        // expect 0 beside error 6.
        int error = 0;
        int32_t whole = 0;
        try {
            whole = spin::WholeTextNumber(c.text);
        } catch (const core::RuntimeError& e) {
            error = e.number;
        }
        EXPECT_EQ(error, c.error) << Narrow(c.text);
        EXPECT_EQ(whole, c.whole) << Narrow(c.text);
    }
}

// SpinBounds lists Max, Min and Step in that order. A step is held only by the bound in its
// direction: Down from 900 with Max 500 gives 890, still above Max, and Up from -40 with Min 10
// gives -30. At the ends of the 32-bit range the sum must clamp instead of wrapping.
TEST(SpinRules, AStepStopsAtTheBoundItCrossesAndStartsFromTheTextUnclamped) {
    const struct {
        const char* what;
        int32_t a;
        SpinButton direction;
        SpinBounds bounds;
        int32_t result;
    } cases[] = {
        {"up inside", 100, SpinButton::Up, {500, 10, 10}, 110},
        {"up onto Max", 490, SpinButton::Up, {500, 10, 10}, 500},
        {"up past Max", 495, SpinButton::Up, {500, 10, 10}, 500},
        {"up at Max", 500, SpinButton::Up, {500, 10, 10}, 500},
        {"up from above Max", 900, SpinButton::Up, {500, 10, 10}, 500},
        {"down from above Max, unclamped", 900, SpinButton::Down, {500, 10, 10}, 890},
        {"down past Min", 15, SpinButton::Down, {500, 10, 10}, 10},
        {"down from below Min", -40, SpinButton::Down, {500, 10, 10}, 10},
        {"up from below Min, unclamped", -40, SpinButton::Up, {500, 10, 10}, -30},
        {"a negative Step turns up into down", 50, SpinButton::Up, {100, 0, -5}, 45},
        {"up at the top of 32 bits clamps", INT32_MAX, SpinButton::Up, {INT32_MAX, 0, 1}, INT32_MAX},
        {"down at the bottom of 32 bits clamps", INT32_MIN, SpinButton::Down, {0, INT32_MIN, 1}, INT32_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(spin::StepFrom(c.a, c.direction, c.bounds), c.result) << c.what;
}

// A negative Step moves away from the bound that would clamp it. Up from INT32_MIN with Step -1 is
// checked against Max only, so nothing brings the result back into 32 bits and the call has to
// throw.
TEST(SpinRules, AStepBeyond32BitsIsAnOverflow) {
    const struct {
        int32_t a;
        SpinButton direction;
        SpinBounds bounds;
    } cases[] = {
        {INT32_MIN, SpinButton::Up, {100, INT32_MIN, -1}},
        {INT32_MAX, SpinButton::Down, {INT32_MAX, 0, -1}},
    };
    for (const auto& c : cases) {
        try {
            (void)spin::StepFrom(c.a, c.direction, c.bounds);
            ADD_FAILURE() << "no error from " << c.a;
        } catch (const core::RuntimeError& e) {
            EXPECT_EQ(e.number, core::kErrOverflow);
        }
    }
}

// An empty result means nothing is stored. Unlike WholeTextNumber, a commit refuses 12.5 instead
// of rounding it, and a number beyond 32 bits gives an empty result, not an exception.
TEST(SpinRules, OnlyAWholeNumberWithinTheBoundsIsCommitted) {
    const SpinBounds bounds{500, 10, 10};
    // These bounds contain 0, so a text without a number commits as 0 here, while the 10 to 500
    // bounds refuse it.
    const SpinBounds aroundZero{100, -100, 1};
    const struct {
        std::u16string_view text;
        SpinBounds bounds;
        std::optional<int32_t> committed;
    } cases[] = {
        {u"250", bounds, 250},
        {u"  10", bounds, 10},
        {u"500", bounds, 500},
        {u"1000", bounds, std::nullopt},
        {u"5", bounds, std::nullopt},
        {u"12.5", bounds, std::nullopt},
        {u"20.0", bounds, 20},
        {u"2e1", bounds, 20},
        {u"20abc", bounds, 20},
        {u"abc", bounds, std::nullopt},
        {u"abc", aroundZero, 0},
        {u"", aroundZero, 0},
        {u"3000000000", {INT32_MAX, INT32_MIN, 1}, std::nullopt},
        {u"1e999", {INT32_MAX, INT32_MIN, 1}, std::nullopt},
        // Max is checked first: with Min above Max nothing fits.
        {u"7", {5, 10, 1}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(spin::CommittedNumber(c.text, c.bounds), c.committed) << Narrow(c.text);
}

// Ticks one to three return no interval; the fourth and fifth return the fast one while the count
// stays at kSlowRepeats. Without that cap an 8-bit count would in time wrap round to 0.
TEST(SpinRules, TheRepeatCountsThreeTicksThenKeepsSettingTheFastInterval) {
    uint8_t count = 0;
    const std::optional<int32_t> expected[] = {std::nullopt, std::nullopt, std::nullopt,
                                               spin::kFastRepeatInterval, spin::kFastRepeatInterval};
    for (const std::optional<int32_t>& interval : expected) {
        const spin::RepeatTick tick = spin::NextRepeat(count);
        EXPECT_EQ(tick.interval, interval) << int(count);
        EXPECT_LE(tick.count, spin::kSlowRepeats);
        count = tick.count;
    }
    EXPECT_EQ(count, spin::kSlowRepeats);
}

} // namespace
