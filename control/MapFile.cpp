#include "control/MapFile.h"

#include "control/MapRecord.h"
#include "control/MapRecordReader.h"
#include "platform/core/CodePage.h"
#include "platform/host/LineReader.h"

namespace rgn {

MapLineFormat::MapLineFormat() : m_asciiKept(core::AnsiKeepsAscii()), m_marker(core::WideToAnsi(kMarker)) {}

void MapLineFormat::Append(std::string& bytes, const RecordFields& record) const {
    if (m_asciiKept) {
        AppendFields(bytes, record, core::WideToAnsi(record.caption));
        bytes += m_marker;
    } else {
        bytes += core::WideToAnsi(FormatRecord(record));
    }
    bytes += "\r\n";
}

std::string FormatMapFile(std::span<const ElementRecord> records) {
    const MapLineFormat format;
    std::string bytes;
    for (const ElementRecord& record : records)
        format.Append(bytes, FieldsOf(record));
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
