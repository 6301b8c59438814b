// A spin box on a form, used as a user uses it: the up button held until the number
// stops at Max and let go, then a number typed into the box and Enter, the up arrow key
// and Enter again. A late-bound sink prints every event the control raises; the session
// writes a picture of the form's client area as the screen shows it.
//   spin_e2e_session --headless OUT.png   input injected into the headless screen
//   spin_e2e_session --xdotool OUT.png    a real display (SDL), input sent by xdotool,
//                                         the picture read back from the X server
// Output, one line each: "> gesture" before each gesture, "Change(new, old)" and
// "ValueChanged() Value v OldValue o".
#include "platform/display/Display.h"
#include "platform/host/Form.h"
#include "platform/host/Label.h"
#include "platform/host/Screen.h"
#include "platform/ole/Dispatch.h"
#include "platform/ole/EventSource.h"
#include "spin/TSpinIds.h"
#include "tests/support/HeadlessDriver.h"
#include "tests/support/MapSession.h"
#include "tests/support/Session.h"
#include "tests/support/Twips.h"
#include "tests/support/XdotoolDriver.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace {

constexpr int32_t kMax = 8;

int32_t Get(ole::Dispatch* spin, const ole::MemberId& member) {
    return ole::CallMember(spin, member.id, DISPATCH_PROPERTYGET).ToInt32();
}

// Knows the events by their DISPIDs only, as a late-bound host does.
class SpinPrinter final : public ole::Dispatch {
public:
    explicit SpinPrinter(ole::Dispatch* spin) : m_spin(spin) {}

    HRESULT Invoke(DISPID id, uint16_t, std::span<ole::Variant> args, ole::Variant*,
                   ole::ErrorInfo* error) noexcept override {
        try {
            if (id == TSpinIds::kEvChange.id && args.size() == 2) {
                lastNew = args[0].Deref().ToInt32();
                std::printf("Change(%d, %d)\n", lastNew, args[1].Deref().ToInt32());
            } else if (id == TSpinIds::kEvValueChanged.id) {
                std::printf("ValueChanged() Value %d OldValue %d\n", Get(m_spin, TSpinIds::kValue),
                            Get(m_spin, TSpinIds::kOldValue));
            } else {
                std::printf("Event%d\n", int(id));
            }
            return S_OK;
        } catch (...) {
            if (error) *error = ole::CurrentExceptionInfo();
            return DISP_E_EXCEPTION;
        }
    }

    int32_t lastNew = 0;

private:
    ole::Dispatch* m_spin;
};

// Runs the loop, in real time, until done says so or 10 seconds have gone.
void PumpUntil(const std::function<bool()>& done) {
    const auto start = std::chrono::steady_clock::now();
    while (!done() && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
        host::DoEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

int Run(bool real, const char* out) {
    host::Form form(u"fSpin");
    form.SetCaption(u"Spin");
    form.Move(100 * support::kTwips, 80 * support::kTwips, 200 * support::kTwips, 90 * support::kTwips);
    form.LoadSettings("[TSpin1]\nMax = Long 8\nValue = Long 3\n");
    host::Label& label = form.Add<host::Label>(
        u"lblZoom", {10 * support::kTwips, 22 * support::kTwips, 60 * support::kTwips, 15 * support::kTwips});
    label.SetCaption(u"Zoom:");
    form.Show();
    if (real && display::Headless()) {
        std::fprintf(stderr, "no display: the SDL backend did not start\n");
        return 2;
    }
    host::ControlSite& site = form.AddControl(u"TarnRegion.TSpin", u"TSpin1",
                                              {60 * support::kTwips, 20 * support::kTwips, 795, 285});
    ole::Ref<ole::Dispatch> spin = site.Dispatch();
    auto printer = ole::MakeRef<SpinPrinter>(spin.Get());
    ole::EventSourceBase* events = spin->Events();
    const uint32_t cookie = events->Connect(ole::Ref<ole::Dispatch>(printer));

    const RECT client = support::ClientOnScreen(site.hWnd());
    const auto on = [&](int32_t x, int32_t y) { return POINT{client.Left + x, client.Top + y}; };
    const POINT text = on(15, 9), caret = on(25, 9), up = on(43, 4);
    std::unique_ptr<support::InputDriver> user;
    if (real)
        user = std::make_unique<support::XdotoolDriver>(text);
    else
        user = std::make_unique<support::HeadlessDriver>(*display::Headless());
    const auto gesture = [](const char* name) { std::printf("> %s\n", name); };

    // Not settled while the pointer rests on a button: the hover watch keeps the loop busy.
    gesture("hold the up button");
    user->MoveTo(up);
    user->Press();
    PumpUntil([&] { return printer->lastNew == kMax; });
    const auto atMax = std::chrono::steady_clock::now();
    PumpUntil([&] { return std::chrono::steady_clock::now() - atMax > std::chrono::milliseconds(300); });
    gesture("let go");
    user->Release();
    user->MoveTo(text);
    user->Settle();

    gesture("type 5 and press Enter");
    // Not where the pointer is: xdotool then waits long for a move that never comes.
    user->Click(caret);
    user->Key("End");
    user->Key("BackSpace");
    user->Type("5");
    user->Key("Return");
    gesture("the up key and Enter");
    user->Key("Up");
    user->Key("Return");

    const gdi::Image view = support::Shot(support::ClientOnScreen(form.Hwnd()), real);
    events->Disconnect(cookie);
    spin = nullptr;
    form.Unload();
    return support::WriteSessionPicture(view, out);
}

} // namespace

int main(int argc, char** argv) {
    return support::SessionMain(argc, argv, &Run);
}
