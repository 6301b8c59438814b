#include "control/DataString.h"

#include "control/MapRecord.h"
#include "control/MapRecordReader.h"

namespace rgn {

std::u16string FormatPLGData(std::span<const ElementRecord> records) {
    std::u16string data;
    for (const ElementRecord& record : records)
        AppendRecord(data, record);
    return data;
}

void ReadPLGData(std::u16string_view data, const RecordSink& add) {
    MapRecordReader reader;
    // Every piece but the last is followed by the marker's last letter, and within a piece
    // every part followed by its first letter is a record.
    for (size_t end; (end = data.find(kMarkerLast)) != std::u16string_view::npos;
         data.remove_prefix(end + 1)) {
        std::u16string_view piece = data.substr(0, end);
        for (size_t close; (close = piece.find(kMarkerFirst)) != std::u16string_view::npos;
             piece.remove_prefix(close + 1))
            if (auto record = reader.Read(piece.substr(0, close))) add(std::move(*record));
    }
}

std::vector<ElementRecord> ParsePLGData(std::u16string_view data) {
    std::vector<ElementRecord> records;
    ReadPLGData(data, [&](ElementRecord&& record) { records.push_back(std::move(record)); });
    return records;
}

} // namespace rgn
