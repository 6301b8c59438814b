#pragma once
// What the map reader does to one line that is not as the writer makes it: the parts it
// skips, the numbers it reads as 0 or takes only the leading part of, the fields it finds
// missing. A line the writer made gives nothing.
#include <string>
#include <string_view>
#include <vector>

namespace tarnmap {

// One message per fault, in field order. first says the line is the file's first, where a
// failing kind stops the whole read.
[[nodiscard]] std::vector<std::string> CheckLine(std::string_view line, bool first);

} // namespace tarnmap
