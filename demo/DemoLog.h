#pragma once
// What --log-events prints: one line per call the demo makes to its control, per event
// the control raises and per caption the form shows, each led by the milliseconds since
// the program started, so a reader can check order and pace.
#include "platform/ole/Variant.h"

#include <chrono>
#include <string_view>

namespace demo {

class DemoLog {
public:
    explicit DemoLog(bool enabled) : m_enabled(enabled) {}

    [[nodiscard]] bool Enabled() const { return m_enabled; }
    // "<ms> <kind> <text>" on standard output, flushed at once; nothing when disabled.
    void Line(std::string_view kind, std::u16string_view text) const;

private:
    bool m_enabled;
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

// A value as the log shows it: texts quoted, Booleans True / False, objects and arrays
// by their kind, references by what they refer to.
[[nodiscard]] std::u16string FormatValue(const ole::Variant& value);

} // namespace demo
