// The inverting previews of the gestures as the screen shows them mid-gesture, compared
// with golden PNGs in tests/golden/edit/: the dragged box, the rubber band of a point
// grip, the new-point marker and a dragged guide line. Each preview is drawn over its
// previous place, so going back to a place shows exactly what was shown there before.
#include "PointedControl.h"
#include "tests/support/Golden.h"

namespace edit_test {
namespace {

class PreviewGolden : public PointedControl {
protected:
    TRGN& Map(bool selectionBox) {
        TRGN& c =
            PlaceMap({140, 100}, {140, 100},
                     {{plgRectangle, {{20, 20}, {70, 60}}, u"Box", 0x80FF80, 0x0000C0},
                      {plgNormal, {{90, 20}, {125, 30}, {115, 80}, {85, 70}}, u"Free", 0xFF8080, 0x0000C0}});
        c.PutEditMode(true);
        c.PutSelectionBox(selectionBox);
        return c;
    }

    // The preview at `to`, compared with its golden; then the pointer goes to `away` and
    // comes back, which must leave the same picture.
    void ExpectPreview(const std::string& name, POINT to, POINT away) {
        MoveTo(to.x, to.y);
        const gdi::Image shown = Shot();
        support::ExpectMatchesGolden(shown, name);
        MoveTo(away.x, away.y);
        EXPECT_NE(Shot().pixels, shown.pixels) << name << ": the preview moved";
        MoveTo(to.x, to.y);
        EXPECT_EQ(Shot().pixels, shown.pixels) << name << ": drawn twice, a preview leaves nothing";
        Release();
    }
};

TEST_F(PreviewGolden, TheDraggedBox) {
    TRGN& c = Map(true);
    bool repaint = false;
    c.SelectElement(1, repaint);
    MoveTo(70, 60);
    Press();
    ExpectPreview("preview_box", {90, 75}, {60, 50});
}

TEST_F(PreviewGolden, ThePointGripRubberBand) {
    TRGN& c = Map(false);
    bool repaint = false;
    c.SelectElement(2, repaint);
    MoveTo(125, 30);
    Press();
    ExpectPreview("preview_rubber_band", {132, 12}, {110, 40});
}

TEST_F(PreviewGolden, TheNewPointMarker) {
    TRGN& c = Map(true);
    bool repaint = false;
    c.SelectElement(2, repaint);
    c.PutFindDotForAdd(true);
    MoveTo(100, 50);
    const gdi::Image before = Shot();
    MoveTo(110, 27);
    const gdi::Image shown = Shot();
    support::ExpectMatchesGolden(shown, "preview_marker");
    MoveTo(100, 50);
    EXPECT_EQ(Shot().pixels, before.pixels) << "off the edge the marker goes";
}

TEST_F(PreviewGolden, TheDraggedGuideLine) {
    TRGN& c = Map(true);
    bool vertical = true, refresh = true;
    c.AddLine(80, vertical, refresh);
    MoveTo(80, 90);
    Press();
    ExpectPreview("preview_guide_line", {45, 88}, {100, 88});
}

} // namespace
} // namespace edit_test
