// The spin control on a real display (SDL under Xvfb, input by xdotool): holding its up
// button, typing a number and the keys reach a late-bound host as the same events in
// the same order as on the headless screen, and leave the same picture on the screen.
#include "tests/support/SessionCheck.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// The hold steps from 3 up to Max 8 and no further however long it lasts, and commits on
// release; typing raises nothing until Enter; the up key steps without committing.
constexpr const char* kHeadlessLog = R"(> hold the up button
Change(4, 3)
Change(5, 4)
Change(6, 5)
Change(7, 6)
Change(8, 7)
> let go
ValueChanged() Value 8 OldValue 3
> type 5 and press Enter
ValueChanged() Value 5 OldValue 8
> the up key and Enter
Change(6, 5)
ValueChanged() Value 6 OldValue 5
)";

TEST(SpinEndToEnd, HoldingTypingAndKeysGiveTheHeadlessEventsAndPicture) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    support::ExpectBothScreensAgree(TARN_SPIN_SESSION, TARN_SPIN_OUT, kHeadlessLog);
}

} // namespace
