#include "control/MapRecord.h"

#include <charconv>

namespace rgn {

namespace {

void AppendNumber(std::u16string& out, int32_t value) {
    char digits[12];
    char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// The values that value(i) gives for i in [0, count), separated by ",".
template <class Value> void AppendList(std::u16string& out, size_t count, Value value) {
    for (size_t i = 0; i < count; ++i) {
        if (i) out += u',';
        AppendNumber(out, value(i));
    }
}

} // namespace

void AppendRecord(std::u16string& out, const ElementRecord& record) {
    const auto& points = record.points;
    const RECT& r = record.rectangle;
    const int32_t rectangle[] = {r.Left, r.Top, r.Right, r.Bottom};

    AppendNumber(out, record.kind);
    out += u'|';
    AppendList(out, points.size(), [&](size_t i) { return points[i].X; });
    out += u'/';
    AppendList(out, points.size(), [&](size_t i) { return points[i].Y; });
    out += u'|';
    out += record.caption;
    out += u'|';
    AppendNumber(out, record.itemData);
    out += u'|';
    AppendList(out, 4, [&](size_t i) { return rectangle[i]; });
    out += u'|';
    for (uint32_t colour : {record.backColor, record.foreColor, record.borderColor}) {
        AppendNumber(out, static_cast<int32_t>(colour));
        out += u'|';
    }
    out += kMarkerFirst;
    out += kMarkerLast;
}

std::u16string FormatRecord(const ElementRecord& record) {
    std::u16string out;
    AppendRecord(out, record);
    return out;
}

} // namespace rgn
