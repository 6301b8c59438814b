#include "control/MapRecordReader.h"

#include "control/TextSplit.h"
#include "platform/core/CodePage.h"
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

template <class Char> bool IsBlank(std::basic_string_view<Char> text) {
    return std::all_of(text.begin(), text.end(),
                       [](Char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

template <class Char> int32_t ReadNumber(std::basic_string_view<Char> text) {
    return core::RoundToInt32(core::LeadingNumber(text));
}

// The leading number of the next piece of a list; false when there is none left. A piece
// that is a plain integer is found and read in one pass.
// NOTE: finding each comma and then reading the number before it took twice as long.
template <class Char> bool NextNumber(Pieces<Char>& pieces, double& value) {
    const size_t length = core::ScanPlainInteger(pieces.Rest(), value);
    if (length > 0 && pieces.TakeIfPiece(length)) return true;
    std::basic_string_view<Char> piece;
    if (!pieces.Next(piece)) return false;
    value = core::LeadingNumber(piece);
    return true;
}

void AssignCaption(std::u16string& caption, std::u16string_view text) { caption.assign(text); }
void AssignCaption(std::u16string& caption, std::string_view ansi) { caption = core::AnsiToWide(ansi); }

} // namespace

std::optional<ElementRecord> MapRecordReader::Read(std::u16string_view text) {
    return ReadText(text);
}

std::optional<ElementRecord> MapRecordReader::ReadAnsi(std::string_view line) {
    if (core::AnsiKeepsAscii()) return ReadText(line);
    const std::u16string wide = core::AnsiToWide(line);
    return ReadText(std::u16string_view(wide));
}

template <class Char>
std::optional<ElementRecord> MapRecordReader::ReadText(std::basic_string_view<Char> text) {
    using View = std::basic_string_view<Char>;
    if (IsBlank(text)) return std::nullopt;
    Pieces<Char> fields(text, Char('|'));
    const View kind = fields.NextOrEmpty(), pointLists = fields.NextOrEmpty(), caption = fields.NextOrEmpty(),
               itemData = fields.NextOrEmpty(), rectangleField = fields.NextOrEmpty();
    const View colourFields[] = {fields.NextOrEmpty(), fields.NextOrEmpty(), fields.NextOrEmpty()};
    Pieces<Char> lists(pointLists, Char('/'));
    const View xList = lists.NextOrEmpty(), yList = lists.NextOrEmpty();
    ElementRecord& v = m_values;

    auto readKind = [&] { v.kind = static_cast<PLG_TYPE>(ReadNumber(kind)); };
    if (m_first)
        readKind();
    else
        m_steps.Run(readKind);
    m_first = false;

    m_steps.Clear();
    Pieces<Char> members(rectangleField, Char(','));
    int32_t* rectangle[] = {&v.rectangle.Left, &v.rectangle.Top, &v.rectangle.Right, &v.rectangle.Bottom};
    for (int32_t* member : rectangle) {
        View part;
        if (members.Next(part))
            m_steps.Run([&] { *member = core::StrictInteger(part); });
        else
            *member = 0;
    }

    std::vector<POINTAPI> points(CountPieces(xList, Char(',')));
    Pieces<Char> xs(xList, Char(',')), ys(yList, Char(','));
    for (POINTAPI& point : points) {
        double x = 0, y = 0;
        (void)NextNumber(xs, x);
        m_steps.Run([&] { point.X = core::RoundToInt32(x); });
        if (NextNumber(ys, y)) m_steps.Run([&] { point.Y = core::RoundToInt32(y); });
    }

    AssignCaption(v.caption, caption);
    m_steps.Run([&] { v.itemData = ReadNumber(itemData); });
    uint32_t* colours[] = {&v.backColor, &v.foreColor, &v.borderColor};
    for (size_t i = 0; i < 3; ++i)
        m_steps.Run([&] { *colours[i] = static_cast<uint32_t>(ReadNumber(colourFields[i])); });
    return ElementRecord{v.kind,      std::move(points), v.caption,   v.itemData,
                         v.rectangle, v.backColor,       v.foreColor, v.borderColor};
}

} // namespace rgn
