// Maps in and out: the map file and the polygon data string.
#include "control/DataString.h"
#include "control/ElementConvert.h"
#include "control/MapFile.h"
#include "control/TRGN.h"
#include "platform/core/CodePage.h"
#include "platform/core/RuntimeError.h"
#include "platform/host/ReplaceFileWriter.h"
#include "platform/host/TextFile.h"

namespace {

std::filesystem::path PathOf(std::u16string_view name) {
    return std::filesystem::path(core::WideToUtf8(name));
}

} // namespace

std::optional<std::u16string> TRGN::ResolveFileName(std::u16string& sFileName) const {
    if (!sFileName.empty()) return sFileName;
    if (m_props.FileName.empty()) return std::nullopt;
    sFileName = m_props.FileName;
    return sFileName;
}

std::vector<rgn::ElementRecord> TRGN::Records() const {
    std::vector<rgn::ElementRecord> records;
    records.reserve(m_store.ElementsCount);
    for (int32_t i = 1; i <= m_store.ElementsCount; ++i)
        records.push_back(rgn::RecordOf(*ElementAt(i)));
    return records;
}

// A region that cannot be made is a failed step like any other. The error state is reset
// at the rectangle step of every record, so only the last record's failure is left over.
bool TRGN::AppendRecords(std::span<const rgn::ElementRecord> records) {
    bool lastMade = true;
    for (const rgn::ElementRecord& record : records)
        lastMade = AppendElement(record, {});
    return lastMade;
}

bool TRGN::FileRead(std::u16string& sFileName) {
    const std::optional<std::u16string> name = ResolveFileName(sFileName);
    if (!name) return false;
    ClearElements();
    rgn::MapFileContent content;
    try {
        host::TextFile file(PathOf(*name), host::OpenMode::Input);
        std::vector<std::u16string> lines;
        while (!file.Eof())
            lines.push_back(file.LineInput());
        content = rgn::ReadMapLines(lines);
    } catch (const core::RuntimeError&) {
        return false;
    }
    const bool lastMade = AppendRecords(content.records);
    return content.complete && lastMade;
}

// The map goes to a new file beside the old one, which it replaces only once every line
// is written: a failed save leaves the old file as it was and no new file behind.
bool TRGN::FileSave(std::u16string& sFileName) {
    const std::optional<std::u16string> name = ResolveFileName(sFileName);
    if (!name) return false;
    try {
        const std::string bytes = rgn::FormatMapFile(Records());
        host::ReplaceFileWriter writer(PathOf(*name));
        writer.Write(bytes);
        writer.Commit();
        return true;
    } catch (const core::RuntimeError&) {
        return false;
    }
}

ole::Variant TRGN::GetPLGData(std::u16string& sData) {
    sData = rgn::FormatPLGData(Records());
    return {};
}

ole::Variant TRGN::SetPLGData(std::u16string sData) {
    ClearElements();
    // Failed steps, a region that cannot be made among them, are skipped without a word.
    AppendRecords(rgn::ParsePLGData(sData));
    return {};
}
