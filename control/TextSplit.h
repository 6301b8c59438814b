#pragma once
// Walking the pieces of a text between separators the way the runtime's Split cuts them
// (n separators give n + 1 pieces, the empty text none), one piece at a time, so a text
// of millions of pieces is read without a list of them.
#include <algorithm>
#include <cstddef>
#include <string_view>

namespace rgn {

template <class Char> class Pieces {
public:
    using View = std::basic_string_view<Char>;

    Pieces(View text, Char separator) : m_rest(text), m_separator(separator), m_done(text.empty()) {}

    // The next piece; false when there is none left.
    bool Next(View& piece) {
        if (m_done) return false;
        const size_t end = m_rest.find(m_separator);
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
