#pragma once
// Numbers in text: the leading-number reader, the strict reader and the general format.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace core {

// The leading number of a text: blanks, tabs and line feeds anywhere are ignored; an
// optional sign, digits, an optional decimal point and fraction and an optional exponent
// ("&H"/"&O" prefixes read hexadecimal and octal); reading stops at the first character
// that does not fit; no leading number gives 0. Never raises.
[[nodiscard]] double LeadingNumber(std::u16string_view text);
// The same over ASCII bytes: ANSI text whose code page keeps ASCII (AnsiKeepsAscii).
[[nodiscard]] double LeadingNumber(std::string_view text);

// The longest decimal number at the start of a text, after leading blanks only: an
// optional sign, digits, an optional decimal point and fraction and an optional exponent;
// no radix prefixes, and a blank ends the number. No leading number gives 0. Never raises.
[[nodiscard]] double LeadingDecimal(std::u16string_view text);

// The whole text, blanks around it aside, must be a number (error 13 otherwise, the
// empty text included); rounded half to even into 32 bits (error 6 when out of range).
[[nodiscard]] int32_t StrictInteger(std::u16string_view text);
[[nodiscard]] int32_t StrictInteger(std::string_view text);

// As StrictInteger but the value itself, unrounded (error 13 when not a number).
[[nodiscard]] double StrictNumber(std::u16string_view text);

// [sign] and at most 18 digits at the start of a text: how many characters they take (0
// when there are no digits or a 19th follows), their value in out. A text made of no more
// than that reads as that value with LeadingNumber and StrictNumber.
[[nodiscard]] size_t ScanPlainInteger(std::u16string_view text, double& out);
[[nodiscard]] size_t ScanPlainInteger(std::string_view text, double& out);

// The general readers behind LeadingNumber and StrictNumber, which take plain integers
// ([sign] digits) in one pass and hand everything else to these; apart so tests can hold
// both paths to the same answers.
[[nodiscard]] double LeadingNumberGeneral(std::u16string_view text);
[[nodiscard]] double LeadingNumberGeneral(std::string_view text);
[[nodiscard]] double StrictNumberGeneral(std::u16string_view text);
[[nodiscard]] double StrictNumberGeneral(std::string_view text);

// The general number format: shortest form with at most 15 significant digits;
// decimal for 1E-4 <= |v| < 1E15, otherwise d.dddE+nn.
[[nodiscard]] std::u16string FormatGeneral(double value);

} // namespace core
