#include "control/MapRecordReader.h"

#include "control/TextSplit.h"
#include "platform/core/NumberText.h"
#include "platform/core/Rounding.h"

#include <algorithm>
#include <vector>

namespace rgn {

// What a record that lacks parts gives (nothing in the system writes such records; the
// reader never looks past the parts a record holds):
//
//   record                                   element
//   ---------------------------------------  -----------------------------------------------
//   blank (empty or only white space)        none: skipped, error state untouched
//   fewer than the eight fields              missing numbers 0, missing caption empty
//   field 1 without "/"                      the x-list gives the points, every Y is 0
//   y-list shorter than the x-list           the missing Y are 0; surplus Y are ignored
//   rectangle with fewer than four members   the missing members are 0
//   fewer points than the kind needs         kept as read; it builds no region (Shape.h)
//
// A step that fails (a number outside 32 bits, a rectangle member that is not a number)
// keeps the value the previous record left (0 in the first one); coordinates keep 0,
// because every record starts a new point list.

namespace {

bool IsBlank(std::u16string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; });
}

int32_t ReadNumber(std::u16string_view text) {
    return core::RoundToInt32(core::LeadingNumber(text));
}

std::u16string_view PartAt(const std::vector<std::u16string_view>& parts, size_t i) {
    return i < parts.size() ? parts[i] : std::u16string_view{};
}

} // namespace

std::optional<ElementRecord> MapRecordReader::Read(std::u16string_view text) {
    if (IsBlank(text)) return std::nullopt;
    const auto fields = SplitText(text, u'|');
    const auto pointLists = SplitText(PartAt(fields, 1), u'/');
    const auto xs = SplitText(PartAt(pointLists, 0), u',');
    const auto ys = SplitText(PartAt(pointLists, 1), u',');
    ElementRecord& v = m_values;

    auto readKind = [&] { v.kind = static_cast<PLG_TYPE>(ReadNumber(PartAt(fields, 0))); };
    if (m_first)
        readKind();
    else
        m_steps.Run(readKind);
    m_first = false;

    m_steps.Clear();
    const auto members = SplitText(PartAt(fields, 4), u',');
    int32_t* rectangle[] = {&v.rectangle.Left, &v.rectangle.Top, &v.rectangle.Right, &v.rectangle.Bottom};
    for (size_t i = 0; i < 4; ++i) {
        if (i < members.size())
            m_steps.Run([&] { *rectangle[i] = core::StrictInteger(members[i]); });
        else
            *rectangle[i] = 0;
    }

    v.points.assign(xs.size(), POINTAPI{});
    for (size_t i = 0; i < xs.size(); ++i) {
        m_steps.Run([&] { v.points[i].X = ReadNumber(xs[i]); });
        if (i < ys.size()) m_steps.Run([&] { v.points[i].Y = ReadNumber(ys[i]); });
    }

    v.caption.assign(PartAt(fields, 2));
    m_steps.Run([&] { v.itemData = ReadNumber(PartAt(fields, 3)); });
    uint32_t* colours[] = {&v.backColor, &v.foreColor, &v.borderColor};
    for (size_t i = 0; i < 3; ++i)
        m_steps.Run([&] { *colours[i] = static_cast<uint32_t>(ReadNumber(PartAt(fields, 5 + i))); });
    return v;
}

} // namespace rgn
