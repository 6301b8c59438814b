// SelectElement on a hosted control: when it repaints, what it announces and when, its
// result, and the Copy entry of the context menu.
#include "PointedControl.h"
#include "platform/gdi/Gdi.h"

namespace edit_test {
namespace {

// Magenta reads the same as a COLORREF and as a screenshot pixel.
constexpr COLORREF kScribble = 0xFF00FF;

class Selection : public PointedControl {
protected:
    TRGN& Map() {
        return PlaceMap({160, 100}, {160, 100},
                        {{plgRectangle, {{10, 10}, {60, 50}}, u"1", 0x80FF80},
                         {plgRoundRectangle, {{80, 20}, {150, 90}, {20, 16}}, u"2", 0xFF8080}});
    }

    // A pixel the control did not draw: it survives exactly until the next repaint.
    void Scribble(TRGN& c) {
        SetPixel(c.hDC(), 1, 1, kScribble);
        user::PumpMessages();
    }
    bool Scribbled() { return Shot().At(1, 1) == kScribble; }

    bool CopyEnabled(TRGN& c) { return c.ContextMenu().Find(u"m_copy")->Enabled(); }
};

TEST_F(Selection, DeselectingWithNothingSelectedDoesNothing) {
    TRGN& c = Map();
    c.PutEditMode(true);
    Scribble(c);
    EXPECT_TRUE(Scribbled()) << "scribble shows";
    bool repaint = false;
    EXPECT_FALSE(c.SelectElement(0, repaint));
    EXPECT_TRUE(Scribbled()) << "no repaint";
    EXPECT_EQ(log->Take(), Events{});
    EXPECT_FALSE(CopyEnabled(c));
}

TEST_F(Selection, ReselectingTheSelectedElementRedrawsItsMarksWithoutAnEvent) {
    TRGN& c = Map();
    bool repaint = false;
    c.SelectElement(1, repaint);
    EXPECT_EQ(log->Take(), Events{"SelectedChange 0 1 while 0"});
    const gdi::Image marked = Shot();
    Scribble(c);
    c.SelectElement(1, repaint);
    EXPECT_FALSE(Scribbled()) << "repainted";
    EXPECT_EQ(Shot().pixels, marked.pixels);
    EXPECT_EQ(log->Take(), Events{});
    c.SelectElement(2, repaint);
    c.SelectElement(7, repaint);
    EXPECT_EQ(log->Take(), (Events{"SelectedChange 1 2 while 1", "SelectedChange 2 0 while 2"}));
}

TEST_F(Selection, TheResultIsAlwaysFalse) {
    TRGN& c = Map();
    for (const bool edit : {false, true}) {
        c.PutEditMode(edit);
        for (const int32_t index : {1, 2, 2, 0, -3, 3, 1})
            for (bool repaint : {false, true})
                EXPECT_FALSE(c.SelectElement(index, repaint)) << index << repaint;
    }
}

TEST_F(Selection, CopyIsEnabledExactlyWhileAnElementIsSelectedInEditMode) {
    TRGN& c = Map();
    struct Row {
        bool edit;
        int32_t index;
        bool copy;
    };
    const Row rows[] = {{true, 1, true},   {true, 0, false},  {true, 2, true},  {true, 5, false},
                        {false, 1, false}, {false, 0, false}, {true, -1, false}};
    for (const Row& row : rows) {
        c.PutEditMode(row.edit);
        bool repaint = false;
        c.SelectElement(row.index, repaint);
        EXPECT_EQ(CopyEnabled(c), row.copy) << row.edit << " " << row.index;
    }
}

} // namespace
} // namespace edit_test
