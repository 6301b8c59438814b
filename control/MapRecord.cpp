#include "control/MapRecord.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace rgn {

namespace {

constexpr size_t kNumberRoom = 11; // "-2147483648"

// "00" "01" ... "99"
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[size_t(2 * i)] = char('0' + i / 10);
        pairs[size_t(2 * i + 1)] = char('0' + i % 10);
    }
    return pairs;
}();

constexpr uint32_t kPowersOf10[] = {1,      10,      100,      1000,      10000,
                                    100000, 1000000, 10000000, 100000000, 1000000000};

// From the bit length, 1233 / 4096 being log10(2) closely enough: one too few at most.
int DigitCount(uint32_t v) {
    const int guess = ((32 - std::countl_zero(v | 1)) * 1233) >> 12;
    return guess + ((v | 1) >= kPowersOf10[guess]);
}

// 0 ... 9999, what map coordinates nearly always are, each followed by a ",": the characters
// from the lowest byte up, and in the highest byte how many there are.
constexpr size_t kSmall = 10000;
constexpr std::array<uint64_t, kSmall> kSmallWithComma = [] {
    std::array<uint64_t, kSmall> words{};
    for (uint64_t v = 0; v < kSmall; ++v) {
        const uint64_t count = v >= 1000 ? 4 : v >= 100 ? 3 : v >= 10 ? 2 : 1;
        uint64_t word = uint64_t(',') << (8 * count) | (count + 1) << 56;
        for (uint64_t k = 0, rest = v; k < count; ++k, rest /= 10)
            word |= ('0' + rest % 10) << (8 * (count - 1 - k));
        words[v] = word;
    }
    return words;
}();

// Others two digits a step from the right.
template <class Char> [[gnu::noinline]] Char* WriteLarge(Char* at, int32_t value) {
    uint32_t rest = static_cast<uint32_t>(value);
    if (value < 0) {
        *at++ = Char('-');
        rest = 0u - rest;
    }
    Char* const end = at + DigitCount(rest);
    Char* digit = end;
    for (; rest >= 100; rest /= 100) {
        const char* pair = &kDigitPairs[2 * (rest % 100)];
        *--digit = Char(pair[1]);
        *--digit = Char(pair[0]);
    }
    if (rest >= 10) {
        *--digit = Char(kDigitPairs[2 * rest + 1]);
        *--digit = Char(kDigitPairs[2 * rest]);
    } else {
        *--digit = Char('0' + rest);
    }
    return end;
}

// The decimal form std::to_chars gives and the separator after it, written in place. A small
// number writes up to eight places whatever its length; the caller's room allows it and what
// comes next covers them.
// NOTE: std::to_chars, called out of line and copied out of a buffer, took a third of a save.
// The numbers of 100 000 polygons took 17 ms from tables of digits and of lengths apart, with
// the separator stored on its own, and 13 ms from one word a number.
template <class Char>
[[gnu::always_inline]] inline Char* WriteNumber(Char* at, int32_t value, Char separator) {
    if (static_cast<uint32_t>(value) < kSmall) {
        const uint64_t word = kSmallWithComma[size_t(value)];
        if constexpr (sizeof(Char) == 1 && std::endian::native == std::endian::little) {
            std::memcpy(at, &word, 8);
        } else {
            for (size_t k = 0; k < 5; ++k)
                at[k] = Char((word >> (8 * k)) & 0xFF);
        }
        at += word >> 56;
        at[-1] = separator;
        return at;
    }
    at = WriteLarge(at, value);
    *at++ = separator;
    return at;
}

// The values that value(i) gives for i in [0, count), separated by ",", and end.
template <class Char, class Value> Char* WriteList(Char* at, size_t count, Char end, Value value) {
    if (count == 0) {
        *at++ = end;
        return at;
    }
    for (size_t i = 0; i < count; ++i)
        at = WriteNumber(at, value(i), Char(','));
    at[-1] = end;
    return at;
}

// NOTE: the record is written in place into room for its longest form, then cut to what
// it took; appending number by number through a wide string and then converting it took
// most of a 100 000-element save. The caption's characters are taken as they are, so a
// wide one written as bytes must be below 0x80.
template <class Char, class CaptionChar>
Char* WriteFieldsOf(Char* at, const RecordFields& record, std::basic_string_view<CaptionChar> caption) {
    const auto& points = record.points;
    const RECT& r = record.rectangle;
    const int32_t rectangle[] = {r.Left, r.Top, r.Right, r.Bottom};
    at = WriteNumber(at, record.kind, Char('|'));
    at = WriteList(at, points.size(), Char('/'), [&](size_t i) { return points[i].X; });
    at = WriteList(at, points.size(), Char('|'), [&](size_t i) { return points[i].Y; });
    for (const CaptionChar c : caption)
        *at++ = Char(c);
    *at++ = Char('|');
    at = WriteNumber(at, record.itemData, Char('|'));
    at = WriteList(at, 4, Char('|'), [&](size_t i) { return rectangle[i]; });
    for (uint32_t colour : {record.backColor, record.foreColor, record.borderColor})
        at = WriteNumber(at, static_cast<int32_t>(colour), Char('|'));
    return at;
}

} // namespace

size_t FieldsRoom(const RecordFields& record, size_t captionSize) {
    // Nine numbers besides the points, each with the separator after it; the list ends
    // when there are no points; the caption and its "|".
    return (2 * record.points.size() + 9) * (kNumberRoom + 1) + 2 + captionSize + 1;
}

char* WriteFields(char* at, const RecordFields& record, std::string_view caption) {
    return WriteFieldsOf(at, record, caption);
}

char* WriteAsciiFields(char* at, const RecordFields& record) {
    return WriteFieldsOf(at, record, record.caption);
}

RecordFields FieldsOf(const ElementRecord& record) {
    return {record.kind,      record.points,    record.caption,   record.itemData,
            record.rectangle, record.backColor, record.foreColor, record.borderColor};
}

void AppendRecord(std::u16string& out, const RecordFields& record) {
    const size_t start = out.size();
    out.resize(start + FieldsRoom(record, record.caption.size()));
    char16_t* const end = WriteFieldsOf(out.data() + start, record, record.caption);
    out.resize(size_t(end - out.data()));
    out += kMarker;
}

std::u16string FormatRecord(const RecordFields& record) {
    std::u16string out;
    AppendRecord(out, record);
    return out;
}

} // namespace rgn
