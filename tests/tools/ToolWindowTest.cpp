// The Tools window with its control: opened by ShowToolForm, filled from the selection,
// and every action of the user reaching the control.
#include "tests/tools/ToolWindowFixture.h"

#include <gtest/gtest.h>

namespace {

using support::kTwips;
using tools_test::ToolWindowTest;

// Clicking the section's title closes it and clicking its icon opens it again, so both ways of
// toggling are covered. After each click the sections must still touch, each top being the
// previous top plus height, and the window must end just below the last one.
TEST_F(ToolWindowTest, ClosingAndOpeningASectionRestacksTheOthersAndFitsTheWindow) {
    Open();
    tools::fData& w = Window();
    // The expected outer height: the bottom of the last section, a margin of 30, and whatever the
    // window's frame adds around its inner height. It is computed anew on each call, because the
    // clicks change its parts.
    auto endsBelowLast = [&] {
        return w.fr1[4]->Top() + w.fr1[4]->Height() + 30 + (w.Height() - w.ScaleHeight());
    };
    EXPECT_FLOAT_EQ(w.Height(), endsBelowLast());
    Click(*w.lbl4.at(1000));
    EXPECT_FLOAT_EQ(w.fr1[0]->Height(), 195);
    for (int i = 1; i < 5; ++i)
        EXPECT_FLOAT_EQ(w.fr1[size_t(i)]->Top(), w.fr1[size_t(i - 1)]->Top() + w.fr1[size_t(i - 1)]->Height());
    EXPECT_FLOAT_EQ(w.Height(), endsBelowLast());
    Click(*w.imgS1[0]);
    EXPECT_FLOAT_EQ(w.fr1[0]->Height(), 585);
    EXPECT_FLOAT_EQ(w.fr1[1]->Top(), w.fr1[0]->Top() + 585);
    EXPECT_FLOAT_EQ(w.Height(), endsBelowLast());
}

// Entering another label moves the highlight directly, but moving to a place without a label is
// noticed only by a timer. The clock is virtual, so the limit can be tested exactly: after 99 ms
// the label is still hot, and the hundredth millisecond ends it.
TEST_F(ToolWindowTest, TheHighlightMovesAtOnceAndEndsWithinOneTimerInterval) {
    Open();
    tools::fData& w = Window();
    const host::Label& first = *w.lbl4.at(300);
    const host::Label& second = *w.lbl4.at(301);
    const OLE_COLOR normal = first.ForeColor();
    MoveTo(OnScreen(first));
    EXPECT_EQ(w.HotLabel(), 300);
    EXPECT_EQ(first.ForeColor(), 0xFF0000u);
    EXPECT_TRUE(first.Font()->Underline());
    MoveTo(OnScreen(second));
    EXPECT_EQ(w.HotLabel(), 301);
    EXPECT_EQ(first.ForeColor(), normal);
    EXPECT_FALSE(first.Font()->Underline());
    EXPECT_TRUE(second.Font()->Underline());
    MoveTo(OnScreen(*w.fr1[3], {-20, 0}));
    Run(99);
    EXPECT_EQ(w.HotLabel(), 301);
    Run(1);
    EXPECT_EQ(w.HotLabel(), -1);
    EXPECT_EQ(second.ForeColor(), w.lbl2[0]->ForeColor());
    EXPECT_FALSE(second.Font()->Underline());
}

// Screen pixels of a point in the palette's window.
POINT InPalette(const tools::fData& w, POINT client) {
    ClientToScreen(w.picColor->hWnd(), &client);
    return client;
}

TEST_F(ToolWindowTest, AColourPickedForTheForeBoxWithNoSelectionIsTheControlsForeColour) {
    TRGN& control = Open();
    tools::fData& w = Window();
    // Kept from before the pick, to show at the end that the element's own colour did not follow
    // the control's.
    const OLE_COLOR elementFore = control.GetElements()->GetItem(ole::Variant(int32_t(1)))->GetForeColor();
    Click(*w.pic1[0]);
    ASSERT_TRUE(w.Pano().GetisVisible());
    // Point takes twips while the pointer moves in pixels, so pixel (60, 5) is read at (900, 75).
    // It is read before the pick, which closes the palette.
    const int32_t expected = w.picColor->Point(60 * kTwips, 5 * kTwips);
    MoveTo(InPalette(w, {60, 5}));
    display::Headless()->Press();
    user::PumpMessages();
    display::Headless()->Release();
    user::PumpMessages();
    // Open starts recording as its last act, so its own set-up messages are not in the log.
    EXPECT_EQ(sent, (std::vector<int16_t>{99}));
    EXPECT_EQ(control.GetForeColor(), OLE_COLOR(expected));
    EXPECT_EQ(w.pic1[0]->BackColor(), OLE_COLOR(expected));
    EXPECT_FALSE(w.Pano().GetisVisible());
    EXPECT_EQ(control.GetElements()->GetItem(ole::Variant(int32_t(1)))->GetForeColor(), elementFore);
}

// The press lands on a colour and the release at y = 200 lies outside the palette, so it is the
// place of the release that decides whether a colour is taken.
TEST_F(ToolWindowTest, ReleasingOutsideThePaletteKeepsTheBoxsColourAndSendsNothing) {
    TRGN& control = Open();
    SelectInMap(control, 1);
    tools::fData& w = Window();
    const OLE_COLOR before = w.pic1[1]->BackColor();
    // Cleared after the selection, so that only messages from the click and the drag count.
    sent.clear();
    Click(*w.pic1[1]);
    MoveTo(InPalette(w, {60, 5}));
    display::Headless()->Press();
    user::PumpMessages();
    MoveTo(InPalette(w, {60, 200}));
    display::Headless()->Release();
    user::PumpMessages();
    EXPECT_EQ(sent, std::vector<int16_t>{});
    EXPECT_EQ(w.pic1[1]->BackColor(), before);
    EXPECT_EQ(control.GetElements()->GetItem(ole::Variant(int32_t(1)))->GetBackColor(), before);
}

// Leaving edit mode keeps the window open but folds the last two sections to height 0 and disables
// the first.
TEST_F(ToolWindowTest, OutsideEditModeTheCommandsAndOptionsAreHidden) {
    TRGN& control = Open();
    control.PutEditMode(false);
    user::PumpMessages();
    EXPECT_EQ(Windows(), 1);
    tools::fData& w = Window();
    EXPECT_FLOAT_EQ(w.fr1[3]->Height(), 0);
    EXPECT_FLOAT_EQ(w.fr1[4]->Height(), 0);
    EXPECT_FALSE(w.fr1[0]->Enabled());
}

TEST_F(ToolWindowTest, NoSelectionShowsNotAvailableZerosAndNoBorderBox) {
    TRGN& control = Open();
    control.PutForeColor(0x123456);
    control.PutBackColor(0x654321);
    // Selecting an element first fills the fields, so the checks show that they are really reset.
    // Index 0 selects nothing, and the colour boxes then show the control's own colours.
    SelectInMap(control, 1);
    SelectInMap(control, 0);
    tools::fData& w = Window();
    EXPECT_EQ(w.lbl2[0]->Caption(), u"n.a.");
    EXPECT_EQ(w.lbl2[0]->Tag, u"");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(w.Spin2(i).GetValue(), 0);
    EXPECT_EQ(w.pic1[0]->BackColor(), 0x123456u);
    EXPECT_EQ(w.pic1[1]->BackColor(), 0x654321u);
    EXPECT_FALSE(w.pic1[2]->Visible());
    EXPECT_FALSE(w.lbl4.at(2)->Visible());
}

TEST_F(ToolWindowTest, TheSelectedBoxIsShownInMapPixelsAtZoomTwo) {
    TRGN& control = Open(2);
    SelectInMap(control, 1);
    tools::fData& w = Window();
    EXPECT_EQ(w.lbl2[0]->Caption(), u"First");
    EXPECT_EQ(w.lbl2[0]->Tag, u"1");
    EXPECT_EQ(w.txt1[0]->Text(), u"First");
    const std::vector<int32_t> shown{w.Spin2(0).GetValue(), w.Spin2(1).GetValue(), w.Spin2(2).GetValue(),
                                     w.Spin2(3).GetValue()};
    // Left, width, top and height of the box (10, 5)-(50, 25): the width is 50 - 10 = 40 and the
    // height 25 - 5 = 20. Zoom does not scale them; it appears only as 200 percent in Spin1.
    EXPECT_EQ(shown, (std::vector<int32_t>{10, 40, 5, 20}));
    EXPECT_TRUE(w.pic1[2]->Visible());
    EXPECT_EQ(w.Spin1().GetValue(), 200);
}

TEST_F(ToolWindowTest, AChangedCaptionIsSentOnceWhenTheBoxIsLeft) {
    TRGN& control = Open();
    SelectInMap(control, 2);
    tools::fData& w = Window();
    // Six backspaces empty the box of "Second".
    Retype(*w.txt1[0], "LAKE", 6);
    Click(*w.txt1[1]);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 61), 1);
    EXPECT_EQ(control.GetElements()->GetItem(ole::Variant(int32_t(2)))->GetCaption(), u"LAKE");
    // Entering and leaving the box again without a change must not send the caption a second time,
    // so the count stays at 1.
    Click(*w.txt1[0]);
    Click(*w.txt1[1]);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 61), 1);
}

TEST_F(ToolWindowTest, DataThatIsNoWholeNumberIsDroppedAndTheValueShownAgain) {
    TRGN& control = Open();
    SelectInMap(control, 1);
    tools::fData& w = Window();
    // The box holds "0", hence one backspace. Return commits the text, which is refused because of
    // the X, and the old value comes back.
    Retype(*w.txt1[1], "X7", 1);
    Key(VK_RETURN, "\r");
    EXPECT_EQ(control.GetElements()->GetItem(ole::Variant(int32_t(1)))->GetItemData(), 0);
    EXPECT_EQ(w.txt1[1]->Text(), u"0");
}

TEST_F(ToolWindowTest, AZoomTypedIntoTheZoomBoxSetsTheControlsZoom) {
    TRGN& control = Open();
    tools::fData& w = Window();
    // The box starts at 100, three digits to delete, and holds a percentage: 150 becomes a zoom
    // factor of 1.5.
    Retype(*w.TSpin1, "150", 3);
    Key(VK_RETURN, "\r");
    EXPECT_DOUBLE_EQ(control.GetZoomFactor(), 1.5);
    EXPECT_EQ(w.Spin1().GetValue(), 150);
}

TEST_F(ToolWindowTest, DotAddUnticksSelectionBoxFirst) {
    TRGN& control = Open();
    control.PutSelectionBox(true);
    SelectInMap(control, 1);
    tools::fData& w = Window();
    w.Check1[1]->SetValue(host::CheckState::Checked);
    // Ticking the box above is preparation; from here the log holds only what the click causes.
    // The order matters: 201 turns the selection box off before 302 starts adding dots.
    sent.clear();
    Click(*w.lbl4.at(302));
    EXPECT_EQ(sent, (std::vector<int16_t>{201, 302}));
    EXPECT_FALSE(control.GetSelectionBox());
    EXPECT_TRUE(control.GetFindDotForAdd());
}

TEST_F(ToolWindowTest, AddRectangleNamesTheElementByItsNumber) {
    TRGN& control = Open();
    Click(*Window().lbl4.at(306));
    // Open places three rectangles, so the added one is number 4 and takes its caption from that.
    ASSERT_EQ(control.GetElementsCount(), 4);
    auto added = control.GetElements()->GetItem(ole::Variant(int32_t(4)));
    EXPECT_EQ(added->GetCaption(), u"Element 4");
    EXPECT_EQ(added->GetItemType(), plgRectangle);
}

// A step of the width box shows the new box inverted; its commit resizes and redraws. The
// next step must frame only its own box, not the one the commit drew over as well.
TEST_F(ToolWindowTest, AStepAfterACommittedResizeFramesOnlyTheNewBox) {
    TRGN& control = Open();
    SelectInMap(control, 1);
    tools::fData& w = Window();
    // The offset hits the step button inside the width box. The width goes from 40 to 41, which
    // moves the right edge from x = 50 to 51.
    Click(*w.TSpin2[1], {46, 4});
    EXPECT_EQ(control.GetElements()->GetItem(ole::Variant(int32_t(1)))->GetRegData().ToArray().Points().at(1).X,
              51);
    // Taken after the commit has redrawn the map, so that the comparison below sees only what the
    // next step draws.
    const gdi::Image committed = Shot();
    int16_t step = 501;
    ole::Variant one(int32_t(1));
    w.Msg(step, one);
    user::PumpMessages();
    const gdi::Image stepped = Shot();
    // The preview (10, 5)-(52, 25): a one-pixel frame of 42 x 20 pixels.
    int differing = 0;
    for (size_t i = 0; i < stepped.pixels.size(); ++i)
        differing += stepped.pixels[i] != committed.pixels[i];
    // Top and bottom rows have 42 pixels each; the sides add 20 - 2 = 18 each, as the corners are
    // already counted. That makes 120, and a leftover frame from the earlier step would change the
    // number.
    EXPECT_EQ(differing, 2 * 42 + 2 * 18);
    EXPECT_NE(stepped.At(10, 15), committed.At(10, 15));
}

// Beside the map, not over its top-left corner, and the form keeps the keyboard.
TEST_F(ToolWindowTest, TheWindowOpensAtTheTopRightOfTheFormsClientAreaLeavingTheFormActive) {
    TRGN& control = Open();
    const HWND form = control.OwnerForm()->Hwnd();
    RECT client{}, window{};
    GetClientRect(form, &client);
    // Client coordinates start at 0, so Right is also the client width; the corner must be
    // converted to the screen before it can be compared with the window's rectangle.
    POINT corner{client.Right, 0};
    ClientToScreen(form, &corner);
    GetWindowRect(Window().Hwnd(), &window);
    EXPECT_EQ(window.Right, corner.x);
    EXPECT_EQ(window.Top, corner.y);
    EXPECT_EQ(GetActiveWindow(), form);
}

TEST_F(ToolWindowTest, APositionWithNothingSelectedIsDroppedWithoutFailing) {
    TRGN& control = Open();
    int16_t index = 400;
    ole::Variant value(int32_t(5));
    // Calling Msg directly stands in for a step of a position box, here with no element for it to
    // act on.
    EXPECT_NO_THROW(Window().Msg(index, value));
    index = 503;
    EXPECT_NO_THROW(Window().Msg(index, value));
    EXPECT_EQ(control.GetSelectedElement(), 0);
}

TEST_F(ToolWindowTest, OneWindowStaysConnectedAndClosingItUnticksTheMenu) {
    TRGN& control = Open();
    // Open has already shown the window; asking again must not create a second one.
    control.PutShowToolForm(true);
    EXPECT_EQ(Windows(), 1);
    EXPECT_TRUE(control.ContextMenu().Find(u"m_data")->Checked());
    // Here the window closes from its own side, not through the control, so the control has to
    // notice: its property and the menu's tick must both follow. Afterwards it must still be
    // possible to open a new window.
    Window().Unload();
    EXPECT_EQ(Windows(), 0);
    EXPECT_FALSE(control.GetShowToolForm());
    EXPECT_FALSE(control.ContextMenu().Find(u"m_data")->Checked());
    control.PutShowToolForm(true);
    EXPECT_EQ(Windows(), 1);
    control.PutShowToolForm(false);
    EXPECT_EQ(Windows(), 0);
}

} // namespace
