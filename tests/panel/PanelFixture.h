/*
 * Takes one panel control through its whole life for the panel tests. SetUp puts in the clock,
 * builds the form with its anchor and client, adds the control and only then connects the log, so
 * events raised during creation are not recorded. A test then calls Show, moves the mouse and
 * compares what Take returns. TearDown disconnects the log while the control still exists and
 * gives the clock back last.
 */
#pragma once
// The panel control on a shown borderless form of the headless display, anchored to a
// picture box and showing a frame, with its events logged and a virtual clock; driven by
// the mouse through the screen's input.
#include "panel/TRPano.h"
#include "platform/display/Display.h"
#include "platform/host/ControlSite.h"
#include "platform/host/Form.h"
#include "platform/host/Frame.h"
#include "platform/host/PictureBox.h"
#include "platform/user/Clock.h"
#include "tests/support/HeadlessDriver.h"
#include "tests/support/LiveCountTest.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace panel_test {

constexpr float kTwips = 15;

// Records events in the order they arrive. AfterResize also keeps its four numbers; the others
// leave just their name. No argument is changed except Cancel, which follows the cancel flag.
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

    // Hands over the events and leaves the log empty, so each comparison covers just what happened
    // since the previous one.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
    bool cancel = false;

private:
    void Log(std::string e) { events.push_back(std::move(e)); }
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

inline RECT WindowRect(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    return r;
}

class PanelTest : public support::HeadlessTest {
protected:
    void SetUp() override {
        // Set before the base setup and withdrawn after the base teardown, so no part of the
        // fixture's windows or timers runs on another clock in between.
        user::SetClock(&clock);
        HeadlessTest::SetUp();
        form = std::make_unique<host::Form>(u"fPanel");
        form->SetBorderStyle(host::FormBorder::None);
        // On the screen, in pixels, the form covers 50 to 450 by 40 to 340, the anchor 70 to 170
        // by 60 to 90 and the client 250 to 370 by 190 to 270. The click points in the tests are
        // worked out from these.
        form->Move(50 * kTwips, 40 * kTwips, 400 * kTwips, 300 * kTwips);
        anchor =
            &form->Add<host::PictureBox>(u"picAnchor", {20 * kTwips, 20 * kTwips, 100 * kTwips, 30 * kTwips});
        client =
            &form->Add<host::Frame>(u"fraClient", {200 * kTwips, 150 * kTwips, 120 * kTwips, 80 * kTwips});
        // The section carries the control's name but no entries, so the control starts with its
        // default properties.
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
        user::SetClock(nullptr);
    }

    // The loop through the next ms milliseconds of virtual time.
    void Run(int64_t ms) {
        // Time advances one millisecond at a time with the messages pumped after each, so a timer
        // fires at its own moment and can be set again within the span.
        for (int64_t i = 0; i < ms; ++i) {
            clock.Advance(1);
            user::PumpMessages();
        }
    }
    // The caption bar: the panel's child that is not the client.
    HWND Bar() const {
        // Walks the panel's direct children and gives 0 if the client is the only one.
        for (HWND c = GetWindow(Panel(), GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
            if (c != client->hWnd()) return c;
        return 0;
    }

    void Show(bool canMove = true, int32_t command = 0) {
        // ShowtoHwnd takes its arguments by reference, hence the variables. The distances are
        // zero, and so are the width and height.
        int32_t to = int32_t(anchor->hWnd()), shown = int32_t(client->hWnd()), dx = 0, dy = 0, w = 0, h = 0;
        pano->ShowtoHwnd(to, shown, dx, dy, w, h, command, canMove);
        user::PumpMessages();
    }
    HWND Panel() const { return HWND(pano->GetPanelHwnd()); }

    user::VirtualClock clock;
    std::unique_ptr<host::Form> form;
    // These point to objects that belong to the form and are not to be used after TearDown resets
    // it.
    host::PictureBox* anchor = nullptr;
    host::Frame* client = nullptr;
    host::ControlSite* site = nullptr;
    TRPano* pano = nullptr;
    ole::Ref<EventLog> log;
    uint32_t cookie = 0;
    std::unique_ptr<support::HeadlessDriver> input;
};

} // namespace panel_test
