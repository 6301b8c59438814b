/*
 * Resolves a face name plus bold and italic flags to a font file on disk through fontconfig.
 * MatchFontFile is the way in: it looks in a cache that lasts as long as the process, then asks
 * Match for the face itself, then for the names StandInsFor lists, and at last for any sans face.
 * Match accepts a fontconfig answer in exact mode only if the family name agrees, because
 * fontconfig offers a substitute for a family it lacks.
 */
#include "platform/gdi/FontMatch.h"

#include <algorithm>
#include <cctype>
#include <fontconfig/fontconfig.h>
#include <map>
#include <tuple>

namespace gdi {
namespace {

// Faces our layouts were designed with, and installed faces of near their widths, tried in
// the order of the rows: a wider stand-in makes fixed-position labels run into each other.
constexpr struct {
    std::string_view face, standIn;
} kPreferred[] = {
    {"Tahoma", "DejaVu Sans Condensed"},
};

// Stand-ins for any missing face, best first.
constexpr std::string_view kFallbacks[] = {"DejaVu Sans", "Liberation Sans", "Noto Sans", "FreeSans"};

// Names of different length compare unequal, since both ranges carry their ends. The lambda takes
// unsigned char because tolower is undefined for negative values.
bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// fontconfig's best match for the family; `exact` asks that the match really is that family.
bool Match(std::string_view family, bool bold, bool italic, bool exact, FontFile& out) {
    FcPattern* pattern = FcPatternCreate();
    const std::string name(family);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    // Both substitutions must run before FcFontMatch: they apply the configured rules and fill in
    // the properties the pattern leaves open.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return false;
    bool found = false;
    FcChar8* matchedFamily = nullptr;
    // A font can carry several family names, for example localized ones, so each is compared until
    // one fits.
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &matchedFamily) == FcResultMatch; ++i) {
        const std::string_view candidate(reinterpret_cast<const char*>(matchedFamily));
        if (!exact || SameName(candidate, family)) {
            // Copied into a string here, because candidate points into match, which is destroyed
            // below.
            out.family = candidate;
            found = true;
            break;
        }
    }
    FcChar8* file = nullptr;
    if (found && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        out.path = reinterpret_cast<const char*>(file);
        int index = 0, weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
        FcPatternGetInteger(match, FC_SLANT, 0, &slant);
        out.index = index;
        // Taken from the matched file, not the request: a bold request answered by a regular file
        // leaves bold false.
        out.bold = weight >= FC_WEIGHT_DEMIBOLD;
        out.italic = slant != FC_SLANT_ROMAN;
    } else {
        found = false;
    }
    FcPatternDestroy(match);
    return found;
}

} // namespace

std::vector<std::string_view> StandInsFor(std::string_view family) {
    std::vector<std::string_view> standIns;
    for (const auto& row : kPreferred)
        if (SameName(row.face, family)) standIns.push_back(row.standIn);
    standIns.insert(standIns.end(), std::begin(kFallbacks), std::end(kFallbacks));
    return standIns;
}

FontFile MatchFontFile(std::string_view family, bool bold, bool italic) {
    static std::map<std::tuple<std::string, bool, bool>, FontFile> cache;
    std::string key(family);
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    auto cached = cache.find({key, bold, italic});
    if (cached != cache.end()) return cached->second;

    static const bool ready = FcInit();
    FontFile file;
    if (ready) {
        bool found = !family.empty() && Match(family, bold, italic, true, file);
        for (std::string_view standIn : StandInsFor(family))
            if (!found) found = Match(standIn, bold, italic, true, file);
        if (!found) Match("sans-serif", bold, italic, false, file);
    }
    // Failures are cached too, so a font installed later is not noticed for a name already asked.
    cache.emplace(std::tuple{key, bold, italic}, file);
    return file;
}

} // namespace gdi
