// The panel control shown, dragged, resized and hidden through the screen's input.
#include "PanelFixture.h"

#include <algorithm>

namespace {

using namespace panel_test;

TEST_F(PanelTest, ShowsBelowTheAnchorAndAClickElsewhereGivesTheClientBack) {
    const RECT before = WindowRect(client->hWnd());
    Show();
    EXPECT_EQ(log->Take(), (Events{"BeforeShow", "AfterShow"}));
    ASSERT_TRUE(pano->GetisVisible());
    ASSERT_NE(Panel(), 0u);
    // The client's own window moves into the panel and is not copied, which is why hiding has to
    // return it to the form.
    EXPECT_EQ(GetParent(client->hWnd()), Panel());
    const RECT a = WindowRect(anchor->hWnd()), p = WindowRect(Panel());
    EXPECT_EQ(p.Left, a.Left);
    EXPECT_EQ(p.Top, a.Bottom);
    EXPECT_EQ(p.Right - p.Left, 120); // no border: the client fills it across
    EXPECT_TRUE(IsWindowVisible(Panel()));

    // Lands at 350, 60 on the screen: right of the anchor, which ends at 170, and of the panel,
    // which ends at 190.
    input->Click({50 + 300, 40 + 20}); // the form's bare client area
    EXPECT_EQ(log->Take(), (Events{"BeforeHide", "AfterHide"}));
    EXPECT_FALSE(pano->GetisVisible());
    EXPECT_EQ(GetParent(client->hWnd()), form->Hwnd());
    // The client gets back its parent, its exact place and its visibility, and the panel's handle
    // reads 0 afterwards.
    EXPECT_EQ(WindowRect(client->hWnd()), before);
    EXPECT_TRUE(IsWindowVisible(client->hWnd()));
    EXPECT_EQ(pano->GetPanelHwnd(), 0);
}

TEST_F(PanelTest, AClientHiddenBeforeComesBackHidden) {
    // The panel shows its client regardless, so the earlier state has to be remembered and put
    // back on hiding.
    client->SetVisible(false);
    Show();
    EXPECT_TRUE(IsWindowVisible(client->hWnd()));
    pano->HidePanel();
    EXPECT_EQ(GetParent(client->hWnd()), form->Hwnd());
    EXPECT_FALSE(IsWindowVisible(client->hWnd()));
}

TEST_F(PanelTest, ACancelKeepsThePanelExceptUnderHidePanel) {
    Show();
    log->Take();
    // The log now answers each BeforeHide with a cancel. A click elsewhere respects that and stops
    // after the question. HidePanel still raises the event but hides whatever the answer.
    log->cancel = true;
    input->Click({50 + 300, 40 + 20});
    EXPECT_EQ(log->Take(), (Events{"BeforeHide"}));
    EXPECT_TRUE(pano->GetisVisible());
    pano->HidePanel();
    EXPECT_EQ(log->Take(), (Events{"BeforeHide", "AfterHide"}));
    EXPECT_FALSE(pano->GetisVisible());
    pano->HidePanel(); // shown before: asks again, nothing left to hide
    EXPECT_EQ(log->Take(), (Events{"BeforeHide"}));
}

TEST_F(PanelTest, ShowtoHwndTogglesOnlyInMouseHideMode) {
    int32_t none = 0, to = int32_t(anchor->hWnd()), zero = 0, command = 0;
    bool move = false;
    // A client handle of 0 makes the call do nothing, without any event.
    pano->ShowtoHwnd(to, none, zero, zero, zero, zero, command, move);
    EXPECT_TRUE(log->Take().empty());
    pano->HidePanel(); // never shown
    EXPECT_TRUE(log->Take().empty());

    Show();
    // While MouseDownHide is on, showing a panel that is already shown hides it. With it off, the
    // second call changes nothing and raises no event.
    Show();
    EXPECT_EQ(log->Take(), (Events{"BeforeShow", "AfterShow", "BeforeHide", "AfterHide"}));
    pano->PutMouseDownHide(false);
    Show();
    Show();
    EXPECT_EQ(log->Take(), (Events{"BeforeShow", "AfterShow"}));
    EXPECT_TRUE(pano->GetisVisible());
}

TEST_F(PanelTest, TheCaptionBarDragsThePanelAndItsCloseButtonHidesIt) {
    Show(true);
    log->Take();
    const RECT p = WindowRect(Panel());
    // The pointer travels 41 by 31 pixels but the panel moves 40 by 30, because the first pixel
    // each way goes into starting the drag.
    input->DragThrough(support::StartedByAStep({p.Left + 20, p.Top + 3}, {p.Left + 61, p.Top + 34}));
    EXPECT_EQ(log->Take(), (Events{"BeforeMove", "AfterMove"}));
    const RECT moved = WindowRect(Panel());
    EXPECT_EQ(moved.Left, p.Left + 40);
    EXPECT_EQ(moved.Top, p.Top + 30);
    EXPECT_EQ(moved.Right - moved.Left, p.Right - p.Left);

    ASSERT_NE(Bar(), 0u);
    const RECT b = WindowRect(Bar());
    // Four pixels in from the bar's right end and halfway down is inside the close button.
    input->Click({b.Right - 4, b.Top + (b.Bottom - b.Top) / 2});
    EXPECT_EQ(log->Take(), (Events{"BeforeHide", "AfterHide"}));
}

TEST_F(PanelTest, ABorderCornerResizesThePanelUnlessAutoSize) {
    pano->PutBorders(panel::BorderFlat);
    Show(false);
    log->Take();
    const RECT p = WindowRect(Panel());
    // AutoSize (the default) leaves the corners alone.
    input->DragThrough(support::StartedByAStep({p.Left + 1, p.Top + 1}, {p.Left - 29, p.Top - 19}));
    EXPECT_EQ(WindowRect(Panel()), p);
    EXPECT_TRUE(log->Take().empty());

    pano->PutAutoSize(false);
    // Three pixels in from both edges is still within the corner zone. Settle lets the pointer
    // change take effect before the cursor is read.
    input->MoveTo({p.Right - 3, p.Bottom - 3});
    input->Settle();
    EXPECT_EQ(GetCursor(), LoadCursorA(0, IDC_SIZENWSE));
    input->DragThrough(support::StartedByAStep({p.Right - 2, p.Bottom - 2}, {p.Right + 28, p.Bottom + 18}));
    const RECT sized = WindowRect(Panel());
    EXPECT_EQ(sized.Left, p.Left);
    EXPECT_EQ(sized.Top, p.Top);
    // The dragged edges end where the cursor was let go.
    EXPECT_EQ(sized.Right, p.Right + 28);
    EXPECT_EQ(sized.Bottom, p.Bottom + 18);
    const RECT c = WindowRect(client->hWnd());
    // The flat border takes 3 pixels on each side, so the client follows the panel's new width
    // less 6.
    EXPECT_EQ(c.Right - c.Left, sized.Right - sized.Left - 6);
    // The event reports the left, top, width and height of the panel in screen pixels, once, after
    // the button is released.
    const std::string resized = "AfterResize " + std::to_string(sized.Left) + " " +
                                std::to_string(sized.Top) + " " + std::to_string(sized.Right - sized.Left) +
                                " " + std::to_string(sized.Bottom - sized.Top);
    EXPECT_EQ(log->Take(), (Events{"BeforeResize", resized}));
    pano->HidePanel();
    log->Take();
}

TEST_F(PanelTest, FollowsTheOwnerBeingMinimisedAndRestored) {
    pano->PutMouseDownHide(false);
    Show();
    form->SetWindowState(host::FormState::Minimised);
    user::PumpMessages();
    // The panel goes out of sight with its owner and returns on restore without another call to
    // show it.
    EXPECT_FALSE(IsWindowVisible(Panel()));
    form->SetWindowState(host::FormState::Normal);
    user::PumpMessages();
    EXPECT_TRUE(IsWindowVisible(Panel()));
    pano->HidePanel();
}

TEST_F(PanelTest, AClickOnTheCommandWindowDoesNotHideThePanel) {
    // The form itself is passed as the command window. The same click that hides the panel in the
    // other tests is then ignored, and BeforeHide is not even raised.
    Show(true, int32_t(form->Hwnd()));
    log->Take();
    input->Click({50 + 300, 40 + 20});
    EXPECT_TRUE(log->Take().empty());
    EXPECT_TRUE(pano->GetisVisible());
    pano->HidePanel();
}

TEST_F(PanelTest, TheCaptionSetsTheBarAndTheBordersPlaceTheClient) {
    std::u16string caption = u"Tools";
    pano->PutCaption(caption);
    pano->PutBorders(panel::Border3D);
    Show(true);
    const RECT p = WindowRect(Panel()), b = WindowRect(Bar()), c = WindowRect(client->hWnd());
    // The bar's height is read from the window and the later sums are built on it, so they hold
    // for any height above 10.
    const int32_t barHeight = b.Bottom - b.Top;
    EXPECT_GT(barHeight, 10);
    EXPECT_EQ(b.Left - p.Left, 2); // Borders x 15 twips
    EXPECT_EQ(b.Top - p.Top, 2);
    EXPECT_EQ(c.Left - p.Left, 3);
    // From the top come the 3 pixel border, the bar and one pixel more, then the client. The
    // panel's height adds another 3 pixels at the bottom.
    EXPECT_EQ(c.Top - p.Top, 3 + barHeight + 1);
    EXPECT_EQ(p.Right - p.Left, 120 + 6);
    EXPECT_EQ(p.Bottom - p.Top, 80 + 3 + 3 + barHeight + 1);
    pano->HidePanel();
}

TEST_F(PanelTest, TheHoverWatchLightsTheBarAndLetsTheTimerGo) {
    Show(true);
    // Counted after the panel is shown, so timers already running do not matter and the one added
    // by the hover stands out.
    const size_t timers = user::LiveTimerCount();
    const RECT b = WindowRect(Bar());
    input->MoveTo({b.Left + 10, b.Top + 2});
    input->Settle();
    EXPECT_EQ(user::LiveTimerCount(), timers + 1);
    input->MoveTo({50 + 300, 40 + 200});
    input->Settle();
    // The pointer is off the bar by now, but the timer has to tick to find that out, and under the
    // virtual clock it ticks only when time is advanced.
    Run(20);
    EXPECT_EQ(user::LiveTimerCount(), timers);
    pano->HidePanel();
}

// Unloading the form takes the control down with its panel shown and its timer running.
TEST_F(PanelTest, TakenDownWhileShownAndTimingLeavesNothingBehind) {
    Show(true);
    const RECT b = WindowRect(Bar());
    input->MoveTo({b.Left + 10, b.Top + 2});
    input->Settle();
    log->Take();
    // TearDown unloads the form again after this, so a second Unload has to be harmless.
    form->Unload();
    const Events events = log->Take();
    // Just this event is counted, since the panel must report being hidden exactly once however
    // many other events the unloading raises.
    EXPECT_EQ(std::count(events.begin(), events.end(), "AfterHide"), 1);
    EXPECT_FALSE(pano->GetisVisible());
    EXPECT_EQ(GetParent(client->hWnd()), 0u); // the form's windows are gone
}

TEST_F(PanelTest, NewAtTheDefaultsSavedAndReadBack) {
    EXPECT_EQ(pano->GetBorders(), panel::BorderNone);
    EXPECT_TRUE(pano->GetAutoSize());
    EXPECT_FALSE(pano->GetisVisible());
    EXPECT_EQ(pano->GetCaption(), u"");
    EXPECT_TRUE(pano->GetMouseDownHide());
    EXPECT_EQ(pano->GetBackColor(), OLE_COLOR(0x8000000F));
    EXPECT_FALSE(pano->GetAutoPosition());
    EXPECT_FALSE(pano->GetMoveable());

    pano->PutBorders(panel::Border3D);
    pano->PutAutoSize(false);
    pano->PutCaption(u"Tools");
    pano->PutMouseDownHide(false);
    pano->PutBackColor(0x00FF00);
    pano->PutAutoPosition(true);
    // Entries come in the order the control writes them, and the comparison depends on that order.
    const host::PropertyBag bag = site->SaveProperties();
    std::vector<std::u16string> names;
    for (const auto& entry : bag.Entries())
        names.push_back(entry.name);
    // isVisible is False, its default, and left out.
    EXPECT_EQ(names, (std::vector<std::u16string>{u"Borders", u"AutoSize", u"Caption", u"MouseDownHide",
                                                  u"BackColor", u"AutoPosition"}));
    host::Form other(u"fOther");
    // The settings go in before the control is added, as in SetUp, and the control gets the same
    // name, under which its values were saved.
    other.LoadSettings(form->SaveSettings());
    other.Load();
    auto& again = *other.AddControl(u"TarnRegion.TRPano", u"TRPano1", {0, 0, 420, 420}).As<TRPano>();
    EXPECT_EQ(again.GetBorders(), panel::Border3D);
    EXPECT_FALSE(again.GetAutoSize());
    EXPECT_EQ(again.GetCaption(), u"Tools");
    EXPECT_FALSE(again.GetMouseDownHide());
    EXPECT_EQ(again.GetBackColor(), OLE_COLOR(0x00FF00));
    EXPECT_TRUE(again.GetAutoPosition());
    other.Unload();
}

TEST_F(PanelTest, ThePlaceholderKeepsItsSize) {
    site->SetWidth(3000);
    site->SetHeight(1500);
    // A new width or height does not stick: 3000 and 1500 both end as the fixed size.
    EXPECT_EQ(site->Width(), TRPano::kPlaceholderSize);
    EXPECT_EQ(site->Height(), TRPano::kPlaceholderSize);
}

TEST_F(PanelTest, DistancesPlaceThePanelAndADragCanSetThem) {
    Show(true);
    const RECT a = WindowRect(anchor->hWnd());
    int32_t left = 10 * 15, top = 20 * 15;
    // Distances are given in twips, and a shown panel moves at once: 150 / 15 = 10 pixels right of
    // the anchor's left edge and 300 / 15 = 20 below its bottom.
    pano->SetDistance(left, top);
    RECT p = WindowRect(Panel());
    EXPECT_EQ(p.Left, a.Left + 10);
    EXPECT_EQ(p.Top, a.Bottom + 20);

    pano->PutAutoPosition(true);
    // The pointer goes 21 by 11 pixels, of which 20 by 10 move the panel. With AutoPosition on,
    // the drag is added to the stored distances: 10 + 20 = 30 and 20 + 10 = 30.
    input->DragThrough(support::StartedByAStep({p.Left + 20, p.Top + 3}, {p.Left + 41, p.Top + 14}));
    p = WindowRect(Panel());
    EXPECT_EQ(p.Left, a.Left + 30);
    bool hide = false;
    int32_t l = 0, t = 0, w = 0, h = 0;
    // The question returns the distances in pixels, not in the twips SetDistance takes, and the
    // size of the client, 120 by 80, without the caption bar.
    EXPECT_FALSE(pano->Ask_BeforeHide(hide, l, t, w, h));
    EXPECT_EQ(l, 30);
    EXPECT_EQ(t, 30);
    EXPECT_EQ(w, 120);
    EXPECT_EQ(h, 80);
    pano->HidePanel();
}

} // namespace
