#pragma once
// Which installed font file stands for a face name.
#include <string>
#include <string_view>
#include <vector>

namespace gdi {

struct FontFile {
    std::string path;
    int index = 0;
    std::string family;
    bool bold = false;   // the file's own weight is bold
    bool italic = false; // the file's own slant is italic or oblique
};

// The faces to try, best first, when `family` is not installed: the stand-ins of near its
// widths chosen for that face (case-insensitive), then a fixed list of sans faces, so a
// missing face always gets the same stand-in.
[[nodiscard]] std::vector<std::string_view> StandInsFor(std::string_view family);

// The installed face of that family name when there is one; otherwise the first of
// StandInsFor(family) that is installed, and fontconfig's sans as the last resort. An
// empty path when no font is installed at all.
[[nodiscard]] FontFile MatchFontFile(std::string_view family, bool bold, bool italic);

} // namespace gdi
