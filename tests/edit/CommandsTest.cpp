// Moving and resizing by command, the keys and the context menu's commands, through the
// control's interface and the headless screen's real key and mouse input.
#include "CommandedControl.h"
#include "platform/core/CodePage.h"
#include "platform/core/RuntimeError.h"
#include "platform/gdi/Gdi.h"
#include "tests/support/AutomationCalls.h"
#include "tests/support/TempFolder.h"

namespace edit_test {
namespace {

using Points = std::vector<POINTAPI>;

// 1 a rectangle, 2 a free polygon, 3 a rounded rectangle.
const std::vector<Shape> kShapes = {
    {plgRectangle, {{10, 10}, {50, 40}}, u"Box", 0x80FF80},
    {plgNormal, {{70, 10}, {110, 10}, {90, 40}}, u"Tri", 0x8080FF},
    {plgRoundRectangle, {{60, 60}, {110, 110}, {20, 30}}, u"Round", 0xFF8080, 0x0000C0},
};

// The shared map has a picture as large as the control, so at zoom 1 a view position is also a map
// position and nothing scrolls. FocusedMap and Select both empty the log before they return, so
// the first `log->Take()` of a test holds just what its own action raised.
class Commands : public CommandedControl {
protected:
    TRGN& Map(bool edit = true) { return FocusedMap({200, 150}, {200, 150}, kShapes, edit); }
    void Select(TRGN& c, int32_t index) {
        bool repaint = false;
        c.SelectElement(index, repaint);
        log->Take();
    }
};

// ElementMove adds its first step to Y and its second to X: steps (5, 0) take (10, 10) to (10,
// 15), and (0, -3) take it to (7, 10). Only elements given by two corners move. None of the rows
// raises an event.
TEST_F(Commands, MoveTakesTheVerticalStepFirstAndSparesFreePolygonsAndViewing) {
    struct Row {
        const char* name;
        int32_t element;
        bool edit;
        int16_t stepX, stepY;
        Points after;
    };
    // Element 3's third point is a size, not a place, so steps (2, 2) shift the two corners and
    // leave {20, 30}.
    const Row rows[] = {
        {"StepX moves down", 1, true, 5, 0, {{10, 15}, {50, 45}}},
        {"StepY moves right", 1, true, 0, -3, {{7, 10}, {47, 40}}},
        {"the corner size stays", 3, true, 2, 2, {{62, 62}, {112, 112}, {20, 30}}},
        {"a free polygon stays", 2, true, 5, 5, kShapes[1].points},
        {"out of edit mode", 1, false, 5, 5, kShapes[0].points},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh map for each row keeps one row's shift out of the next row's expected points.
        TRGN& c = Map(row.edit);
        int32_t index = row.element;
        int16_t x = row.stepX, y = row.stepY;
        c.ElementMove(index, x, y);
        EXPECT_EQ(PointsOf(c, row.element), row.after);
        EXPECT_EQ(log->Take(), Events{});
    }
    // Index 9 lies past the three elements, which raises an error instead of being ignored like
    // the free polygon and viewing rows.
    TRGN& c = Map();
    int32_t none = 9;
    int16_t x = 1, y = 1;
    EXPECT_EQ(support::ErrorOf([&] { c.ElementMove(none, x, y); }), core::kErrObjectNotSet);
    int32_t first = 1;
    x = 32767;
    // The first step counts vertically, so Y becomes 2147480000 + 32767 = 2147512767, past the
    // 32-bit limit of 2147483647. The points are read back afterwards because PutRegData runs in
    // the same lambda: finding them there shows that the error came from the move and that the
    // move left both points alone.
    const auto farDown = [&] {
        c.GetElements()->GetItem(ole::Variant(1))->PutRegData(rgn::PointsVariant({{0, 2147480000}, {5, 5}}));
        c.ElementMove(first, x, y);
    };
    EXPECT_EQ(support::ErrorOf(farDown), core::kErrOverflow);
    EXPECT_EQ(PointsOf(c, 1), (Points{{0, 2147480000}, {5, 5}})) << "nothing stored";
}

// The last two arguments are independent: `redraw` decides whether region and painting follow the
// points, `just` whether the step is the wanted size or a change to it. The event goes out in
// either case.
TEST_F(Commands, ResizeRaisesChangeSmthAndRedrawsOnlyWhenAsked) {
    TRGN& c = Map();
    int32_t first = 1;
    int16_t step = 40;
    eDirection right = eRight, beyond = eDirection(4);
    bool redraw = true, just = true;
    // With `just` set the step is the width itself: 10 + 40 = 50 puts the right side where it
    // already was, while adding the step would give 90. ChangeSmth is raised although no point
    // changes.
    c.ElementResize(first, step, right, redraw, just);
    EXPECT_EQ(PointsOf(c, 1), (Points{{10, 10}, {50, 40}})) << "exactly 40 wide, as it was";
    EXPECT_EQ(log->Take(), Events{"ChangeSmth 10,10 50,40 39"});
    step = 3;
    // A direction outside the ones handled ends the call without an error, so the points stay and
    // the host hears nothing.
    c.ElementResize(first, step, beyond, redraw, just);
    EXPECT_EQ(PointsOf(c, 1), (Points{{10, 10}, {50, 40}}));
    EXPECT_EQ(log->Take(), Events{}) << "no direction, no event";

    // Without a redraw the points change but the region and the painted map do not.
    const gdi::Image before = Shot();
    eDirection left = eLeft;
    redraw = false, just = false;
    // Here the step is a change: the right side goes from 50 to 50 - 3 = 47, and the left side
    // stays at 10.
    c.ElementResize(first, step, left, redraw, just);
    EXPECT_EQ(PointsOf(c, 1), (Points{{10, 10}, {47, 40}}));
    EXPECT_EQ(log->Take(), Events{"ChangeSmth 10,10 47,40 37"});
    // The box is read from the element's region handle, not from its points, so it still shows the
    // old right side 50 while the points already say 47.
    const RECT box = [&] {
        RECT r{};
        GetRgnBox(HRGN(c.GetElements()->GetItem(ole::Variant(1))->GetHandle()), &r);
        return r;
    }();
    EXPECT_EQ(box, (RECT{10, 10, 50, 40}));
    // x = 48 lies between the new right side 47 and the old one 50, so this one pixel tells which
    // of the two sizes is painted.
    EXPECT_EQ(Shot().At(48, 25), before.At(48, 25)) << "still painted to its old right side";
    c.RedrawPicture();
    EXPECT_NE(Shot().At(48, 25), before.At(48, 25));

    // Free polygons and viewing change nothing.
    int32_t polygon = 2;
    c.ElementResize(polygon, step, left, redraw, just);
    EXPECT_EQ(PointsOf(c, 2), kShapes[1].points);
    c.PutEditMode(false);
    // The log is read once after both refused calls, so neither the polygon nor the call out of
    // edit mode may raise ChangeSmth.
    c.ElementResize(first, step, left, redraw, just);
    EXPECT_EQ(PointsOf(c, 1), (Points{{10, 10}, {47, 40}}));
    EXPECT_EQ(log->Take(), Events{});
}

TEST_F(Commands, TheMapSizeIsThePictureLayerOverTheZoom) {
    TRGN& c = Map();
    c.PutZoomFactor(2);
    // The width divides evenly, 300 / 2 = 150; the height is odd so that its half has to be
    // rounded.
    c.PutBackgroundPictureWidth(300);
    c.PutBackgroundPictureHeight(151);
    EXPECT_EQ(c.GetActiveWidth(), 150);
    EXPECT_EQ(c.GetActiveHeight(), 76); // 151 / 2 = 75.5, to the even neighbour
}

// Right and Down add one to the selected index, Left and Up take one off. Index 0, nothing
// selected, is part of the walk: Down on the last element, 3, gives 0, and from there Right gives
// 1.
TEST_F(Commands, PlainArrowsStepTheSelectionPastBothEnds) {
    TRGN& c = Map();
    Select(c, 3);
    Key("Down");
    EXPECT_EQ(log->Take(), Events{"SelectedChange 3 0 while 3"});
    Key("Up");
    EXPECT_EQ(log->Take(), Events{}) << "-1 is out of range: still nothing";
    Key("Right");
    Key("Right");
    Key("Left");
    EXPECT_EQ(log->Take(), (Events{"SelectedChange 0 1 while 0", "SelectedChange 1 2 while 1",
                                   "SelectedChange 2 1 while 2"}));
    EXPECT_EQ(c.GetSelectedElement(), 1);
}

// The element starts at (300, 200), far outside the 100 x 80 view of a 400 x 300 picture. Home is
// used because it is no arrow: it scrolls without stepping the selection.
TEST_F(Commands, EveryPlainKeyScrollsTheSelectionIntoView) {
    TRGN& c = FocusedMap({100, 80}, {400, 300}, {{plgRectangle, {{300, 200}, {340, 240}}, u"Far", 0x80FF80}});
    Select(c, 1);
    // Starting from -1 makes the 0 read below a value that GetScrollValues wrote. It also shows
    // that selecting the element did not scroll by itself.
    int32_t horizontal = -1, vertical = -1;
    c.GetScrollValues(horizontal, vertical);
    EXPECT_EQ(horizontal, 0);
    Key("Home");
    c.GetScrollValues(horizontal, vertical);
    EXPECT_GT(horizontal, 0);
    EXPECT_GT(vertical, 0);
}

// The moves made by keys raise no event, just as ElementMove raises none, and the selection stays
// on the moved element so that the next key acts on it again.
TEST_F(Commands, CtrlArrowsMoveTwoCornerElementsByOnePixelInEditMode) {
    struct Row {
        const char* name;
        int32_t element;
        bool edit;
        const char* keys;
        Points after;
    };
    // The last two rows hold Alt, or Ctrl and Shift together, with the arrow: the points stay, and
    // the key does not count as a plain arrow either.
    const Row rows[] = {
        {"right", 1, true, "ctrl+Right", {{11, 10}, {51, 40}}},
        {"left", 1, true, "ctrl+Left", {{9, 10}, {49, 40}}},
        {"up", 1, true, "ctrl+Up", {{10, 9}, {50, 39}}},
        {"down, corner size kept", 3, true, "ctrl+Down", {{60, 61}, {110, 111}, {20, 30}}},
        {"a free polygon", 2, true, "ctrl+Right", kShapes[1].points},
        {"out of edit mode", 1, false, "ctrl+Right", kShapes[0].points},
        {"Alt is no block", 1, true, "alt+Right", kShapes[0].points},
        {"nor Shift with Ctrl", 1, true, "ctrl+shift+Right", kShapes[0].points},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TRGN& c = Map(row.edit);
        Select(c, row.element);
        Key(row.keys);
        EXPECT_EQ(PointsOf(c, row.element), row.after);
        // A plain Right would step the selection from 1 to 2, so the unchanged index matters most
        // in the rows where no point moves.
        EXPECT_EQ(c.GetSelectedElement(), row.element);
        EXPECT_EQ(log->Take(), Events{});
    }
}

// Index 0 is no element, so these chords must end before they touch one. Shift alone is among them
// because its release is what ends a resize preview.
TEST_F(Commands, WithNothingSelectedShiftAndCtrlKeysDoNothing) {
    TRGN& c = Map();
    const gdi::Image before = Shot();
    for (const char* keys : {"ctrl+Right", "shift+Left", "shift+Down", "ctrl+Up", "shift"})
        Key(keys);
    for (int32_t i = 1; i <= 3; ++i)
        EXPECT_EQ(PointsOf(c, i), kShapes[size_t(i - 1)].points);
    EXPECT_EQ(log->Take(), Events{});
    // The whole image is compared because a preview drawn for no element would show up in neither
    // the points nor the log.
    EXPECT_EQ(Shot().pixels, before.pixels);
}

// Each key press stores the new points and raises ChangeSmth at once; only the painting waits for
// a key release. A host that reads the points during the preview already gets the new size.
TEST_F(Commands, ShiftArrowsResizeBehindAPreviewThatTheReleaseRedraws) {
    TRGN& c = Map();
    Select(c, 1);
    const gdi::Image start = Shot();
    KeyDown(VK_LSHIFT);
    // Three presses without a release act like a held key: the right side goes 49, 48, 47, with
    // one event for each step.
    for (int i = 0; i < 3; ++i)
        KeyDown(VK_LEFT);
    EXPECT_EQ(PointsOf(c, 1), (Points{{10, 10}, {47, 40}}));
    EXPECT_EQ(log->Take(),
              (Events{"ChangeSmth 10,10 49,40 37", "ChangeSmth 10,10 48,40 37", "ChangeSmth 10,10 47,40 37"}));
    // Not redrawn yet: the element is painted to its old right side; and the window is
    // out of inverting mode between the keys.
    EXPECT_EQ(Shot().At(48, 15), start.At(48, 15));
    EXPECT_EQ(GetROP2(c.hDC()), R2_COPYPEN);
    // Releasing the arrow is enough to redraw, even with Shift still down. The image is taken
    // before Shift goes up, and that second release adds no event.
    KeyUp(VK_LEFT);
    const gdi::Image released = Shot();
    KeyUp(VK_LSHIFT);
    EXPECT_EQ(log->Take(), Events{});

    // What the release shows is the map with the element at its new size, selected.
    PlaceMap({200, 150}, {200, 150},
             {{plgRectangle, {{10, 10}, {47, 40}}, u"Box", 0x80FF80}, kShapes[1], kShapes[2]});
    // The comparison goes through Control(), because `c` was bound before PlaceMap ran again. Edit
    // mode and selection are set as before, so equal images mean that no trace of the preview is
    // left.
    Control().PutEditMode(true);
    Select(Control(), 1);
    EXPECT_EQ(Shot().pixels, released.pixels);
}

TEST_F(Commands, ReleasingShiftFirstEndsThePreviewAndAClickMovesNoPoint) {
    TRGN& c = Map();
    // Without the selection box the grips sit on the element's own points, which is what makes the
    // click at (10, 10) land on the first point's grip.
    c.PutSelectionBox(false);
    Select(c, 1);
    const gdi::Image start = Shot();
    KeyDown(VK_LSHIFT);
    KeyDown(VK_LEFT);
    KeyUp(VK_LSHIFT); // Shift first: its release ends the preview at the new size
    KeyUp(VK_LEFT);
    EXPECT_NE(Shot().pixels, start.pixels);
    // A click on the first point's grip, without a drag, moves no point.
    ClickAt(10, 10);
    EXPECT_EQ(PointsOf(c, 1), (Points{{10, 10}, {49, 40}}));
}

// The press alone deletes nothing. The release removes the selected element and sets the selection
// to 0, so a second Delete finds nothing to act on. Edit mode makes no difference to the key.
TEST_F(Commands, DeleteDeletesTheSelectionOnReleaseInAndOutOfEditMode) {
    for (bool edit : {false, true}) {
        SCOPED_TRACE(edit ? "editing" : "viewing");
        TRGN& c = Map(edit);
        Select(c, 2);
        KeyDown(VK_DELETE);
        EXPECT_EQ(c.GetElementsCount(), 3) << "not on the press";
        KeyUp(VK_DELETE);
        EXPECT_EQ(c.GetElementsCount(), 2);
        EXPECT_EQ(log->Take(), Events{"SelectedChange 2 0 while 2"});
        Key("Delete");
        EXPECT_EQ(c.GetElementsCount(), 2) << "nothing selected";
    }
    // The menu's entry only tells the host.
    TRGN& c = Map();
    Select(c, 1);
    // Unlike the key, the menu entry removes nothing, even with element 1 selected: deleting is
    // left to the host that receives InsideMenuClick.
    PickFromMenu({kDelete});
    EXPECT_EQ(c.GetElementsCount(), 3);
    EXPECT_EQ(log->Take(), Events{"InsideMenuClick 5"});
}

// The caption's number is the element count after adding: 1 on the empty map, 4 on a map of three.
// Border and fore colour both come from the control's ForeColor. The new element is not selected,
// so no SelectedChange comes before the menu event.
TEST_F(Commands, AddEntriesNumberTheCaptionAndTakeTheControlsColours) {
    TRGN& empty = FocusedMap({200, 150}, {200, 150}, {});
    empty.PutBackColor(0x123456);
    empty.PutForeColor(0x654321);
    // The path has one position per menu level: the first opens the Add submenu, the second is
    // clicked in it.
    PickFromMenu({kAdd, 1}); // Oval
    ASSERT_EQ(empty.GetElementsCount(), 1);
    const ole::Ref<_Element> oval = empty.GetElements()->GetItem(ole::Variant(1));
    EXPECT_EQ(oval->GetCaption(), u"Element 1");
    EXPECT_EQ(oval->GetItemType(), plgElliptic);
    EXPECT_EQ(oval->GetItemData(), 0);
    EXPECT_EQ(oval->GetBackColor(), 0x123456u);
    EXPECT_EQ(oval->GetForeColor(), 0x654321u);
    EXPECT_EQ(oval->GetBorderColor(), 0x654321u);
    EXPECT_EQ(empty.GetSelectedElement(), 0) << "not selected";
    EXPECT_EQ(log->Take(), Events{"InsideMenuClick 2"});

    // The event carries the position in the submenu plus one: position 1, the oval, reports 2.
    const std::pair<UINT, PLG_TYPE> kinds[] = {
        {0, plgNormal}, {1, plgElliptic}, {2, plgRectangle}, {3, plgRoundRectangle}};
    for (const auto& [position, kind] : kinds) {
        TRGN& c = Map();
        PickFromMenu({kAdd, position});
        ASSERT_EQ(c.GetElementsCount(), 4);
        const ole::Ref<_Element> added = c.GetElements()->GetItem(ole::Variant(4));
        EXPECT_EQ(added->GetCaption(), u"Element 4");
        EXPECT_EQ(added->GetItemType(), kind);
        EXPECT_EQ(log->Take(), Events{"InsideMenuClick " + std::to_string(position + 1)});
    }
}

TEST_F(Commands, PasteCopiesTheCopiedElementTwoPixelsOnAndSelectsIt) {
    TRGN& c = Map();
    Select(c, 3);
    PickFromMenu({kCopy});
    EXPECT_EQ(log->Take(), Events{"InsideMenuClick 6"});
    // Copy with nothing selected keeps the copy.
    Select(c, 0);
    // The command is still reported as 6, but an empty selection does not clear what was copied
    // before, as the paste that follows shows.
    Key("ctrl+c");
    EXPECT_EQ(log->Take(), Events{"InsideMenuClick 6"});
    PickFromMenu({kPaste});
    ASSERT_EQ(c.GetElementsCount(), 4);
    EXPECT_EQ(PointsOf(c, 4), (Points{{62, 62}, {112, 112}, {20, 30}}));
    const ole::Ref<_Element> pasted = c.GetElements()->GetItem(ole::Variant(4));
    EXPECT_EQ(pasted->GetCaption(), u"Round");
    EXPECT_EQ(pasted->GetItemType(), plgRoundRectangle);
    EXPECT_EQ(pasted->GetBackColor(), 0xFF8080u);
    EXPECT_EQ(pasted->GetBorderColor(), 0x0000C0u);
    EXPECT_EQ(c.DrawOrder().front(), 4) << "on top";
    // The selection changes before the menu event goes out, so a host that handles entry 7 finds
    // the pasted element already selected.
    EXPECT_EQ(log->Take(), (Events{"SelectedChange 0 4 while 0", "InsideMenuClick 7"}));
    // Again: the same element at the same place.
    Key("ctrl+v");
    // The two pixels are counted from element 3 and not from the last paste, so the corner is at
    // 62 again instead of 64.
    EXPECT_EQ(PointsOf(c, 5), (Points{{62, 62}, {112, 112}, {20, 30}}));
    EXPECT_EQ(log->Take(), (Events{"SelectedChange 4 5 while 4", "InsideMenuClick 7"}));

    // Once the copied element is gone, Paste only tells the host.
    int32_t copied = 3;
    // Four elements remain, so index 3 is taken again by another one. The next paste still adds
    // nothing, which shows that the copy is not remembered by index alone.
    c.DeleteElement(copied);
    log->Take();
    Key("ctrl+v");
    EXPECT_EQ(c.GetElementsCount(), 4);
    EXPECT_EQ(log->Take(), Events{"InsideMenuClick 7"});
}

TEST_F(Commands, EditModeAndSaveNeedEnableEdit) {
    support::TempFolder folder;
    TRGN& c = Map();
    const std::u16string file = core::Utf8ToWide((folder / "map.rgn").string());
    c.PutFileName(file);
    PickFromMenu({kSave});
    EXPECT_EQ(log->Take(), Events{"InsideMenuClick 9"});
    // The saved map reads back as it was.
    EXPECT_FALSE(support::ReadBytes(folder / "map.rgn").empty());
    // Deleting from the last index down keeps the remaining indices valid. The map must be empty
    // so that the three elements found later can come only from the file.
    for (int32_t last = 3; last > 0; --last)
        c.DeleteElement(last);
    std::u16string saved = file;
    EXPECT_TRUE(c.FileRead(saved));
    ASSERT_EQ(c.GetElementsCount(), 3);
    for (int32_t i = 1; i <= 3; ++i)
        EXPECT_EQ(PointsOf(c, i), kShapes[size_t(i - 1)].points);
    log->Take();

    Key("ctrl+e");
    EXPECT_FALSE(c.GetEditMode());
    PickFromMenu({0}); // out of edit mode "Edit Mode" comes first
    EXPECT_TRUE(c.GetEditMode());
    EXPECT_EQ(log->Take(), (Events{"InsideMenuClick 8", "InsideMenuClick 8"}));

    // Without EnableEdit neither acts, and both still tell the host.
    c.PutEnableEdit(false);
    // Edit mode is on and the file is gone before the keys are pressed: a toggle that acted would
    // switch the mode off, and a save that acted would create the file again.
    c.PutEditMode(true);
    std::filesystem::remove(folder / "map.rgn");
    Key("ctrl+s");
    Key("ctrl+e");
    EXPECT_TRUE(c.GetEditMode());
    EXPECT_FALSE(std::filesystem::exists(folder / "map.rgn"));
    EXPECT_EQ(log->Take(), (Events{"InsideMenuClick 9", "InsideMenuClick 8"}));
}

// This entry sends no InsideMenuClick, unlike the other entries picked in these tests. Two picks
// are needed to show that it toggles and does not merely switch on.
TEST_F(Commands, ShowToolFormTogglesThroughItsSetterWithoutAnEvent) {
    TRGN& c = Map();
    PickFromMenu({kShowToolForm});
    EXPECT_TRUE(c.GetShowToolForm());
    PickFromMenu({kShowToolForm});
    EXPECT_FALSE(c.GetShowToolForm());
    EXPECT_EQ(log->Take(), Events{});
}

} // namespace
} // namespace edit_test
