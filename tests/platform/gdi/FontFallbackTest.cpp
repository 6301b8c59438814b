// Without the condensed faces installed (fonts-dejavu-core alone), "Tahoma" falls back to the
// common stand-in. Runs in its own program: fontconfig reads its configuration once.
#include "platform/gdi/FontMatch.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace gdi::test {
namespace {

TEST(FontFallbackTest, TahomaFallsBackToTheCommonStandIn) {
    ASSERT_EQ(setenv("FONTCONFIG_FILE", TARN_FONT_CONFIG, 1), 0);
    for (bool bold : {false, true}) {
        const FontFile file = MatchFontFile("Tahoma", bold, false);
        EXPECT_EQ(file.family, "DejaVu Sans") << file.path;
        EXPECT_EQ(file.bold, bold) << file.path;
    }
}

} // namespace
} // namespace gdi::test
