// The shown panel as the screen shows it: with its caption bar in each border style, and
// with the mouse over the close button, which lights the bar.
#include "PanelFixture.h"
#include "tests/support/Golden.h"

namespace {

using namespace panel_test;

class PanelGolden : public PanelTest {
protected:
    gdi::Image Shot() {
        user::PumpMessages();
        return display::Headless()->WindowShot(Panel());
    }
};

TEST_F(PanelGolden, CaptionBarInEachBorderStyle) {
    pano->PutCaption(u"Tools");
    const struct {
        panel::eBorders borders;
        const char* name;
    } styles[] = {
        {panel::BorderNone, "panel-none"}, {panel::BorderFlat, "panel-flat"}, {panel::Border3D, "panel-3d"}};
    for (const auto& style : styles) {
        pano->PutBorders(style.borders);
        Show(true);
        support::ExpectMatchesGolden(Shot(), style.name);
        pano->HidePanel();
    }
}

TEST_F(PanelGolden, CloseButtonHovered) {
    pano->PutCaption(u"Tools");
    pano->PutBorders(panel::Border3D);
    Show(true);
    const RECT bar = WindowRect(Bar());
    input->MoveTo({bar.Right - 6, bar.Top + (bar.Bottom - bar.Top) / 2});
    input->Settle();
    support::ExpectMatchesGolden(Shot(), "panel-close-hovered");
    pano->HidePanel();
}

} // namespace
