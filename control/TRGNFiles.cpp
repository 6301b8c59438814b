// Maps in and out: the map file and the polygon data string.
#include "control/DataString.h"
#include "control/ElementConvert.h"
#include "control/MapFile.h"
#include "control/MapRecord.h"
#include "control/TRGN.h"
#include "model/Element.h"
#include "platform/core/CodePage.h"
#include "platform/core/RuntimeError.h"
#include "platform/host/ReplaceFileWriter.h"
#include "platform/host/TextFile.h"

#include <algorithm>
#include <array>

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

void TRGN::VisitRecords(const std::function<void(const rgn::RecordFields&)>& visit) const {
    // NOTE: the fields are read where the element keeps them; a record copied out of each
    // element looked up by its index took a third of a save. Each element is visited a few
    // elements behind the walk that finds it, so that what its fields lie in is asked for
    // a step at a time ahead of its visit, each step far enough ahead for the one before it
    // to have arrived: a save of 100 000 elements took 78 ms of processor time without.
    constexpr size_t kElementAhead = 16, kPartsAhead = 8, kPointsAhead = 4;
    std::array<const Element*, kElementAhead> found{}; // the last ones found, by number
    const auto element = [&](size_t n) -> const Element& { return *found[n % kElementAhead]; };
    const auto visitAt = [&](size_t n, size_t foundCount) {
        if (n + kPartsAhead < foundCount)
            rgn::PrefetchFields(element(n + kPartsAhead), rgn::FieldsStep::CaptionAndArray);
        if (n + kPointsAhead < foundCount)
            rgn::PrefetchFields(element(n + kPointsAhead), rgn::FieldsStep::Points);
        visit(rgn::FieldsOf(element(n)));
    };
    const size_t count = size_t(std::max(m_store.ElementsCount, 0));
    size_t foundCount = 0;
    m_store.Elements->ForEach([&](_Element& next) {
        if (foundCount == count) return false;
        if (foundCount >= kElementAhead) visitAt(foundCount - kElementAhead, foundCount);
        // clElements makes only Elements.
        found[foundCount % kElementAhead] = static_cast<const Element*>(&next);
        rgn::PrefetchFields(element(foundCount), rgn::FieldsStep::Element);
        return ++foundCount < count;
    });
    for (size_t n = foundCount > kElementAhead ? foundCount - kElementAhead : 0; n < foundCount; ++n)
        visitAt(n, foundCount);
    if (foundCount < count) core::Raise(core::kErrObjectNotSet); // as ElementAt would
}

// A region that cannot be made is a failed step like any other. The error state is reset
// at the rectangle step of every record, so only the last record's failure is left over.
bool TRGN::AppendElements(const std::function<void(const rgn::RecordSink& add)>& read) {
    // NOTE: DrawOrder is made once at the end, also when read raises: growing it at its
    // top for every element made reading a million elements quadratic.
    struct BuildOrder {
        rgn::ElementStore& store;
        ~BuildOrder() { store.Order.Reset(store.ElementsCount); }
    } buildOrder{m_store};
    bool lastMade = true;
    read([&](rgn::ElementRecord&& record) { lastMade = AppendElement(std::move(record), {}); });
    return lastMade;
}

bool TRGN::FileRead(std::u16string& sFileName) {
    const std::optional<std::u16string> name = ResolveFileName(sFileName);
    if (!name) return false;
    ClearMap();
    std::optional<host::TextFile> file;
    try {
        file.emplace(PathOf(*name), host::OpenMode::Input);
    } catch (const core::RuntimeError&) {
        return false;
    }
    bool complete = false;
    const bool lastMade = AppendElements([&](const rgn::RecordSink& add) {
        complete = rgn::ReadMapLines([&](std::string& line) { return file->LineInputBytes(line); }, add);
    });
    return complete && lastMade;
}

// The map goes to a new file beside the old one, which it replaces only once every line
// is written: a failed save leaves the old file as it was and no new file behind.
bool TRGN::FileSave(std::u16string& sFileName) {
    const std::optional<std::u16string> name = ResolveFileName(sFileName);
    if (!name) return false;
    try {
        host::ReplaceFileWriter writer(PathOf(*name));
        rgn::MapLineWriter lines([&](std::string_view block) { writer.Write(block); });
        VisitRecords([&](const rgn::RecordFields& record) { lines.Add(record); });
        lines.Finish();
        writer.Commit();
        return true;
    } catch (const core::RuntimeError&) {
        return false;
    }
}

ole::Variant TRGN::GetPLGData(std::u16string& sData) {
    std::u16string data;
    VisitRecords([&](const rgn::RecordFields& record) { rgn::AppendRecord(data, record); });
    sData = std::move(data);
    return {};
}

ole::Variant TRGN::SetPLGData(std::u16string sData) {
    ClearMap();
    // Failed steps, a region that cannot be made among them, are skipped without a word.
    AppendElements([&](const rgn::RecordSink& add) { rgn::ReadPLGData(sData, add); });
    return {};
}
