#pragma once
// Which installed font file stands for a face name.
#include <string>
#include <string_view>

namespace gdi {

struct FontFile {
    std::string path;
    int index = 0;
    std::string family;
    bool bold = false;   // the file's own weight is bold
    bool italic = false; // the file's own slant is italic or oblique
};

// The installed face of that family name when there is one; otherwise the first of a
// fixed list of sans faces that is installed, so a missing face ("Tahoma") always
// gets the same stand-in. An empty path when no font is installed at all.
[[nodiscard]] FontFile MatchFontFile(std::string_view family, bool bold, bool italic);

} // namespace gdi
