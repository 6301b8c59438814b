// The spin box as the screen shows it, compared with golden PNGs in tests/golden/spin/:
// at rest, with the pointer over the up button, and held down on the down button after
// its first repeats (the picture stays the hover one while pressed).
#include "SpinFixture.h"
#include "tests/support/Golden.h"

namespace spin_test {
namespace {

class SpinGolden : public SpinTest {
protected:
    gdi::Image Shot() {
        user::PumpMessages();
        return display::Headless()->WindowShot(Site().hWnd());
    }
};

TEST_F(SpinGolden, AtRestHoveredAndPressed) {
    Place("[TSpin1]\nValue = Long 50\n");
    MoveTo(kText);
    support::ExpectMatchesGolden(Shot(), "spin_normal");
    MoveTo(kUp);
    support::ExpectMatchesGolden(Shot(), "spin_hover");
    MoveTo(kDown);
    Press();
    Run(900);
    support::ExpectMatchesGolden(Shot(), "spin_pressed");
    Release();
}

} // namespace
} // namespace spin_test
