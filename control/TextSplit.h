#pragma once
// Walking the pieces of a text between separators the way the runtime's Split cuts them
// (n separators give n + 1 pieces, the empty text none), one piece at a time, so a text
// of millions of pieces is read without a list of them.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace rgn {

// The first position from `from` on that holds letter a or b (they may be the same), or
// npos. Four letters a step: the standard search of wide text goes letter by letter, where
// bytes have memchr.
// NOTE: finding the fields and records of a 90 MB data string took 4 % of SetPLGData.
[[nodiscard]] inline size_t FindEither(std::u16string_view text, char16_t a, char16_t b, size_t from = 0) {
    size_t i = from;
    if constexpr (std::endian::native == std::endian::little) {
        constexpr uint64_t kOnes = 0x0001000100010001, kHighs = 0x8000800080008000;
        // A letter equal to c leaves a zero lane in word ^ c * kOnes; the lowest lane the
        // borrow marks is the first such letter.
        const auto zeroLanes = [](uint64_t x) { return (x - kOnes) & ~x & kHighs; };
        const uint64_t wantA = a * kOnes, wantB = b * kOnes;
        for (; i + 4 <= text.size(); i += 4) {
            uint64_t word;
            std::memcpy(&word, text.data() + i, sizeof word);
            if (const uint64_t hits = zeroLanes(word ^ wantA) | zeroLanes(word ^ wantB))
                return i + size_t(std::countr_zero(hits)) / 16;
        }
    }
    for (; i < text.size(); ++i)
        if (text[i] == a || text[i] == b) return i;
    return std::u16string_view::npos;
}

template <class Char> [[nodiscard]] size_t FindLetter(std::basic_string_view<Char> text, Char c) {
    if constexpr (sizeof(Char) == 1)
        return text.find(c);
    else
        return FindEither(text, c, c);
}

template <class Char> class Pieces {
public:
    using View = std::basic_string_view<Char>;

    Pieces(View text, Char separator) : m_rest(text), m_separator(separator), m_done(text.empty()) {}

    // The next piece; false when there is none left.
    bool Next(View& piece) {
        if (m_done) return false;
        const size_t end = FindLetter(m_rest, m_separator);
        piece = m_rest.substr(0, end);
        if (end == View::npos)
            m_done = true;
        else
            m_rest.remove_prefix(end + 1);
        return true;
    }

    // The next piece, or the empty text when there is none left.
    View NextOrEmpty() {
        View piece;
        return Next(piece) ? piece : View{};
    }

    // The text from the next piece on; empty also when there is none left.
    [[nodiscard]] View Rest() const { return m_done ? View{} : m_rest; }
    // Takes the next piece when it is the first `length` characters of Rest(), followed by
    // a separator or the end; otherwise takes nothing and says so.
    bool TakeIfPiece(size_t length) {
        if (m_done || length > m_rest.size()) return false;
        if (length == m_rest.size()) {
            m_done = true;
            return true;
        }
        if (m_rest[length] != m_separator) return false;
        m_rest.remove_prefix(length + 1);
        return true;
    }

private:
    View m_rest;
    Char m_separator;
    bool m_done;
};

template <class Char> [[nodiscard]] size_t CountPieces(std::basic_string_view<Char> text, Char separator) {
    return text.empty() ? 0 : size_t(std::count(text.begin(), text.end(), separator)) + 1;
}

} // namespace rgn
