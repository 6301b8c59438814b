#pragma once
// The text of one element: a line of a map file without its line end, and one record
// of a data string.
//   kind "|" x-list "/" y-list "|" caption "|" item-data "|" Left "," Top "," Right ","
//   Bottom "|" back "|" fore "|" border "|" marker
// Numbers are signed decimals; colours are written as the signed value of the OLE colour,
// so system colours come out negative. There is no escaping: a caption holding "|" or a
// line end does not come back as it was.
#include "control/ElementRecord.h"

#include <span>
#include <string>
#include <string_view>

namespace rgn {

// U+0415 U+0412; records of a data string are found by these letters.
inline constexpr char16_t kMarkerFirst = u'\u0415';
inline constexpr char16_t kMarkerLast = u'\u0412';
inline constexpr std::u16string_view kMarker = u"\u0415\u0412";

// One element's fields as they are written, borrowed from a record or from an element.
struct RecordFields {
    PLG_TYPE kind = plgNothing;
    std::span<const POINTAPI> points;
    std::u16string_view caption;
    int32_t itemData = 0;
    RECT rectangle;
    uint32_t backColor = 0;
    uint32_t foreColor = 0;
    uint32_t borderColor = 0;
};

[[nodiscard]] RecordFields FieldsOf(const ElementRecord& record);

void AppendRecord(std::u16string& out, const RecordFields& record);
[[nodiscard]] std::u16string FormatRecord(const RecordFields& record);

// The most characters the record up to its marker takes with a caption of captionSize.
[[nodiscard]] size_t FieldsRoom(const RecordFields& record, size_t captionSize);
// Writes the record up to its marker at `at`, which has FieldsRoom bytes, and returns its end.
// Every field but the caption is ASCII: the caption is given in the code page's bytes, or
// taken from the record when each of its characters is below 0x80 and the code page keeps ASCII.
char* WriteFields(char* at, const RecordFields& record, std::string_view caption);
char* WriteAsciiFields(char* at, const RecordFields& record);

} // namespace rgn
