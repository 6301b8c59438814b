#pragma once
// The text-mode line rule: a line ends at a carriage return, and a line feed right
// after it belongs to that line end; a lone line feed is part of the line. A text
// that does not end with a line end still has its last line; an empty text has none.
#include <cstddef>
#include <string_view>

namespace host {

class LineReader {
public:
    explicit LineReader(std::string_view bytes) : m_bytes(bytes) {}

    // The next line without its line end; false once the text is used up.
    [[nodiscard]] bool Next(std::string_view& line);
    [[nodiscard]] bool AtEnd() const { return m_pos >= m_bytes.size(); }

private:
    std::string_view m_bytes;
    size_t m_pos = 0;
};

} // namespace host
