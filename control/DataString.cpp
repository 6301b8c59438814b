#include "control/DataString.h"

#include "control/MapRecord.h"
#include "control/MapRecordReader.h"
#include "control/TextSplit.h"

namespace rgn {

std::u16string FormatPLGData(std::span<const ElementRecord> records) {
    std::u16string data;
    for (const ElementRecord& record : records)
        AppendRecord(data, FieldsOf(record));
    return data;
}

void ReadPLGData(std::u16string_view data, const RecordSink& add) {
    MapRecordReader reader;
    // The text after the last marker's last letter is no piece; before it, each last letter
    // ends a piece and each first letter ends a record within it, so one pass finds them.
    // NOTE: finding the pieces and then the records in each took two passes over the text.
    data = data.substr(0, data.rfind(kMarkerLast) + 1);
    size_t start = 0;
    for (size_t i; (i = FindEither(data, kMarkerFirst, kMarkerLast, start)) != data.npos; start = i + 1)
        if (data[i] == kMarkerFirst)
            if (auto record = reader.Read(data.substr(start, i - start))) add(std::move(*record));
}

std::vector<ElementRecord> ParsePLGData(std::u16string_view data) {
    std::vector<ElementRecord> records;
    ReadPLGData(data, [&](ElementRecord&& record) { records.push_back(std::move(record)); });
    return records;
}

} // namespace rgn
