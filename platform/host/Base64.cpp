/*
 * Converts bytes to base64 text and back, three bytes to four characters, through a 24-bit group.
 * The decoder returns either the whole value or nothing.
 */
#include "platform/host/Base64.h"

#include <array>
#include <cstdint>

namespace host {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> MakeDecodeTable() {
    std::array<int8_t, 256> table{};
    for (auto& v : table)
        v = -1;
    // Stops before the string's terminating zero, so that byte keeps -1 like the others outside
    // the alphabet.
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = int8_t(i);
    return table;
}
constexpr auto kDecode = MakeDecodeTable();

} // namespace

std::string EncodeBase64(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        size_t n = std::min<size_t>(3, bytes.size() - i);
        uint32_t v = 0;
        // Missing bytes count as zero bits: a lone 0x4D gives "TQ==", as n = 1 writes two
        // characters and two signs.
        for (size_t k = 0; k < 3; ++k)
            v = (v << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0);
        for (size_t k = 0; k < 4; ++k)
            out.push_back(k <= n ? kAlphabet[(v >> (18 - 6 * k)) & 63] : '=');
    }
    return out;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        size_t padding = 0;
        uint32_t v = 0;
        for (size_t k = 0; k < 4; ++k) {
            char c = text[i + k];
            // Padding passes only as the third or fourth character of the last group; elsewhere
            // '=' finds -1 in the table.
            if (c == '=' && last && k >= 2) {
                ++padding;
                v <<= 6;
                continue;
            }
            int8_t d = kDecode[static_cast<unsigned char>(c)];
            // A letter after padding, as in "TQ=A", is refused too.
            if (d < 0 || padding > 0) return std::nullopt;
            v = (v << 6) | uint32_t(d);
        }
        for (size_t k = 0; k < 3 - padding; ++k)
            out.push_back(static_cast<char>((v >> (16 - 8 * k)) & 0xFF));
    }
    return out;
}

} // namespace host
