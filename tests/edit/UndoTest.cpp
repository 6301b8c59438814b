// Undo and redo through the real input path: seeded random edits by mouse, keys, menu and
// interface, then every step back gives the first map byte for byte and every step forward
// the last; the limit, a new edit after undo, a step that cannot be applied, and the
// reads that forget the history.
#include "CommandedControl.h"
#include "edit/DragRules.h"
#include "platform/core/CodePage.h"
#include "platform/core/RuntimeError.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/RegionApi.h"
#include "tests/support/AutomationCalls.h"
#include "tests/support/TempFolder.h"

#include <random>

namespace edit_test {
namespace {

// 1 a rectangle, 2 a free polygon, 3 a rounded rectangle, 4 an oval; clear of (5, 5).
const std::vector<Shape> kShapes = {
    {plgRectangle, {{20, 20}, {70, 60}}, u"Box", 0x80FF80},
    {plgNormal, {{90, 20}, {150, 20}, {120, 70}}, u"Tri", 0x8080FF},
    {plgRoundRectangle, {{30, 90}, {100, 140}, {20, 30}}, u"Round", 0xFF8080, 0x0000C0},
    {plgElliptic, {{130, 90}, {190, 130}}, u"Oval", 0x40C0C0},
};

// What must come back: the map file, the stacking order and the window drawn from the layers.
struct MapState {
    std::string file;
    // Element indexes from front to back: InsideOf takes front() as the topmost, and a map of five
    // elements added in turn reads 5, 4, 3, 2, 1.
    std::vector<int32_t> order;
    std::vector<uint32_t> picture;
    // The defaulted comparison covers all three members, so two equal states agree in saved bytes,
    // stacking and pixels at once.
    friend bool operator==(const MapState&, const MapState&) = default;
};

class Undo : public CommandedControl {
protected:
    // The map as read: nothing to undo.
    TRGN& Map() {
        TRGN& c = FocusedMap({220, 160}, {220, 160}, kShapes);
        c.ClearUndo();
        return c;
    }

    // Saves over map.rgn in the test's folder and reads the bytes back, then repaints before the
    // shot is taken. It runs between undo and redo in several tests, so neither the save nor the
    // repaint may record a step or drop one.
    MapState StateOf(TRGN& c) {
        std::u16string name = core::Utf8ToWide((folder / "map.rgn").string());
        EXPECT_TRUE(c.FileSave(name));
        bool select = false;
        c.Repaint(select);
        return {support::ReadBytes(folder / "map.rgn"), c.DrawOrder(), Shot().pixels};
    }

    // A client pixel inside element i's region, or nullopt.
    static std::optional<POINT> InsideOf(TRGN& c, int32_t i) {
        const HRGN region = HRGN(c.GetElements()->GetItem(ole::Variant(i))->GetHandle());
        RECT box{};
        // GetRgnBox returns 0 when it fails, for example on a handle that is no region, and then
        // there is no point to give.
        if (!GetRgnBox(region, &box)) return std::nullopt;
        // The scan starts at the middle of the box and covers only its lower right quarter, right
        // and bottom edges excluded. A region that leaves that quarter empty gives nullopt
        // although it has pixels elsewhere. An element that isn't frontmost also gives nullopt,
        // because a click there could land on whatever covers it.
        for (int32_t y = (box.Top + box.Bottom) / 2; y < box.Bottom; ++y)
            for (int32_t x = (box.Left + box.Right) / 2; x < box.Right; ++x)
                if (PtInRegion(region, x, y) && c.DrawOrder().front() == i) return POINT{x, y};
        return std::nullopt;
    }

    // Raising the element must come first, since InsideOf accepts only the front one. If the order
    // changes, the raise is an undo step of its own, which tests that count steps have to include.
    // When no pixel is found there is no click, and the selection stays as it was.
    void SelectByClick(TRGN& c, int32_t i) {
        int32_t front = i;
        c.BringToFront(front);
        if (const std::optional<POINT> at = InsideOf(c, i)) ClickAt(at->x, at->y);
    }

    // One random edit through the way a user or a host makes it.
    void RandomEdit(TRGN& c, std::mt19937& random) {
        // Both bounds are included, and low must not exceed high. All choices draw from the one
        // generator, so adding or reordering a pick changes every edit that follows it for a given
        // seed.
        const auto pick = [&](int32_t low, int32_t high) {
            return std::uniform_int_distribution<int32_t>(low, high)(random);
        };
        const int32_t count = c.GetElementsCount();
        // Element indexes start at 1, so 0 stands for an empty map.
        int32_t i = count > 0 ? pick(1, count) : 0;
        const ole::Ref<_Element> element = i > 0 ? c.GetElements()->GetItem(ole::Variant(i)) : nullptr;
        switch (pick(0, 11)) {
        case 0: // drag the element
            if (const std::optional<POINT> at = InsideOf(c, i))
                DragThrough({*at, {at->x + 1, at->y}, {at->x + pick(-15, 15), at->y + pick(-15, 15)}});
            break;
        case 1: { // drag one of its grips, on its box or on its points
            c.PutSelectionBox(pick(0, 1) == 1);
            bool repaint = false;
            c.SelectElement(i, repaint);
            // Besides skipping an element without enough grips, this keeps the pick below valid:
            // with an empty list its upper bound would be -1, under its lower bound of 0.
            if (c.GripRegions().size() < 2) break;
            RECT grip{};
            GetRgnBox(c.GripRegions()[size_t(pick(0, int32_t(c.GripRegions().size()) - 1))], &grip);
            // The press goes to the middle of the grip's bounding box, and the last point lies up
            // to 12 pixels from it on either axis.
            const POINT at{(grip.Left + grip.Right) / 2, (grip.Top + grip.Bottom) / 2};
            DragThrough({at, {at.x + 1, at.y + 1}, {at.x + pick(-12, 12), at.y + pick(-12, 12)}});
            break;
        }
        case 2:
            SelectByClick(c, i);
            // One to three moves of the same element, right and down mixed. They merge into one
            // step, as ARunOfKeysOnOneElementIsOneStep checks.
            for (int32_t n = pick(1, 3); n > 0; --n)
                Key(pick(0, 1) ? "ctrl+Right" : "ctrl+Down");
            break;
        case 3:
            SelectByClick(c, i);
            Key(pick(0, 1) ? "shift+Left" : "shift+Down");
            break;
        case 4:
            // Deleting stops at two elements. As the map starts with four and nothing else here
            // removes any, i is at least 1 in each round, which the cases that use it untested
            // depend on.
            if (count <= 2) break;
            SelectByClick(c, i);
            Key("Delete");
            break;
        case 5:
            // Adding and pasting both stop at seven elements, so together with the floor for
            // Delete the map stays between two and seven.
            if (count < 7) PickFromMenu({kAdd, UINT(pick(0, 3))});
            break;
        case 6:
            if (count >= 7) break;
            SelectByClick(c, i);
            Key("ctrl+c");
            Key("ctrl+v");
            break;
        case 7:
            if (!element) break;
            element->PutCaption(u"C" + std::u16string(1, char16_t(u'a' + pick(0, 25))));
            element->PutBackColor(OLE_COLOR(pick(0, 0xFFFFFF)));
            // Values set through the element's interface are followed by a redraw, because StateOf
            // only repaints from the layers and the last picture has to show the new values.
            c.RedrawPicture();
            break;
        case 8:
            if (!element) break;
            // Reads the element's points, shifts them by up to 5 pixels each way and writes them
            // back whole, as a host would that replaces the region data.
            element->PutRegData(rgn::PointsVariant(rgn::ShiftPoints(
                rgn::PointsOf(element->GetRegData()), element->GetItemType(), {pick(-5, 5), pick(-5, 5)})));
            c.RedrawPicture();
            break;
        case 9:
            if (i > 0) c.BringToFront(i);
            break;
        case 10: {
            // The test for 0 comes first, so element is not null when its type is read. Polygons
            // are left out of this case.
            if (i == 0 || element->GetItemType() == plgNormal) break;
            int16_t down = int16_t(pick(-4, 4)), right = int16_t(pick(-4, 4)), step = int16_t(pick(-3, 3));
            eDirection direction = eDirection(pick(0, 3));
            bool redraw = true, just = false;
            c.ElementMove(i, down, right);
            c.ElementResize(i, step, direction, redraw, just);
            break;
        }
        case 11: { // a point on a polygon's first edge, or on a rectangle's top, which makes it a polygon
            // Without an element the kind is plgNothing, which the next line turns away before
            // element is used.
            const PLG_TYPE kind = element ? element->GetItemType() : plgNothing;
            if (kind != plgNormal && kind != plgRectangle) break;
            const std::vector<POINTAPI> points = rgn::PointsOf(element->GetRegData());
            // A rectangle is stored as two opposite corners, so its top side ends at the second
            // corner's X and the first one's Y. For {20,20} {70,60} that is (70,20), and the point
            // is added at (45,20).
            const POINTAPI end = kind == plgNormal ? points[1] : POINTAPI{points[1].X, points[0].Y};
            c.AddDot(i, (points[0].X + end.X) / 2, (points[0].Y + end.Y) / 2);
            c.RedrawPicture();
            break;
        }
        }
    }

    support::TempFolder folder;
};

// The whole history has to fit in the undo limit, 100 unless set otherwise: if the oldest steps
// were dropped, undoing could not reach the first map. More edits per seed, or edits that make
// more steps, use up that room.
TEST_F(Undo, RandomEditsUndoToTheFirstMapAndRedoToTheLast) {
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TRGN& c = Map();
        const MapState first = StateOf(c);
        // The generator's sequence is fixed by the C++ standard but the distribution's algorithm
        // is not, so a seed repeats its edits with the same library and may give others with a
        // different one.
        std::mt19937 random(seed);
        for (int edit = 0; edit < 30; ++edit)
            RandomEdit(c, random);
        const MapState last = StateOf(c);
        int32_t steps = 0;
        // The cap of 200 ends the loop if an undo reports success without using up its step.
        for (; c.GetCanUndo() && steps < 200; ++steps)
            ASSERT_TRUE(c.Undo()) << "step " << steps;
        EXPECT_FALSE(c.Undo());
        const MapState undone = StateOf(c);
        EXPECT_EQ(undone.file, first.file);
        EXPECT_EQ(undone.order, first.order);
        EXPECT_TRUE(undone.picture == first.picture) << "the picture after undoing all";
        // StateOf only repaints, so undone.picture shows the layers as the undo steps left them.
        // Drawing everything anew must give the same pixels, or some step left an old layer
        // behind. The redraw must also keep the redo steps, which the next loop needs.
        c.RedrawPicture();
        EXPECT_TRUE(StateOf(c).picture == undone.picture) << "undo left what a full repaint draws";
        while (c.GetCanRedo())
            ASSERT_TRUE(c.Redo());
        EXPECT_TRUE(StateOf(c) == last) << "redo all gives the last map";
        // The EXPECT checks let the test run on, so this stops at the first failing seed instead
        // of repeating the failure for the rest.
        if (HasFailure()) break;
    }
}

TEST_F(Undo, ADragIsOneStepAndTheKeysTakeItBackAndForth) {
    TRGN& c = Map();
    const std::string before = PointsText(c, 1);
    DragThrough({{40, 40}, {41, 40}, {50, 45}, {60, 50}});
    const std::string moved = PointsText(c, 1);
    ASSERT_NE(moved, before);
    ASSERT_EQ(c.GetSelectedElement(), 1);
    log->Take();
    Key("ctrl+z");
    EXPECT_EQ(PointsText(c, 1), before);
    EXPECT_FALSE(c.GetCanUndo()) << "one gesture, one step";
    // The event gives the old selection, then the new one. The selection belongs to the step: undo
    // brings back 0, as before the drag, and redo selects 1 again.
    EXPECT_EQ(log->Take(), Events{"SelectedChange 1 0 while 1"}) << "nothing was selected before the drag";
    Key("ctrl+y");
    EXPECT_EQ(PointsText(c, 1), moved);
    EXPECT_EQ(c.GetSelectedElement(), 1);
    EXPECT_EQ(log->Take(), Events{"SelectedChange 0 1 while 0"});
    // Out of edit mode the keys do nothing.
    c.PutEditMode(false);
    Key("ctrl+z");
    EXPECT_EQ(PointsText(c, 1), moved);
    EXPECT_TRUE(c.GetCanUndo());
}

TEST_F(Undo, AnUndoWhileAGestureIsUnderWayTakesBackWhatItDidSoFar) {
    TRGN& c = Map();
    const ole::Ref<_Element> box = c.GetElements()->GetItem(ole::Variant(1));
    MoveTo(40, 40);
    Press();
    box->PutCaption(u"Held"); // as a host's handler might
    // The press opened a step and the caption change joined it. GetCanUndo doesn't report a step
    // that is still open, yet Undo takes it back, so the two disagree until the release.
    EXPECT_FALSE(c.GetCanUndo()) << "the gesture's step is still open";
    EXPECT_TRUE(c.Undo());
    EXPECT_EQ(box->GetCaption(), u"Box");
    Release();
    // The release must neither record an empty step nor count as a new edit. Either would show
    // here or make the Redo below fail.
    EXPECT_FALSE(c.GetCanUndo()) << "the rest of the gesture changed nothing";
    EXPECT_TRUE(c.Redo());
    EXPECT_EQ(box->GetCaption(), u"Held");
}

TEST_F(Undo, ARunOfKeysOnOneElementIsOneStep) {
    TRGN& c = Map();
    const std::string before = PointsText(c, 1);
    // Element 1 starts at the back, so raising it is a real change and the oldest of three steps.
    // The five keys make the other two: three moves, then two resizes. A change from ctrl to shift
    // ends a run, but a change of direction doesn't.
    SelectByClick(c, 1);
    Key("ctrl+Right");
    Key("ctrl+Right");
    Key("ctrl+Down");
    const std::string moved = PointsText(c, 1);
    Key("shift+Left");
    Key("shift+Left");
    EXPECT_TRUE(c.Undo());
    EXPECT_EQ(PointsText(c, 1), moved) << "the resize run goes at once";
    EXPECT_TRUE(c.Undo());
    EXPECT_EQ(PointsText(c, 1), before) << "then the move run";
    EXPECT_TRUE(c.Undo()) << "the BringToFront";
    EXPECT_FALSE(c.GetCanUndo());
}

TEST_F(Undo, DeleteAndPasteComeBackWithTheirSelectionAndKey) {
    TRGN& c = Map();
    PLG_TYPE kind = plgRectangle;
    std::u16string caption = u"Keyed", key = u"Pond";
    int32_t itemData = 0;
    OLE_COLOR back = 0x00FF00, fore = 0, border = 0;
    ole::Variant corners(ole::Array::OfPoints({{150, 140}, {170, 150}}));
    EXPECT_TRUE(c.AddElement(kind, caption, itemData, back, fore, border, corners, key));
    bool repaint = false;
    c.SelectElement(5, repaint);
    log->Take();
    Key("Delete");
    ASSERT_EQ(c.GetElementsCount(), 4);
    EXPECT_EQ(log->Take(), Events{"SelectedChange 5 0 while 5"});
    // A key that is not there gives a null reference and no error. Keys also ignore case, as the
    // lookups of "pond" below show.
    const ole::Ref<_Element> gone = c.GetElements()->GetItem(ole::Variant(u"Pond"));
    EXPECT_FALSE(gone);
    EXPECT_TRUE(c.Undo());
    EXPECT_EQ(c.GetElementsCount(), 5);
    ASSERT_TRUE(c.GetElements()->GetItem(ole::Variant(u"pond"))) << "under its key again";
    EXPECT_EQ(c.GetElements()->GetItem(ole::Variant(u"pond"))->GetCaption(), u"Keyed");
    EXPECT_EQ(c.GetSelectedElement(), 5);
    EXPECT_EQ(log->Take(), Events{"SelectedChange 0 5 while 0"});
    EXPECT_EQ(c.DrawOrder(), (std::vector<int32_t>{5, 4, 3, 2, 1}));

    Key("ctrl+c");
    Key("ctrl+v");
    ASSERT_EQ(c.GetElementsCount(), 6);
    EXPECT_EQ(c.GetSelectedElement(), 6);
    log->Take();
    EXPECT_TRUE(c.Undo());
    EXPECT_EQ(c.GetElementsCount(), 5);
    EXPECT_EQ(c.GetSelectedElement(), 5);
    // The pasted element is gone when the host hears of it.
    EXPECT_EQ(log->Take(), Events{"SelectedChange 6 5 while 0"});
}

TEST_F(Undo, ValuesSetOnAnElementAreStepsOfTheirOwn) {
    TRGN& c = Map();
    const ole::Ref<_Element> box = c.GetElements()->GetItem(ole::Variant(1));
    box->PutCaption(u"Changed");
    box->PutItemData(7);
    // Unlike runs of keys, successive sets of a property don't merge, so the three calls leave two
    // steps and the third Undo returns false.
    box->PutItemData(7); // no change, no step
    EXPECT_TRUE(c.Undo());
    EXPECT_EQ(box->GetItemData(), 0);
    EXPECT_EQ(box->GetCaption(), u"Changed");
    EXPECT_TRUE(c.Undo());
    EXPECT_EQ(box->GetCaption(), u"Box");
    EXPECT_FALSE(c.Undo());
}

TEST_F(Undo, TheLimitBoundsTheHistoryAndANewEditEndsRedo) {
    struct Row {
        int32_t limit;
        int32_t undoable; // of three edits
    };
    // Limit 2 leaves two of the three edits undoable. Limit 0 keeps no history, so the first Undo
    // fails and there is nothing to redo either.
    for (const Row& row : {Row{0, 0}, Row{1, 1}, Row{2, 2}, Row{100, 3}}) {
        TRGN& c = Map();
        c.PutUndoLimit(row.limit);
        for (int32_t edit = 1; edit <= 3; ++edit)
            c.GetElements()->GetItem(ole::Variant(edit))->PutItemData(edit);
        int32_t undone = 0;
        while (c.Undo())
            ++undone;
        EXPECT_EQ(undone, row.undoable) << row.limit;
        EXPECT_EQ(c.GetCanRedo(), row.undoable > 0) << row.limit;
    }
    TRGN& c = Map();
    EXPECT_EQ(c.GetUndoLimit(), 100);
    EXPECT_EQ(support::ErrorOf([&] { c.PutUndoLimit(-1); }), core::kErrInvalidPropertyValue);
    EXPECT_EQ(c.GetUndoLimit(), 100);
    const ole::Ref<_Element> box = c.GetElements()->GetItem(ole::Variant(1));
    box->PutItemData(1);
    box->PutItemData(2);
    EXPECT_TRUE(c.Undo());
    EXPECT_TRUE(c.GetCanRedo());
    // The value went 0, 1, 2 and back to 1. Setting 3 drops the redo to 2, and the next undo
    // returns to 1, the value just before this edit.
    box->PutItemData(3);
    EXPECT_FALSE(c.GetCanRedo());
    EXPECT_FALSE(c.Redo());
    EXPECT_TRUE(c.Undo());
    EXPECT_EQ(box->GetItemData(), 1);
}

TEST_F(Undo, AStepThatCannotBeAppliedChangesNothingAndStays) {
    TRGN& c = Map();
    int32_t first = 1;
    int16_t down = 3, right = 4;
    c.ElementMove(first, down, right);
    const MapState moved = StateOf(c);
    {
        // No room for the region the element would get back.
        const uint32_t previous = gdi::SetRegionCapacity(uint32_t(gdi::LiveRegionCount()));
        // With the capacity equal to the number of live regions no further one can be made. This
        // must stay an EXPECT: a failing ASSERT would leave the test before the capacity is put
        // back.
        EXPECT_FALSE(c.Undo());
        gdi::SetRegionCapacity(previous);
    }
    EXPECT_TRUE(StateOf(c) == moved);
    EXPECT_TRUE(c.GetCanUndo());
    EXPECT_FALSE(c.GetCanRedo());
    EXPECT_TRUE(c.Undo());
    EXPECT_EQ(PointsText(c, 1), "20,20 70,60");
}

TEST_F(Undo, ReadingAMapAndClearingForgetTheHistory) {
    const std::vector<std::pair<const char*, std::function<void(TRGN&)>>> forgetting = {
        {"FileRead",
         [&](TRGN& c) {
             std::u16string name = core::Utf8ToWide((folder / "map.rgn").string());
             EXPECT_TRUE(c.FileRead(name));
         }},
        {"SetPLGData",
         [](TRGN& c) {
             // The map is given back its own data, so its content need not change for the history
             // to go.
             std::u16string data;
             c.GetPLGData(data);
             c.SetPLGData(data);
         }},
        {"ClearUndo", [](TRGN& c) { c.ClearUndo(); }},
    };
    for (const auto& [name, forget] : forgetting) {
        TRGN& c = Map();
        StateOf(c); // writes the file FileRead reads
        c.GetElements()->GetItem(ole::Variant(1))->PutItemData(1);
        c.GetElements()->GetItem(ole::Variant(2))->PutItemData(2);
        // Two edits and one undo leave a step on each side, so both checks after forget have
        // something to lose.
        EXPECT_TRUE(c.Undo());
        forget(c);
        EXPECT_FALSE(c.GetCanUndo()) << name;
        EXPECT_FALSE(c.GetCanRedo()) << name;
        // The element is fetched again because a read may have replaced it. The value 5 differs
        // from the 0 or 1 it can hold by now; an equal value would record no step.
        c.GetElements()->GetItem(ole::Variant(1))->PutItemData(5);
        EXPECT_TRUE(c.Undo()) << name << ": the elements read are watched";
    }
}

} // namespace
} // namespace edit_test
