#include "control/DataString.h"

#include "control/MapRecord.h"
#include "control/MapRecordReader.h"
#include "control/TextSplit.h"

namespace rgn {

std::u16string FormatPLGData(std::span<const ElementRecord> records) {
    std::u16string data;
    for (const ElementRecord& record : records)
        AppendRecord(data, record);
    return data;
}

std::vector<ElementRecord> ParsePLGData(std::u16string_view data) {
    std::vector<ElementRecord> records;
    MapRecordReader reader;
    const auto pieces = SplitText(data, kMarkerLast);
    for (size_t p = 0; p + 1 < pieces.size(); ++p) {
        const auto parts = SplitText(pieces[p], kMarkerFirst);
        for (size_t r = 0; r + 1 < parts.size(); ++r)
            if (auto record = reader.Read(parts[r])) records.push_back(std::move(*record));
    }
    return records;
}

} // namespace rgn
