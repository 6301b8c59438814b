#pragma once
// The map file: one record per line in element order, each line in the ANSI code page
// and ended by CR LF; no header, no keys, no stacking order.
#include "control/ElementRecord.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rgn {

[[nodiscard]] std::string FormatMapFile(std::span<const ElementRecord> records);

struct MapFileContent {
    std::vector<ElementRecord> records;
    // False when reading stopped in the first line (records is then empty) or a failure
    // skipped in the last line was still pending at the end.
    bool complete = true;
};

// The lines of a map file, already in wide text, in file order.
[[nodiscard]] MapFileContent ReadMapLines(std::span<const std::u16string> lines);

// Lines end at a CR, and an LF right after it belongs to that line end; a lone LF is
// part of the line, so a file with LF line ends reads as one line.
[[nodiscard]] MapFileContent ReadMapFile(std::string_view bytes);

} // namespace rgn
