// The panel control on a shown form of the headless display, anchored to a picture box
// and showing a frame, driven by the mouse through the screen's input.
#include "panel/TRPano.h"

#include "platform/display/Display.h"
#include "platform/host/ControlSite.h"
#include "platform/host/Form.h"
#include "platform/host/Frame.h"
#include "platform/host/PictureBox.h"
#include "tests/support/HeadlessDriver.h"
#include "tests/support/LiveCountTest.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float kTwips = 15;

class EventLog : public __TRPano {
public:
    void BeforeResize() override { Log("BeforeResize"); }
    void BeforeMove() override { Log("BeforeMove"); }
    void AfterResize(int32_t& l, int32_t& t, int32_t& w, int32_t& h) override {
        Log("AfterResize " + std::to_string(l) + " " + std::to_string(t) + " " + std::to_string(w) + " " +
            std::to_string(h));
    }
    void AfterHide() override { Log("AfterHide"); }
    void BeforeHide(int32_t&, int32_t&, int32_t&, int32_t&, bool& Cancel) override {
        Log("BeforeHide");
        Cancel = cancel;
    }
    void AfterShow() override { Log("AfterShow"); }
    void BeforeShow() override { Log("BeforeShow"); }
    void AfterMove() override { Log("AfterMove"); }
    void BeforePosition(int32_t&, int32_t&) override { Log("BeforePosition"); }

    std::vector<std::string> Take() { return std::exchange(events, {}); }
    bool cancel = false;

private:
    void Log(std::string e) { events.push_back(std::move(e)); }
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

RECT WindowRect(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    return r;
}

class PanelTest : public support::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        form = std::make_unique<host::Form>(u"fPanel");
        form->SetBorderStyle(host::FormBorder::None);
        form->Move(50 * kTwips, 40 * kTwips, 400 * kTwips, 300 * kTwips);
        anchor = &form->Add<host::PictureBox>(u"picAnchor", {20 * kTwips, 20 * kTwips, 100 * kTwips, 30 * kTwips});
        client = &form->Add<host::Frame>(u"fraClient", {200 * kTwips, 150 * kTwips, 120 * kTwips, 80 * kTwips});
        form->LoadSettings("[TRPano1]\n");
        form->Show();
        site = &form->AddControl(u"TarnRegion.TRPano", u"TRPano1", {0, 0, 420, 420});
        user::PumpMessages();
        pano = site->As<TRPano>();
        log = ole::MakeRef<EventLog>();
        cookie = pano->Sinks().Connect(log);
        input = std::make_unique<support::HeadlessDriver>(*display::Headless());
    }
    void TearDown() override {
        pano->Sinks().Disconnect(cookie);
        log = nullptr;
        form->Unload();
        form.reset();
        input.reset();
        HeadlessTest::TearDown();
    }

    void Show(bool canMove = true, int32_t command = 0) {
        int32_t to = int32_t(anchor->hWnd()), shown = int32_t(client->hWnd()), dx = 0, dy = 0, w = 0, h = 0;
        pano->ShowtoHwnd(to, shown, dx, dy, w, h, command, canMove);
        user::PumpMessages();
    }
    HWND Panel() const { return HWND(pano->GetPanelHwnd()); }

    std::unique_ptr<host::Form> form;
    host::PictureBox* anchor = nullptr;
    host::Frame* client = nullptr;
    host::ControlSite* site = nullptr;
    TRPano* pano = nullptr;
    ole::Ref<EventLog> log;
    uint32_t cookie = 0;
    std::unique_ptr<support::HeadlessDriver> input;
};

// A gesture starts with the first move while the button is down and follows the next ones.
void DragInSteps(support::InputDriver& user, POINT from, POINT to) {
    user.MoveTo(from);
    user.Press();
    user.Settle();
    user.MoveTo({from.x + 1, from.y + 1});
    user.Settle();
    user.MoveTo(to);
    user.Settle();
    user.Release();
    user.Settle();
}

TEST_F(PanelTest, ShowsBelowTheAnchorAndAClickElsewhereGivesTheClientBack) {
    const RECT before = WindowRect(client->hWnd());
    Show();
    EXPECT_EQ(log->Take(), (Events{"BeforeShow", "AfterShow"}));
    ASSERT_TRUE(pano->GetisVisible());
    ASSERT_NE(Panel(), 0u);
    EXPECT_EQ(GetParent(client->hWnd()), Panel());
    const RECT a = WindowRect(anchor->hWnd()), p = WindowRect(Panel());
    EXPECT_EQ(p.Left, a.Left);
    EXPECT_EQ(p.Top, a.Bottom);
    EXPECT_EQ(p.Right - p.Left, 120); // no border: the client fills it across
    EXPECT_TRUE(IsWindowVisible(Panel()));

    input->Click({50 + 300, 40 + 20}); // the form's bare client area
    EXPECT_EQ(log->Take(), (Events{"BeforeHide", "AfterHide"}));
    EXPECT_FALSE(pano->GetisVisible());
    EXPECT_EQ(GetParent(client->hWnd()), form->Hwnd());
    EXPECT_EQ(WindowRect(client->hWnd()), before);
    EXPECT_TRUE(IsWindowVisible(client->hWnd()));
    EXPECT_EQ(pano->GetPanelHwnd(), 0);
}

TEST_F(PanelTest, ACancelKeepsThePanelExceptUnderHidePanel) {
    Show();
    log->Take();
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
    pano->ShowtoHwnd(to, none, zero, zero, zero, zero, command, move);
    EXPECT_TRUE(log->Take().empty());
    pano->HidePanel(); // never shown
    EXPECT_TRUE(log->Take().empty());

    Show();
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
    DragInSteps(*input, {p.Left + 20, p.Top + 3}, {p.Left + 61, p.Top + 34});
    EXPECT_EQ(log->Take(), (Events{"BeforeMove", "AfterMove"}));
    const RECT moved = WindowRect(Panel());
    EXPECT_EQ(moved.Left, p.Left + 40);
    EXPECT_EQ(moved.Top, p.Top + 30);
    EXPECT_EQ(moved.Right - moved.Left, p.Right - p.Left);

    RECT cap{};
    GetWindowRect(GetWindow(Panel(), GW_CHILD), &cap);
    HWND bar = 0;
    for (HWND c = GetWindow(Panel(), GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (c != client->hWnd()) bar = c;
    ASSERT_NE(bar, 0u);
    const RECT b = WindowRect(bar);
    input->Click({b.Right - 4, b.Top + (b.Bottom - b.Top) / 2});
    EXPECT_EQ(log->Take(), (Events{"BeforeHide", "AfterHide"}));
}

TEST_F(PanelTest, ABorderCornerResizesThePanelUnlessAutoSize) {
    pano->PutBorders(panel::BorderFlat);
    Show(false);
    log->Take();
    const RECT p = WindowRect(Panel());
    // AutoSize (the default) leaves the corners alone.
    DragInSteps(*input, {p.Left + 1, p.Top + 1}, {p.Left - 29, p.Top - 19});
    EXPECT_EQ(WindowRect(Panel()), p);
    EXPECT_TRUE(log->Take().empty());

    pano->PutAutoSize(false);
    input->MoveTo({p.Right - 3, p.Bottom - 3});
    input->Settle();
    EXPECT_EQ(GetCursor(), LoadCursorA(0, IDC_SIZENWSE));
    DragInSteps(*input, {p.Right - 2, p.Bottom - 2}, {p.Right + 28, p.Bottom + 18});
    const RECT sized = WindowRect(Panel());
    EXPECT_EQ(sized.Left, p.Left);
    EXPECT_EQ(sized.Top, p.Top);
    // The dragged edges end where the cursor was let go.
    EXPECT_EQ(sized.Right, p.Right + 28);
    EXPECT_EQ(sized.Bottom, p.Bottom + 18);
    const RECT c = WindowRect(client->hWnd());
    EXPECT_EQ(c.Right - c.Left, sized.Right - sized.Left - 6);
    const std::string resized = "AfterResize " + std::to_string(sized.Left) + " " + std::to_string(sized.Top) + " " +
                                std::to_string(sized.Right - sized.Left) + " " +
                                std::to_string(sized.Bottom - sized.Top);
    EXPECT_EQ(log->Take(), (Events{"BeforeResize", resized}));
    pano->HidePanel();
    log->Take();
}

} // namespace
