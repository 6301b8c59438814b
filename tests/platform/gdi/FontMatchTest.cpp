// Which installed font stands for a face name: a face's own stand-ins, then the common list.
#include "platform/gdi/FontMatch.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace gdi::test {
namespace {

TEST(FontMatchTest, StandInsPutAFacesOwnBeforeTheCommonList) {
    const std::vector<std::string_view> common = StandInsFor("No Such Face 123");
    ASSERT_FALSE(common.empty());
    EXPECT_EQ(common.front(), "DejaVu Sans");
    const struct {
        std::string_view family;
        std::vector<std::string_view> own;
    } rows[] = {
        {"Tahoma", {"DejaVu Sans Condensed"}},
        {"tAHOMA", {"DejaVu Sans Condensed"}},
        {"Tahoma Bold", {}}, // a name is matched whole
        {"Taho", {}},
        {"", {}},
        {"DejaVu Sans", {}},
    };
    for (const auto& row : rows) {
        std::vector<std::string_view> expected = row.own;
        expected.insert(expected.end(), common.begin(), common.end());
        EXPECT_EQ(StandInsFor(row.family), expected) << row.family;
    }
}

// The unknown face is looked up in the same style each time. It gets plain "DejaVu Sans", which
// shows that the condensed face comes from Tahoma's own entry. Both faces must be installed in all
// four styles for this to pass.
TEST(FontMatchTest, TahomaGetsTheCondensedFaceInEveryStyle) {
    for (bool bold : {false, true})
        for (bool italic : {false, true}) {
            const FontFile tahoma = MatchFontFile("Tahoma", bold, italic);
            EXPECT_EQ(tahoma.family, "DejaVu Sans Condensed") << bold << italic;
            EXPECT_EQ(tahoma.bold, bold) << tahoma.path;
            EXPECT_EQ(tahoma.italic, italic) << tahoma.path;
            const FontFile other = MatchFontFile("No Such Face 123", bold, italic);
            EXPECT_EQ(other.family, "DejaVu Sans") << bold << italic;
            EXPECT_EQ(other.bold, bold) << other.path;
            EXPECT_EQ(other.italic, italic) << other.path;
        }
}

} // namespace
} // namespace gdi::test
