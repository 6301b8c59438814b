#pragma once
// The registration file a library's build writes next to it (<Library>.tarnreg, see
// tarn_register_library in cmake/TarnHelpers.cmake): lines "library <Name>",
// "file <libfile.so>" and one "class <ProgID>" per class. Blank lines and lines
// starting with '#' are skipped; words are separated by blanks or tabs.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ole {

struct Registration {
    std::string library;
    std::string file; // relative to the folder of the registration file
    std::vector<std::u16string> classes;
};

// Nothing when a line is not understood or the name or the file is missing.
[[nodiscard]] std::optional<Registration> ParseRegistration(std::string_view text);

} // namespace ole
