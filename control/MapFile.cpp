#include "control/MapFile.h"

#include "control/MapRecord.h"
#include "control/MapRecordReader.h"
#include "platform/core/CodePage.h"
#include "platform/host/LineReader.h"

namespace rgn {

std::string FormatMapFile(std::span<const ElementRecord> records) {
    std::string bytes;
    std::u16string line;
    for (const ElementRecord& record : records) {
        line.clear();
        AppendRecord(line, record);
        bytes += core::WideToAnsi(line);
        bytes += "\r\n";
    }
    return bytes;
}

MapFileContent ReadMapLines(std::span<const std::u16string> lines) {
    MapFileContent content;
    MapRecordReader reader;
    try {
        for (const std::u16string& line : lines)
            if (auto record = reader.Read(line)) content.records.push_back(std::move(*record));
    } catch (const core::RuntimeError&) {
        return {{}, false};
    }
    content.complete = !reader.HasPendingError();
    return content;
}

MapFileContent ReadMapFile(std::string_view bytes) {
    std::vector<std::u16string> lines;
    host::LineReader reader(bytes);
    for (std::string_view line; reader.Next(line);)
        lines.push_back(core::AnsiToWide(line));
    return ReadMapLines(lines);
}

} // namespace rgn
