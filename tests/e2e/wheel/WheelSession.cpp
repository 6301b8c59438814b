// A region control over the test map, scrolled and zoomed with the wheel as a user does:
// a click gives it the wheel, two notches scroll down, one with Shift right and one up;
// then, with the pointer on the corner of a small element, Ctrl+wheel zooms in, in again
// and out. A late-bound sink prints every event the control raises; the session prints
// where the bars are after each turn, and after each zoom also where the map point that
// was under the pointer has come to, and writes a picture of the control's client area.
//   wheel_e2e_session --headless OUT.png   input injected into the headless screen
//   wheel_e2e_session --xdotool OUT.png    a real display (SDL), input sent by xdotool,
//                                          the picture read back from the X server
// Output, one line each: "> gesture" before each gesture, the events as
// "Name(arg, ...)", "BARS h v" (the bars' positions, picture pixels), "POINTER x y" (view
// pixels) and "ZOOM z POINT x y" (that map point in view pixels after the zoom).
#include "control/TRGNIds.h"
#include "platform/ole/Dispatch.h"
#include "platform/ole/EventSource.h"
#include "tests/support/EventPrinter.h"
#include "tests/support/HeadlessDriver.h"
#include "tests/support/MapSession.h"
#include "tests/support/Session.h"
#include "tests/support/XdotoolDriver.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

struct Bars {
    int32_t h = 0, v = 0;
};

Bars BarsOf(HWND hwnd) {
    Bars at;
    for (int bar : {SB_HORZ, SB_VERT}) {
        SCROLLINFO si{};
        si.cbSize = sizeof si;
        si.fMask = SIF_POS;
        GetScrollInfo(hwnd, bar, &si);
        (bar == SB_HORZ ? at.h : at.v) = si.nPos;
    }
    return at;
}

int Run(bool real, const char* out) {
    host::Form form(u"fWheel");
    host::ControlSite* site = support::ShowMapControl(form, u"Wheel", real);
    if (!site) return 2;
    ole::Ref<ole::Dispatch> trgn = site->Dispatch();
    ole::EventSourceBase* events = trgn->Events();
    const uint32_t cookie = events->Connect(ole::MakeRef<support::EventPrinter>(TRGNIds::kEvents));
    const HWND hwnd = site->hWnd();
    const auto zoom = [&] { return ole::CallMember(trgn.Get(), TRGNIds::kZoomFactor.id, DISPATCH_PROPERTYGET).ToDouble(); };

    const RECT client = support::ClientOnScreen(hwnd);
    const auto on = [&](int32_t x, int32_t y) { return POINT{client.Left + x, client.Top + y}; };
    std::unique_ptr<support::InputDriver> user;
    if (real)
        user = std::make_unique<support::XdotoolDriver>(on(40, 40));
    else
        user = std::make_unique<support::HeadlessDriver>(*display::Headless());
    const auto gesture = [](const char* name) { std::printf("> %s\n", name); };
    const auto turn = [&](const char* name, int notches, const std::string& held) {
        gesture(name);
        user->Wheel(notches, held);
        const Bars at = BarsOf(hwnd);
        std::printf("BARS %d %d\n", at.h, at.v);
    };

    gesture("click the map");
    user->Click(on(30, 30));
    turn("two notches towards the user", -2, "");
    turn("a notch towards the user with Shift", -1, "shift");
    turn("a notch away from the user", 1, "");

    // The pointer on the corner of an element, which grows with the zoom while the
    // picture keeps its size.
    const POINT pointer{150, 90};
    const Bars scrolled = BarsOf(hwnd);
    const int32_t cornerX = pointer.x + scrolled.h, cornerY = pointer.y + scrolled.v;
    support::AddRectangle(trgn.Get(), u"Spot", {cornerX, cornerY, cornerX + 30, cornerY + 20}, 0x2020E0);
    ole::Variant none(int32_t(0)), repaint(true);
    ole::CallMember(trgn.Get(), TRGNIds::kSelectElement.id, DISPATCH_METHOD,
                    {ole::Variant::ByRef(none), ole::Variant::ByRef(repaint)});
    gesture("onto the corner of Spot");
    user->MoveTo(on(pointer.x, pointer.y));
    user->Settle();
    std::printf("POINTER %d %d\n", int(pointer.x), int(pointer.y));
    const auto zoomAbout = [&](const char* name, int notches) {
        const Bars before = BarsOf(hwnd);
        const double z = zoom();
        const double mapX = (pointer.x + before.h) / z, mapY = (pointer.y + before.v) / z;
        turn(name, notches, "ctrl");
        const Bars after = BarsOf(hwnd);
        const double next = zoom();
        std::printf("ZOOM %g POINT %g %g\n", next, mapX * next - after.h, mapY * next - after.v);
    };
    zoomAbout("Ctrl and a notch away from the user", 1);
    zoomAbout("Ctrl and two notches more", 2);
    zoomAbout("Ctrl and a notch towards the user", -1);

    const gdi::Image view = support::Shot(client, real);
    events->Disconnect(cookie);
    trgn = nullptr;
    form.Unload();
    return support::WriteSessionPicture(view, out);
}

} // namespace

int main(int argc, char** argv) {
    return support::SessionMain(argc, argv, &Run);
}
