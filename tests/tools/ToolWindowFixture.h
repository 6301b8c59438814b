#pragma once
// A region control of three rectangles in edit mode on a shown form of the headless
// display, with its Tools window open, driven as a user drives it: pointer, buttons and
// keys injected into the screen. The window's messages are recorded on their way to the
// control; every test ends with the live counts where they started.
#include "panel/TRPano.h"
#include "platform/display/Display.h"
#include "platform/user/Clock.h"
#include "spin/TSpin.h"
#include "tests/support/DrawnControl.h"
#include "tools/fData.h"

#include <stdexcept>
#include <vector>

namespace tools_test {

class ToolWindowTest : public support::DrawnControl {
protected:
    void SetUp() override {
        user::SetClock(&clock);
        DrawnControl::SetUp();
    }
    void TearDown() override {
        DrawnControl::TearDown();
        user::SetClock(nullptr);
    }

    // The control of three rectangles with its window open, at that zoom.
    TRGN& Open(double zoom = 1) {
        TRGN& control = Place({400, 300});
        support::Add(control, plgRectangle, {{10, 5}, {50, 25}}, u"First", 0x00FF00);
        support::Add(control, plgRectangle, {{100, 100}, {150, 150}}, u"Second", 0xFF0000);
        support::Add(control, plgRectangle, {{200, 10}, {250, 60}}, u"Third", 0x0000FF);
        control.PutZoomFactor(zoom);
        control.PutEnableEdit(true);
        control.PutEditMode(true);
        control.PutShowToolForm(true);
        user::PumpMessages();
        Listen();
        return control;
    }
    void Listen() {
        tools::fData& w = Window();
        auto inner = w.Msg;
        w.Msg = [this, inner](int16_t& index, ole::Variant& value) {
            sent.push_back(index);
            inner(index, value);
        };
    }
    static int Windows() {
        int count = 0;
        for (host::Form* form : host::Form::LoadedForms())
            count += dynamic_cast<tools::fData*>(form) != nullptr;
        return count;
    }
    static tools::fData& Window() {
        for (host::Form* form : host::Form::LoadedForms())
            if (auto* window = dynamic_cast<tools::fData*>(form)) return *window;
        throw std::runtime_error("no Tools window");
    }

    // Screen pixels of a point in a control's container.
    static POINT OnScreen(const host::Control& c, POINT offset = {3, 3}) {
        POINT p{c.PixelRect().Left + offset.x, c.PixelRect().Top + offset.y};
        HWND parent = c.Parent()->ClientHwnd();
        ClientToScreen(parent, &p);
        return p;
    }
    void MoveTo(POINT screen) {
        display::Headless()->MoveMouse(screen.x, screen.y);
        user::PumpMessages();
    }
    void Click(const host::Control& c, POINT offset = {3, 3}) {
        MoveTo(OnScreen(c, offset));
        display::Headless()->Press();
        user::PumpMessages();
        display::Headless()->Release();
        user::PumpMessages();
    }
    void Key(int vk, const std::string& text = {}) {
        display::Headless()->KeyDown(vk, text);
        display::Headless()->KeyUp(vk);
        user::PumpMessages();
    }
    // Clicks into a text box, empties it and types text (digits and upper-case letters).
    void Retype(const host::Control& box, const std::string& text, size_t length) {
        Click(box);
        Key(VK_END);
        for (size_t i = 0; i < length; ++i)
            Key(VK_BACK, "\b");
        for (char c : text)
            Key(c, std::string(1, c));
    }
    // Runs the loop through the next ms milliseconds of virtual time, a millisecond at a time.
    void Run(int64_t ms) {
        for (int64_t i = 0; i < ms; ++i) {
            clock.Advance(1);
            user::PumpMessages();
        }
    }
    void SelectInMap(TRGN& control, int32_t index) {
        bool repaint = true;
        control.SelectElement(index, repaint);
        user::PumpMessages();
    }

    user::VirtualClock clock;
    std::vector<int16_t> sent;
};

} // namespace tools_test
