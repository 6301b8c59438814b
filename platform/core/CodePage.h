#pragma once
// Text conversions: UTF-16 (automation strings) <-> the ANSI code page (text files
// of older programs, the A text calls, property names) and <-> UTF-8 (file names, logs).
#include <string>
#include <string_view>

namespace core {

// The ANSI code page is a platform setting, Windows-1251 unless changed.
void SetAnsiCodePage(std::string_view iconvName);
[[nodiscard]] const std::string& AnsiCodePage();
// True when the code page has one byte per character, bytes below 0x80 are those ASCII
// characters and no other byte is one: ASCII text can then be found in ANSI bytes as it is.
[[nodiscard]] bool AnsiKeepsAscii();

// A byte the code page does not define reads as the C1 control character of the same
// value (U+0080..U+009F) and is written back as that byte, so nothing is lost.
[[nodiscard]] std::u16string AnsiToWide(std::string_view bytes);
// A character the code page cannot encode is written as '?'.
[[nodiscard]] std::string WideToAnsi(std::u16string_view text);

[[nodiscard]] std::u16string Utf8ToWide(std::string_view text);
[[nodiscard]] std::string WideToUtf8(std::u16string_view text);

} // namespace core
