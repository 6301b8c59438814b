// The drop-down tool window on its own: a picture box of a form lifted out as a tool
// window owned by another form, kept in step with its owner, and put back.
#include "panel/cDropDownToolWindow.h"
#include "platform/core/RuntimeError.h"
#include "platform/display/Display.h"
#include "platform/display/HeadlessBackend.h"
#include "platform/host/Form.h"
#include "platform/host/PictureBox.h"
#include "tests/support/LiveCountTest.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Twips in one pixel. Forms and picture boxes are placed in twips, while the window rectangles
// read back are in pixels.
constexpr float kTwips = 15;

// Tallies the calls and leaves both position arguments as they came, so the tool window keeps the
// place it asked about.
class Counts final : public panel::cDropDownToolWindowEvents {
public:
    void AfterHide() override { ++afterHide; }
    void BeforeHide() override { ++beforeHide; }
    void PositionRequest(int32_t&, int32_t&) override { ++positionRequests; }
    int afterHide = 0, beforeHide = 0, positionRequests = 0;
};

// Two borderless forms that do not overlap: home, at 600 to 800 pixels across, holds the picture
// boxes, and owner, at 100 to 400, is what the tool window floats over. Without borders a form's
// client area starts at the window's own corner, which keeps the expected coordinates simple.
class DropDownTest : public support::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        home.SetBorderStyle(host::FormBorder::None);
        home.Move(600 * kTwips, 0, 200 * kTwips, 200 * kTwips);
        owner.SetBorderStyle(host::FormBorder::None);
        owner.Move(100 * kTwips, 100 * kTwips, 300 * kTwips, 200 * kTwips);
        home.Show();
        owner.Show();
        tool = ole::MakeRef<panel::cDropDownToolWindow>();
        tool->SetEventSink(&counts);
    }
    void TearDown() override {
        // Destroy puts a picture box that is still lifted out back on its form, so it has to run
        // while both forms are loaded.
        tool->Destroy();
        tool = nullptr;
        owner.Unload();
        home.Unload();
        HeadlessTest::TearDown();
    }
    // The registrations on the owner: the hook's count property.
    int32_t Registrations() const {
        // The property is named "C" followed by the owner's handle in decimal. GetPropA gives 0
        // when there is no such property, so an owner without a hook counts as zero registrations.
        return int32_t(GetPropA(owner.Hwnd(), ("C" + std::to_string(int32_t(owner.Hwnd()))).c_str()));
    }

    host::Form home{u"fHome"};
    host::Form owner{u"fOwner"};
    // Created through home, which therefore has to stay declared above: members are initialised in
    // the order of their declaration.
    host::PictureBox& first = home.Add<host::PictureBox>(u"picFirst", {0, 0, 80 * kTwips, 40 * kTwips});
    host::PictureBox& second =
        home.Add<host::PictureBox>(u"picSecond", {0, 50 * kTwips, 60 * kTwips, 30 * kTwips});
    Counts counts;
    ole::Ref<panel::cDropDownToolWindow> tool;
};

TEST_F(DropDownTest, ASecondCreateEndsTheFirstAndNoObjectIsAnError) {
    tool->Create(&first, home.Hwnd());
    EXPECT_FALSE(first.Visible());
    EXPECT_EQ(first.BorderStyle(), 0);
    // Taking a second object first lets go of the one held, which is why AfterHide is counted
    // before anything was ever shown.
    tool->Create(&second, home.Hwnd());
    EXPECT_EQ(counts.afterHide, 1);
    EXPECT_EQ(tool->DropDownObject(), &second);
    EXPECT_EQ(tool->hwnd(), second.hWnd());
    try {
        tool->Create(nullptr, home.Hwnd());
        ADD_FAILURE() << "no error";
    } catch (const core::RuntimeError& e) {
        EXPECT_EQ(e.number, core::kErrObjectNotSet);
        EXPECT_EQ(e.source, u"TarnRgn.Create");
        EXPECT_EQ(e.description, u"Invalid object passed to Create");
    }
    // The error comes after the second box was given up, not instead of it: the count has gone
    // from 1 to 2, and the tool window holds no object or handle.
    EXPECT_EQ(counts.afterHide, 2);
    EXPECT_EQ(tool->DropDownObject(), nullptr);
    EXPECT_EQ(tool->hwnd(), 0u);
    EXPECT_FALSE(tool->isVisible());
}

TEST_F(DropDownTest, ShownItFloatsOwnedAndDestroyPutsItBack) {
    tool->MouseHide(true); // no owner yet: nothing to listen to
    EXPECT_EQ(Registrations(), 0);
    tool->Create(&first, home.Hwnd());
    // With false as the last argument the position is in twips from the owner's corner: 100 + 450
    // / 15 = 130 across and 100 + 600 / 15 = 140 down. The box is 80 by 40, so it ends at 210 and
    // 180.
    tool->Show(owner.Hwnd(), 30 * 15, 40 * 15, false);
    EXPECT_EQ(Registrations(), 3); // WM_MOVE, WM_SETCURSOR, WM_SIZE
    EXPECT_TRUE(tool->isVisible());
    EXPECT_EQ(GetAncestor(first.hWnd(), GA_PARENT), GetDesktopWindow());
    EXPECT_EQ(GetWindow(first.hWnd(), GW_OWNER), owner.Hwnd());
    const LONG exStyle = GetWindowLongA(first.hWnd(), GWL_EXSTYLE);
    EXPECT_TRUE(exStyle & LONG(WS_EX_TOOLWINDOW));
    EXPECT_FALSE(exStyle & LONG(WS_EX_APPWINDOW));
    RECT r{};
    GetWindowRect(first.hWnd(), &r);
    EXPECT_EQ(r, RECT({130, 140, 210, 180}));

    // The flag is set, so a move of the owner asks to hide, with or without the click messages.
    owner.Move(110 * kTwips, 100 * kTwips);
    EXPECT_EQ(counts.beforeHide, 1);
    tool->MouseHide(true);
    // MouseHide(true) adds three registrations to the three made by Show, and MouseHide(false)
    // takes just those away.
    EXPECT_EQ(Registrations(), 6);
    tool->MouseHide(false);
    EXPECT_EQ(Registrations(), 3);
    // With the flag cleared, a move of the owner asks for a new position and no longer asks to
    // hide.
    owner.Move(120 * kTwips, 100 * kTwips);
    EXPECT_EQ(counts.beforeHide, 1);
    EXPECT_EQ(counts.positionRequests, 1);

    tool->Destroy();
    EXPECT_EQ(Registrations(), 0);
    EXPECT_EQ(counts.afterHide, 1);
    // The box is a child of its first form again, but stays hidden, as Create left it.
    EXPECT_TRUE(IsChild(home.Hwnd(), first.hWnd()));
    EXPECT_FALSE(IsWindowVisible(first.hWnd()));
}

TEST_F(DropDownTest, ThePointerOverTheOwnerBringsItToTheTop) {
    tool->Create(&first, home.Hwnd());
    tool->Show(owner.Hwnd(), 150, 150, true);
    // Raises home above the tool window without activating it. The assertion after it makes sure
    // there is something for the pointer to change.
    SetWindowPos(home.Hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ASSERT_NE(GetTopWindow(0), first.hWnd());
    // The point is inside the owner, which spans 100 to 400 by 100 to 300, and clear of the box,
    // which starts at 150, 150 and ends at 230, 190.
    display::Headless()->MoveMouse(300, 250); // over the owner
    user::PumpMessages();
    EXPECT_EQ(GetTopWindow(0), first.hWnd());
}

TEST_F(DropDownTest, ResizeEndsAtTheWorkArea) {
    tool->Create(&first, home.Hwnd());
    // With true as the last argument the position is in screen pixels, so the left edge is at 1000
    // itself.
    tool->Show(owner.Hwnd(), 1000, 700, true);
    RECT work{};
    ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
    // Each direction is cut by itself. A width of 100 would end at 1100 and stops at the work
    // area, while 700 + 50 = 750 fits. The second call is the reverse: 1010 fits and 800 does not.
    tool->Resize(100, 50);
    RECT r{};
    GetWindowRect(first.hWnd(), &r);
    EXPECT_EQ(r.Left, 1000);
    EXPECT_EQ(r.Right, work.Right);
    EXPECT_EQ(r.Bottom, 750);
    tool->Resize(10, 100);
    GetWindowRect(first.hWnd(), &r);
    EXPECT_EQ(r.Right, 1010);
    EXPECT_EQ(r.Bottom, work.Bottom);
}

TEST_F(DropDownTest, MessageNamesForDiagnostics) {
    EXPECT_EQ(tool->GetDedugInfo(132), u"WM_NCHITTEST ");
    EXPECT_EQ(tool->GetDedugInfo(3), u"WM_MOVE ");
    // A number without a name is given in hexadecimal and then in decimal: 0x7777 is 30583.
    EXPECT_EQ(tool->GetDedugInfo(0x7777), u"стойност 7777 - 30583");
}

} // namespace
