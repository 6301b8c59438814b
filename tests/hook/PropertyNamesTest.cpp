/*
 * Pins the exact text built for window property names from a window number, a message and a client
 * index, and the text that describes a message number, known or not.
 */
#include "hook/PropertyNames.h"

#include "hook/MessageNames.h"

#include <gtest/gtest.h>

namespace {

// Numbers come out in signed decimal, so a minus sign lands after the C prefix, as in C-5, and
// 0x7FFFFFFF becomes 2147483647.
TEST(PropertyNames, DecimalWithoutPaddingAndSignedOnlyWhenNegative) {
    EXPECT_EQ(hook::OldProcName(1234), "1234");
    EXPECT_EQ(hook::RegistrationCountName(1234), "C1234");
    EXPECT_EQ(hook::MessageCountName(1234, 15), "1234#15C");
    EXPECT_EQ(hook::ClientName(1234, 15, 1), "1234#15#1");
    EXPECT_EQ(hook::ClientName(1234, 15, 12), "1234#15#12");
    EXPECT_EQ(hook::OldProcName(-5), "-5");
    EXPECT_EQ(hook::RegistrationCountName(-5), "C-5");
    EXPECT_EQ(hook::MessageCountName(-5, -2), "-5#-2C");
    EXPECT_EQ(hook::ClientName(0x7FFFFFFF, 0, 3), "2147483647#0#3");
}

TEST(MessageNames, KnownUnknownAndTheHitTestGap) {
    // An unnamed number shows hex without padding, then signed decimal: 0x0401 gives 401 - 1025,
    // while -1 gives FFFFFFFF - -1. 0x0084 gets neither a name nor this fallback, just an empty
    // string.
    const std::pair<int32_t, std::u16string> cases[] = {
        {0x0000, u"WM_NULL "},
        {0x0001, u"WM_CREATE "},
        {0x000F, u"WM_PAINT "},
        {0x0082, u"WM_NCDESTROY "},
        {0x0084, u""},
        {0x0113, u"WM_TIMER "},
        {0x0114, u"WM_HSCROLL "},
        {0x0215, u"WM_CAPTURECHANGED "},
        {0x0400, u"WM_USER "},
        {0x0004, u"стойност 4 - 4"},
        {0x0401, u"стойност 401 - 1025"},
        {0xC0DE, u"стойност C0DE - 49374"},
        {-1, u"стойност FFFFFFFF - -1"},
    };
    for (const auto& [msg, name] : cases)
        EXPECT_EQ(hook::MessageName(msg), name) << msg;
}

TEST(MessageNames, TheTableNames176Messages) {
    int named = 0;
    for (int32_t msg = 0; msg <= 0xFFFF; ++msg) {
        std::u16string name = hook::MessageName(msg);
        // The prefix separates names from the fallback text and from the empty result for 0x0084.
        if (name.starts_with(u"WM_")) {
            ++named;
            EXPECT_EQ(name.back(), u' ');
        }
    }
    EXPECT_EQ(named, 176);
}

} // namespace
