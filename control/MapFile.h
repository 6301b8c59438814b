#pragma once
// The map file: one record per line in element order, each line in the ANSI code page
// and ended by CR LF; no header, no keys, no stacking order.
#include "control/ElementRecord.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rgn {

[[nodiscard]] std::string FormatMapFile(std::span<const ElementRecord> records);
struct RecordFields;

// Writes elements' lines in the ANSI code page in effect when it is made.
class MapLineFormat {
public:
    MapLineFormat();
    // Appends one element's line: the record in the code page and CR LF.
    void Append(std::string& bytes, const RecordFields& record) const;

private:
    bool m_asciiKept;     // only the caption and the marker need converting
    std::string m_marker; // in the code page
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
