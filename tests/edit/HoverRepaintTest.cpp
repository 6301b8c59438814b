// Removing a hover frame through the real input path: afterwards the window shows what a
// full repaint shows, the elements lying on the hovered one and the selection marks
// over it included.
#include "PointedControl.h"

namespace edit_test {
namespace {

class HoverRepaint : public PointedControl {
protected:
    // A pond (1) with an island (2) on it and a jetty (3) reaching over its edge: both lie
    // on top of the pond and so do their marks. The map is 160 x 120 pixels.
    TRGN& Map(SIZE control) {
        return PlaceMap(control, {160, 120},
                        {{plgElliptic, {{20, 20}, {140, 100}}, u"Pond", 0xFF8080},
                         {plgRectangle, {{62, 46}, {100, 74}}, u"Isle", 0x80FF80},
                         {plgRectangle, {{112, 6}, {156, 42}}, u"Jetty", 0x80FFFF}});
    }

    // The window as a full repaint with the selection marks leaves it.
    gdi::Image FullRepaint(TRGN& c) {
        bool select = true;
        c.Repaint(select);
        return Shot();
    }

    // Empty when the window shows `expected`, else how many pixels differ and the first.
    std::string DifferenceFrom(const gdi::Image& expected) {
        return support::PixelDifference(Shot(), expected);
    }
};

TEST_F(HoverRepaint, LeavingAnElementShowsWhatAFullRepaintShows) {
    struct Selection {
        const char* what;
        int32_t element;
        bool selectionBox, editMode;
    };
    const Selection selections[] = {
        {"nothing selected", 0, true, false},
        {"the island as a box with grips", 2, true, true},
        {"the island as a box", 2, true, false},
        {"the jetty along its outline with grips", 3, false, true},
    };
    struct Path {
        const char* what;
        std::vector<POINT> moves; // map pixels: over the pond first, ending over empty space
    };
    const Path paths[] = {
        {"pond to empty space", {{40, 60}, {4, 116}}},
        {"pond straight onto the island", {{40, 60}, {80, 60}, {4, 116}}},
        {"pond straight onto the jetty", {{120, 50}, {130, 30}, {4, 116}}},
        {"pond, island, pond, empty space", {{40, 60}, {80, 60}, {58, 60}, {4, 116}}},
    };
    struct View {
        const char* what;
        SIZE control;
        int32_t margin; // the map's offset in the view
    };
    const View views[] = {{"the map fills the control", {160, 120}, 0},
                          {"the map centred in a larger control", {200, 160}, 20}};
    for (const View& view : views)
        for (const Selection& selection : selections) {
            TRGN& c = Map(view.control);
            c.PutSelectionBox(selection.selectionBox);
            c.PutEditMode(selection.editMode);
            bool repaint = false;
            c.SelectElement(selection.element, repaint);
            const gdi::Image full = FullRepaint(c);
            for (const Path& path : paths) {
                SCOPED_TRACE(std::string(view.what) + ", " + selection.what + ", " + path.what);
                const auto moveTo = [&](POINT at) { MoveTo(at.x + view.margin, at.y + view.margin); };
                moveTo(path.moves.front());
                EXPECT_NE(Shot().pixels, full.pixels) << "a hover frame shows";
                for (const POINT& at : path.moves)
                    moveTo(at);
                EXPECT_EQ(DifferenceFrom(full), "");
                EXPECT_EQ(FullRepaint(c).pixels, full.pixels);
            }
        }
}

} // namespace
} // namespace edit_test
