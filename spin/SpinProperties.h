#pragma once
// The spin control's settings in the host's property bag, in the order they are read
// and written, with the values a new instance starts with. All are always written.
#include <array>
#include <cstdint>
#include <string_view>

namespace spin {

enum class SpinProperty { Max, Min, Step, Value };

struct SpinSetting {
    SpinProperty id;
    std::u16string_view key;
    int32_t defaultValue;
};

inline constexpr std::array<SpinSetting, 4> kSpinSettings = {{
    {SpinProperty::Max, u"Max", 100},
    {SpinProperty::Min, u"Min", 0},
    {SpinProperty::Step, u"Step", 1},
    // Read through the Value setter, so the text shows it.
    {SpinProperty::Value, u"Value", 0},
}};

} // namespace spin
