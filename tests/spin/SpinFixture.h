#pragma once
// A spin control on a shown form of the headless display, on the virtual clock, driven
// as a user drives it: the pointer at client pixels of the control, presses, releases
// and keys injected into the screen. Its events are logged as text, in order; every test
// ends with the live counts where they started, timers included.
#include "platform/display/Display.h"
#include "platform/host/ControlSite.h"
#include "platform/host/Form.h"
#include "platform/user/Clock.h"
#include "spin/TSpin.h"
#include "tests/support/LiveCountTest.h"
#include "tests/support/Twips.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace spin_test {

using Events = std::vector<std::string>;

class EventLog : public __TSpin {
public:
    explicit EventLog(const TSpin& control, const user::Clock& clock) : m_control(control), m_clock(clock) {}

    void ValueChanged() override {
        m_events.push_back("ValueChanged " + std::to_string(m_control.GetValue()) + " was " +
                           std::to_string(m_control.GetOldValue()));
    }
    void Change(int32_t& NewValue, int32_t& OldValue) override {
        m_events.push_back("Change " + std::to_string(NewValue) + " " + std::to_string(OldValue));
        times.push_back(m_clock.NowMs());
    }

    // What was raised since the last call.
    Events Take() { return std::exchange(m_events, {}); }
    std::vector<int64_t> times; // of each Change, on the virtual clock

private:
    const TSpin& m_control;
    const user::Clock& m_clock;
    Events m_events;
};

// Client pixels of the control: the text box, the up and the down button.
inline constexpr POINT kText{15, 9};
inline constexpr POINT kUp{43, 4};
inline constexpr POINT kDown{43, 14};

class SpinTest : public support::HeadlessTest {
protected:
    void SetUp() override {
        user::SetClock(&clock);
        HeadlessTest::SetUp();
    }
    void TearDown() override {
        Close();
        HeadlessTest::TearDown();
        user::SetClock(nullptr);
    }

    // A spin control loaded from saved settings ("[TSpin1]" and its entries) or, with
    // none, placed anew; 795 twips wide, as designed, unless said otherwise.
    TSpin& Place(std::string_view settings = "[TSpin1]\n", float width = 795) {
        Close();
        m_form.reset(new host::Form(u"fTest"));
        m_form->SetBorderStyle(host::FormBorder::None);
        m_form->Move(0, 0, 2000, 1000);
        if (!settings.empty()) m_form->LoadSettings(settings);
        m_form->Show();
        m_site = &m_form->AddControl(u"TarnRegion.TSpin", u"TSpin1", {0, 0, width, 400});
        user::PumpMessages();
        TSpin& control = *m_site->As<TSpin>();
        log = ole::MakeRef<EventLog>(control, clock);
        m_cookie = control.Sinks().Connect(log);
        return control;
    }

    host::ControlSite& Site() { return *m_site; }
    std::string Saved() { return m_form->SaveSettings(); }

    void MoveTo(POINT client) {
        ClientToScreen(m_site->hWnd(), &client);
        display::Headless()->MoveMouse(client.x, client.y);
        user::PumpMessages();
    }
    void Press() {
        display::Headless()->Press();
        user::PumpMessages();
    }
    void Release() {
        display::Headless()->Release();
        user::PumpMessages();
    }
    void Click(POINT client) {
        MoveTo(client);
        Press();
        Release();
    }
    void Key(int vk, const std::string& text = {}) {
        display::Headless()->KeyDown(vk, text);
        display::Headless()->KeyUp(vk);
        user::PumpMessages();
    }
    // The text box's text.
    std::u16string Text() const { return TextBox().Text(); }
    // Clicks into the text box, empties it with the keys and types text (digits, '.',
    // '-' and lower-case letters).
    void Retype(const std::string& text) {
        Click(kText);
        Key(VK_END);
        for (size_t i = Text().size(); i > 0; --i)
            Key(VK_BACK, "\b");
        for (char c : text)
            Key(KeyOf(c), std::string(1, c));
    }

    // Runs the loop through the next ms milliseconds of virtual time, a millisecond at a time.
    void Run(int64_t ms) {
        for (int64_t i = 0; i < ms; ++i) {
            clock.Advance(1);
            user::PumpMessages();
        }
    }

    void Close() {
        if (!m_form) return;
        if (m_cookie) m_site->As<TSpin>()->Sinks().Disconnect(m_cookie);
        m_cookie = 0;
        log = nullptr;
        display::Headless()->MoveMouse(1023, 767); // off every test window, for the next test
        user::PumpMessages();
        m_form->Unload();
        m_form.reset();
        m_site = nullptr;
    }

    user::VirtualClock clock;
    ole::Ref<EventLog> log;

private:
    const host::TextBox& TextBox() const {
        return dynamic_cast<const host::TextBox&>(*m_site->As<TSpin>()->Find(u"txtZoom"));
    }
    // The key that types c on a plain keyboard.
    static int KeyOf(char c) {
        if (c == '.') return 0xBE;
        if (c == '-') return 0xBD;
        return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
    }

    std::unique_ptr<host::Form> m_form;
    host::ControlSite* m_site = nullptr;
    uint32_t m_cookie = 0;
};

} // namespace spin_test
