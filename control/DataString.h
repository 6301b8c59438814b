#pragma once
// The polygon data string: the records of every element, in element order, one right
// after the other, in wide text (no code page). Records are found by the marker: the
// string is split at its last letter, and within each piece every part followed by the
// first letter is a record; the text after the last marker is ignored.
#include "control/ElementRecord.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rgn {

[[nodiscard]] std::u16string FormatPLGData(std::span<const ElementRecord> records);

// The elements are the records found, so a piece without a record adds nothing and
// one with two records adds two; the empty string and text without a marker give none.
// A failure before the rectangle step of the first record is raised; later failures
// are skipped as in a map file.
[[nodiscard]] std::vector<ElementRecord> ParsePLGData(std::u16string_view data);
// The same, handing each element to add as it is read instead of keeping a list.
void ReadPLGData(std::u16string_view data, const RecordSink& add);

} // namespace rgn
