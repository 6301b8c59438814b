#pragma once
// Text compared without regard to case, as member names, ProgIDs and collection keys are.
#include <string>
#include <string_view>

namespace ole {

// The lower-case form of one UTF-16 unit for the scripts of the ANSI code pages this
// system runs under: ASCII, Latin-1, Greek and Cyrillic. Other units stay as they are.
[[nodiscard]] char16_t FoldCase(char16_t c) noexcept;

[[nodiscard]] std::u16string FoldCase(std::u16string_view text);
[[nodiscard]] bool EqualsNoCase(std::u16string_view a, std::u16string_view b) noexcept;

} // namespace ole
