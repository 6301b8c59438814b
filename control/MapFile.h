#pragma once
// The map file: one record per line in element order, each line in the ANSI code page
// and ended by CR LF; no header, no keys, no stacking order.
#include "control/ElementRecord.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rgn {

[[nodiscard]] std::string FormatMapFile(std::span<const ElementRecord> records);
struct RecordFields;

// Writes elements' lines, in the ANSI code page in effect when it is made, into a block of
// memory that goes to the sink whenever the next line may not fit, and at Finish. A line
// that may be longer than the block makes the block larger.
class MapLineWriter {
public:
    using Sink = std::function<void(std::string_view bytes)>;
    static constexpr size_t kBlockSize = size_t(1) << 20;

    explicit MapLineWriter(Sink sink, size_t blockSize = kBlockSize);
    // Appends one element's line: the record in the code page and CR LF.
    void Add(const RecordFields& record);
    // Hands on what the block holds; what is added afterwards starts a new block.
    void Finish();

private:
    // Room for size more bytes at the end of the block.
    char* Room(size_t size);

    Sink m_sink;
    std::unique_ptr<char[]> m_block;
    size_t m_capacity;
    size_t m_size = 0;
    bool m_asciiKept;     // captions in ASCII are written as they are
    std::string m_marker; // in the code page
    std::string m_line;   // a line or a caption converted
};

struct MapFileContent {
    std::vector<ElementRecord> records;
    // False when reading stopped in the first line (records is then empty) or a failure
    // skipped in the last line was still pending at the end.
    bool complete = true;
};

// Reads a map file a line at a time: next gives the next line in the ANSI code page (false
// at the end) and add takes each element in file order, so nothing but one line and one
// element is held on the way. The result is MapFileContent::complete; a failure of next
// after the first line stops the read there, keeping the elements added.
[[nodiscard]] bool ReadMapLines(const std::function<bool(std::string& line)>& next, const RecordSink& add);

// Lines end at a CR, and an LF right after it belongs to that line end; a lone LF is
// part of the line, so a file with LF line ends reads as one line.
[[nodiscard]] MapFileContent ReadMapFile(std::string_view bytes);

} // namespace rgn
