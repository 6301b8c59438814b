#include "platform/core/NumberText.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/Rounding.h"
#include "platform/core/RuntimeError.h"

namespace core {

namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

int DigitValue(char16_t c) {
    if (IsDigit(c)) return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return 99;
}

// Reads "&H..." or "&O..." at the start of text; advances pos past what was read.
// Values that fit 16 bits are signed 16-bit, wider ones signed 32-bit, as the runtime does.
bool ReadRadixNumber(std::u16string_view text, size_t& pos, double& out) {
    if (text.size() < pos + 2 || text[pos] != u'&') return false;
    char16_t kind = text[pos + 1];
    int radix = (kind == u'H' || kind == u'h') ? 16 : (kind == u'O' || kind == u'o') ? 8 : 0;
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
size_t ScanDecimal(std::u16string_view text, size_t pos) {
    size_t p = pos;
    if (p < text.size() && (text[p] == u'+' || text[p] == u'-')) ++p;
    size_t digits = 0;
    while (p < text.size() && IsDigit(text[p])) ++p, ++digits;
    if (p < text.size() && text[p] == u'.') {
        ++p;
        while (p < text.size() && IsDigit(text[p])) ++p, ++digits;
    }
    if (digits == 0) return 0;
    if (p < text.size() && (text[p] == u'e' || text[p] == u'E')) {
        size_t q = p + 1;
        if (q < text.size() && (text[q] == u'+' || text[q] == u'-')) ++q;
        size_t expDigits = 0;
        while (q < text.size() && IsDigit(text[q])) ++q, ++expDigits;
        if (expDigits > 0) p = q;
    }
    return p - pos;
}

double ParseAscii(std::u16string_view text) {
    std::string ascii(text.begin(), text.end()); // only digits, signs, '.', 'e' reach here
    return std::strtod(ascii.c_str(), nullptr);
}

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }

} // namespace

double LeadingNumber(std::u16string_view text) {
    std::u16string squeezed;
    squeezed.reserve(text.size());
    for (char16_t c : text)
        if (!IsBlank(c)) squeezed.push_back(c);
    size_t pos = 0;
    double value = 0;
    if (ReadRadixNumber(squeezed, pos, value)) return value;
    size_t length = ScanDecimal(squeezed, 0);
    return length ? ParseAscii(std::u16string_view(squeezed).substr(0, length)) : 0.0;
}

double LeadingDecimal(std::u16string_view text) {
    size_t begin = 0;
    while (begin < text.size() && IsBlank(text[begin]))
        ++begin;
    const std::u16string_view body = text.substr(begin);
    const size_t length = ScanDecimal(body, 0);
    return length ? ParseAscii(body.substr(0, length)) : 0.0;
}

double StrictNumber(std::u16string_view text) {
    size_t begin = 0, end = text.size();
    while (begin < end && (IsBlank(text[begin]) || text[begin] == u'\r')) ++begin;
    while (end > begin && (IsBlank(text[end - 1]) || text[end - 1] == u'\r')) --end;
    std::u16string_view body = text.substr(begin, end - begin);
    size_t pos = 0;
    double value = 0;
    if (ReadRadixNumber(body, pos, value) && pos == body.size()) return value;
    size_t length = ScanDecimal(body, 0);
    if (length == 0 || length != body.size()) Raise(kErrTypeMismatch);
    return ParseAscii(body);
}

int32_t StrictInteger(std::u16string_view text) { return RoundToInt32(StrictNumber(text)); }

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
