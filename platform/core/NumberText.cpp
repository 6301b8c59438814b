#include "platform/core/NumberText.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/Rounding.h"
#include "platform/core/RuntimeError.h"

namespace core {

namespace {

// The readers work alike on wide text and on ASCII bytes (ANSI text whose code page keeps ASCII).
template <class Char> bool IsDigit(Char c) { return c >= '0' && c <= '9'; }

template <class Char> int DigitValue(Char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

// Reads "&H..." or "&O..." at the start of text; advances pos past what was read.
// Values that fit 16 bits are signed 16-bit, wider ones signed 32-bit, as the runtime does.
template <class Char> bool ReadRadixNumber(std::basic_string_view<Char> text, size_t& pos, double& out) {
    if (text.size() < pos + 2 || text[pos] != '&') return false;
    Char kind = text[pos + 1];
    int radix = (kind == 'H' || kind == 'h') ? 16 : (kind == 'O' || kind == 'o') ? 8 : 0;
    if (radix == 0) return false;
    size_t p = pos + 2;
    uint64_t value = 0;
    bool any = false;
    while (p < text.size() && DigitValue(text[p]) < radix) {
        value = value * radix + DigitValue(text[p]);
        if (value > 0xFFFFFFFFull) return false; // too long: not a number of the runtime
        any = true;
        ++p;
    }
    if (!any) return false;
    if (value <= 0xFFFF)
        out = static_cast<int16_t>(static_cast<uint16_t>(value));
    else
        out = static_cast<int32_t>(static_cast<uint32_t>(value));
    pos = p;
    return true;
}

// Reads [sign] digits [. digits] [e [sign] digits] at pos; at least one digit in the
// mantissa. Returns the length read (0 when no number starts there).
template <class Char> size_t ScanDecimal(std::basic_string_view<Char> text, size_t pos) {
    size_t p = pos;
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) ++p;
    size_t digits = 0;
    while (p < text.size() && IsDigit(text[p])) ++p, ++digits;
    if (p < text.size() && text[p] == '.') {
        ++p;
        while (p < text.size() && IsDigit(text[p])) ++p, ++digits;
    }
    if (digits == 0) return 0;
    if (p < text.size() && (text[p] == 'e' || text[p] == 'E')) {
        size_t q = p + 1;
        if (q < text.size() && (text[q] == '+' || text[q] == '-')) ++q;
        size_t expDigits = 0;
        while (q < text.size() && IsDigit(text[q])) ++q, ++expDigits;
        if (expDigits > 0) p = q;
    }
    return p - pos;
}

template <class Char> double ParseAscii(std::basic_string_view<Char> text) {
    std::string ascii(text.begin(), text.end()); // only digits, signs, '.', 'e' reach here
    return std::strtod(ascii.c_str(), nullptr);
}

template <class Char> bool IsBlank(Char c) { return c == ' ' || c == '\t' || c == '\n'; }

// Whether c can be part of a number once blanks are left out: what stops the squeezing early.
template <class Char> bool MayBeInNumber(Char c) {
    return DigitValue(c) < 16 || c == '+' || c == '-' || c == '.' || c == '&' || c == 'e' || c == 'E' ||
           c == 'h' || c == 'H' || c == 'o' || c == 'O';
}

template <class Char> double LeadingNumberGeneralOf(std::basic_string_view<Char> text) {
    // The text without its blanks, up to the first character no number holds: one narrow
    // copy of the number, not of the whole text.
    std::string squeezed;
    for (Char c : text) {
        if (IsBlank(c)) continue;
        if (!MayBeInNumber(c)) break;
        squeezed.push_back(static_cast<char>(c));
    }
    const std::string_view view(squeezed);
    size_t pos = 0;
    double value = 0;
    if (ReadRadixNumber(view, pos, value)) return value;
    size_t length = ScanDecimal(view, 0);
    return length ? ParseAscii(view.substr(0, length)) : 0.0;
}

template <class Char> double StrictNumberGeneralOf(std::basic_string_view<Char> text) {
    size_t begin = 0, end = text.size();
    while (begin < end && (IsBlank(text[begin]) || text[begin] == '\r')) ++begin;
    while (end > begin && (IsBlank(text[end - 1]) || text[end - 1] == '\r')) --end;
    std::basic_string_view<Char> body = text.substr(begin, end - begin);
    size_t pos = 0;
    double value = 0;
    if (ReadRadixNumber(body, pos, value) && pos == body.size()) return value;
    size_t length = ScanDecimal(body, 0);
    if (length == 0 || length != body.size()) Raise(kErrTypeMismatch);
    return ParseAscii(body);
}

// 18 digits fit 64 bits, and the double nearest to them is the one strtod gives for the
// same text, so the general readers need not see what map files hold nearly always. -0
// stays negative, as strtod gives it.
template <class Char> size_t ScanPlainIntegerOf(std::basic_string_view<Char> text, double& out) {
    constexpr size_t kMaxDigits = 18;
    size_t p = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) ++p;
    const size_t first = p;
    uint64_t value = 0;
    for (; p < text.size() && IsDigit(text[p]); ++p) {
        if (p - first == kMaxDigits) return 0;
        value = value * 10 + uint64_t(text[p] - '0');
    }
    if (p == first) return 0;
    out = negative ? -double(value) : double(value);
    return p;
}

template <class Char> double LeadingNumberOf(std::basic_string_view<Char> text) {
    // NOTE: 0.35 s of the 2.5 s a map file of 100 000 polygons took to read went to
    // squeezing and strtod; plain integers now take one pass.
    double value = 0;
    if (const size_t length = ScanPlainIntegerOf(text, value)) {
        const bool continues = length < text.size() && (text[length] == '.' || text[length] == 'e' ||
                                                        text[length] == 'E' || IsBlank(text[length]));
        if (!continues) return value;
    }
    return LeadingNumberGeneralOf(text);
}

template <class Char> double StrictNumberOf(std::basic_string_view<Char> text) {
    double value = 0;
    if (ScanPlainIntegerOf(text, value) == text.size() && !text.empty()) return value;
    return StrictNumberGeneralOf(text);
}

} // namespace

size_t ScanPlainInteger(std::u16string_view text, double& out) { return ScanPlainIntegerOf(text, out); }
size_t ScanPlainInteger(std::string_view text, double& out) { return ScanPlainIntegerOf(text, out); }

double LeadingNumberGeneral(std::u16string_view text) { return LeadingNumberGeneralOf(text); }
double LeadingNumberGeneral(std::string_view text) { return LeadingNumberGeneralOf(text); }
double StrictNumberGeneral(std::u16string_view text) { return StrictNumberGeneralOf(text); }
double StrictNumberGeneral(std::string_view text) { return StrictNumberGeneralOf(text); }

double LeadingNumber(std::u16string_view text) { return LeadingNumberOf(text); }
double LeadingNumber(std::string_view text) { return LeadingNumberOf(text); }

double LeadingDecimal(std::u16string_view text) {
    size_t begin = 0;
    while (begin < text.size() && IsBlank(text[begin]))
        ++begin;
    const std::u16string_view body = text.substr(begin);
    const size_t length = ScanDecimal(body, 0);
    return length ? ParseAscii(body.substr(0, length)) : 0.0;
}

double StrictNumber(std::u16string_view text) { return StrictNumberOf(text); }

int32_t StrictInteger(std::u16string_view text) { return RoundToInt32(StrictNumberOf(text)); }
int32_t StrictInteger(std::string_view text) { return RoundToInt32(StrictNumberOf(text)); }

std::u16string FormatGeneral(double value) {
    if (value == 0) return u"0"; // also for -0
    char buffer[40];
    // %.15g gives exactly the general format: 15 significant digits, no trailing zeros,
    // scientific below 1E-4 and from 1E15 on, at least two exponent digits.
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    std::u16string out;
    for (const char* c = buffer; *c; ++c) out.push_back(*c == 'e' ? u'E' : char16_t(*c));
    return out;
}

} // namespace core
