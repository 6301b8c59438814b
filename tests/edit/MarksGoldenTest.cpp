// The selection marks as the screen shows them, compared with golden PNGs in
// tests/golden/edit/: both styles, in and out of edit mode, on a rectangle and on a
// rounded rectangle whose corner size carries a grip of its own; and what the pointer
// leaving an element under them leaves on the screen.
#include "PointedControl.h"
#include "tests/support/Golden.h"

namespace edit_test {
namespace {

class MarksGolden : public PointedControl {};

TEST_F(MarksGolden, BothStylesInAndOutOfEditMode) {
    struct Row {
        const char* name;
        int32_t element;
        bool selectionBox, edit;
    };
    const Row rows[] = {
        {"box_rectangle", 1, true, false},      {"box_rectangle_edit", 1, true, true},
        {"outline_rectangle", 1, false, false}, {"outline_rectangle_edit", 1, false, true},
        {"box_roundrect", 2, true, false},      {"box_roundrect_edit", 2, true, true},
        {"outline_roundrect", 2, false, false}, {"outline_roundrect_edit", 2, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TRGN& c =
            PlaceMap({140, 100}, {140, 100},
                     {{plgRectangle, {{12, 12}, {62, 52}}, u"Box", 0x80FF80, 0x0000C0},
                      {plgRoundRectangle, {{76, 30}, {128, 86}, {24, 16}}, u"Round", 0xFF8080, 0x0000C0}});
        c.PutSelectionBox(row.selectionBox);
        c.PutEditMode(row.edit);
        bool repaint = false;
        c.SelectElement(row.element, repaint);
        support::ExpectMatchesGolden(Shot(), row.name);
    }
}

// The island and its grips lie on the pond: when the pond's hover frame goes, they stay.
TEST_F(MarksGolden, TheHoverFrameGoesAndLeavesWhatLiesOnTheElement) {
    TRGN& c = PlaceMap({140, 100}, {140, 100},
                       {{plgElliptic, {{10, 10}, {130, 90}}, u"Pond", 0xFF8080, 0x800000},
                        {plgRectangle, {{52, 36}, {90, 64}}, u"Isle", 0x80FF80, 0x0000C0}});
    c.PutEditMode(true);
    bool repaint = false;
    c.SelectElement(2, repaint);
    MoveTo(30, 50);
    MoveTo(4, 96);
    support::ExpectMatchesGolden(Shot(), "hover_left_pond");
}

} // namespace
} // namespace edit_test
