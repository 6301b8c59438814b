#include "control/MapFile.h"

#include "control/MapRecord.h"
#include "control/MapRecordReader.h"
#include "platform/core/CodePage.h"
#include "platform/host/LineReader.h"

namespace rgn {

void AppendMapLine(std::string& bytes, const ElementRecord& record) {
    bytes += core::WideToAnsi(FormatRecord(record));
    bytes += "\r\n";
}

std::string FormatMapFile(std::span<const ElementRecord> records) {
    std::string bytes;
    for (const ElementRecord& record : records)
        AppendMapLine(bytes, record);
    return bytes;
}

bool ReadMapLines(const std::function<bool(std::string& line)>& next, const RecordSink& add) {
    MapRecordReader reader;
    std::string line;
    try {
        while (next(line))
            if (auto record = reader.ReadAnsi(line)) add(std::move(*record));
    } catch (const core::RuntimeError&) {
        return false;
    }
    return !reader.HasPendingError();
}

MapFileContent ReadMapFile(std::string_view bytes) {
    MapFileContent content;
    host::LineReader lines(bytes);
    content.complete =
        ReadMapLines([&](std::string& line) { return lines.Next(line); },
                     [&](ElementRecord&& record) { content.records.push_back(std::move(record)); });
    return content;
}

} // namespace rgn
