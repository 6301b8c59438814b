// Removing a hover frame through the real input path: afterwards the window shows what a
// full repaint shows, the elements lying on the hovered one and the selection marks
// over it included.
#include "PointedControl.h"

#include <random>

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

    std::vector<gdi::Image> Walk(bool rebuilt);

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

// The window after each step of a seeded walk of the pointer, with elements scrolled into
// view, zoomed, recoloured and moved under it. With `rebuilt` the outline kept from
// framing an element is never used: a colour set to the colour it is, before each move,
// counts as a change of the element.
std::vector<gdi::Image> HoverRepaint::Walk(bool rebuilt) {
    TRGN& c = PlaceMap({160, 120}, {320, 240},
                       {{plgElliptic, {{20, 20}, {140, 100}}, u"Pond", 0xFF8080},
                        {plgRectangle, {{62, 46}, {100, 74}}, u"Isle", 0x80FF80},
                        {plgNormal, {{150, 10}, {300, 40}, {200, 200}}, u"Wood", 0x80FFFF},
                        {plgRectangle, {{30, 150}, {120, 230}}, u"Field", 0xC0C0FF}});
    const auto item = [&](int32_t index) { return c.GetElements()->GetItem(ole::Variant(index)); };
    std::mt19937 rng(20);
    std::uniform_int_distribution<int> action(0, 9), element(1, 4), x(0, 159), y(0, 119);
    std::vector<gdi::Image> shots;
    for (int step = 0; step < 300; ++step) {
        int32_t index = element(rng);
        switch (action(rng)) {
        case 0: {
            bool animation = false;
            c.EnsureVisible(index, animation);
            break;
        }
        case 1:
            c.PutZoomFactor(c.GetZoomFactor() == 1 ? 1.5 : 1);
            break;
        case 2:
            item(index)->PutForeColor(OLE_COLOR(rng() & 0xFFFFFF));
            break;
        case 3: {
            std::vector<POINTAPI> points = rgn::PointsOf(item(index)->GetRegData());
            for (POINTAPI& p : points)
                p = {p.X + 7, p.Y + 5};
            item(index)->PutRegData(rgn::PointsVariant(std::move(points)));
            break;
        }
        default:
            if (rebuilt) item(1)->PutForeColor(item(1)->GetForeColor());
            MoveTo(x(rng), y(rng));
        }
        shots.push_back(Shot());
    }
    return shots;
}

TEST_F(HoverRepaint, KeptOutlinesRemoveFramesAsRebuiltOnesDo) {
    const std::vector<gdi::Image> kept = Walk(false), rebuilt = Walk(true);
    ASSERT_EQ(kept.size(), rebuilt.size());
    for (size_t step = 0; step < kept.size(); ++step)
        ASSERT_EQ(support::PixelDifference(kept[step], rebuilt[step]), "") << "step " << step;
}

} // namespace
} // namespace edit_test
