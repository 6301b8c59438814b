#pragma once
// The text-mode line rule: a line ends at a carriage return, and a line feed right
// after it belongs to that line end; a lone line feed is part of the line. A text
// that does not end with a line end still has its last line; an empty text has none.
// The text comes from a source a chunk at a time, so only one line and one chunk are
// ever held, however large the file.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace host {

class LineReader {
public:
    // Fills buffer with up to size bytes and says how many; 0 at the end. It may raise.
    using Source = std::function<size_t(char* buffer, size_t size)>;

    static constexpr size_t kChunkSize = 1 << 16;

    // size, when known, is how many bytes the source holds: a line longer than a chunk then
    // gets room for the rest at once instead of growing step by step to twice its length.
    explicit LineReader(Source source, size_t size = 0, size_t chunkSize = kChunkSize);
    // Over a text in memory, which must outlive the reader.
    explicit LineReader(std::string_view bytes, size_t chunkSize = kChunkSize);

    // The next line without its line end; false once the text is used up.
    [[nodiscard]] bool Next(std::string& line);
    [[nodiscard]] bool AtEnd();

private:
    // False when the chunk is used up and the source has nothing more.
    bool Fill();

    Source m_source;
    std::string m_chunk;
    size_t m_size = 0; // bytes of m_chunk in use
    size_t m_pos = 0;
    size_t m_unread;   // bytes the source holds beyond those taken so far, as far as known
};

} // namespace host
