#pragma once
// The text of one element: a line of a map file without its line end, and one record
// of a data string.
//   kind "|" x-list "/" y-list "|" caption "|" item-data "|" Left "," Top "," Right ","
//   Bottom "|" back "|" fore "|" border "|" marker
// Numbers are signed decimals; colours are written as the signed value of the OLE colour,
// so system colours come out negative. There is no escaping: a caption holding "|" or a
// line end does not come back as it was.
#include "control/ElementRecord.h"

#include <string>
#include <string_view>

namespace rgn {

// U+0415 U+0412; records of a data string are found by these letters.
inline constexpr char16_t kMarkerFirst = u'\u0415';
inline constexpr char16_t kMarkerLast = u'\u0412';

void AppendRecord(std::u16string& out, const ElementRecord& record);
[[nodiscard]] std::u16string FormatRecord(const ElementRecord& record);

} // namespace rgn
