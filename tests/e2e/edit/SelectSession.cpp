// A region control over a map with two overlapping elements, hovered, clicked and
// dragged as a user does: the pointer goes from empty space onto the first element, on
// within it, onto the second where it covers the first, and off again; then a click on
// the first element, a drag of the background, a click on the element where the view
// has moved it. A late-bound sink prints every event the control raises; the session
// prints the selection after each click and drag and the scroll position after the
// drag, and writes a picture of the control's client area as the screen shows it.
//   edit_e2e_session --headless OUT.png   input injected into the headless screen
//   edit_e2e_session --xdotool OUT.png    a real display (SDL), input sent by xdotool,
//                                         the picture read back from the X server
// Output, one line each: "> gesture" before each gesture, the events as
// "Name(arg, ...)", "SELECTED n" and "SCROLL h v" (GetScrollValues, map pixels).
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

int Run(bool real, const char* out) {
    host::Form form(u"fSelect");
    host::ControlSite* site = support::ShowMapControl(form, u"Selecting", real);
    if (!site) return 2;
    ole::Ref<ole::Dispatch> trgn = site->Dispatch();
    // The later element lies on top where the two overlap.
    support::AddRectangle(trgn.Get(), u"Lake", {40, 40, 140, 110}, 0xF0C080);
    support::AddRectangle(trgn.Get(), u"Field", {120, 70, 190, 140}, 0x80E0A0);
    ole::EventSourceBase* events = trgn->Events();
    const uint32_t cookie = events->Connect(ole::MakeRef<support::EventPrinter>(TRGNIds::kEvents));
    auto printSelected = [&] {
        std::printf(
            "SELECTED %d\n",
            ole::CallMember(trgn.Get(), TRGNIds::kSelectedElement.id, DISPATCH_PROPERTYGET).ToInt32());
    };

    const RECT client = support::ClientOnScreen(site->hWnd());
    const auto on = [&](int32_t x, int32_t y) { return POINT{client.Left + x, client.Top + y}; };
    const POINT empty = on(200, 150);
    std::unique_ptr<support::InputDriver> user;
    if (real)
        user = std::make_unique<support::XdotoolDriver>(empty);
    else
        user = std::make_unique<support::HeadlessDriver>(*display::Headless());
    const auto gesture = [](const char* name) { std::printf("> %s\n", name); };
    // One move each, to a pixel, which the control gets as a whole number of twips.
    const auto hover = [&](const char* name, POINT to) {
        gesture(name);
        user->MoveTo(to);
        user->Settle();
    };
    // Not to where the pointer is: xdotool then waits long for a move that never comes.
    hover("over empty space", on(250, 30));
    hover("onto Lake", on(60, 50));
    hover("within Lake", on(90, 75));
    hover("onto Field where it covers Lake", on(130, 90));
    hover("off Field", empty);

    gesture("click Lake");
    user->Click(on(90, 75));
    printSelected();
    gesture("drag the background");
    user->Drag(empty, on(160, 120));
    ole::Variant h(int32_t(0)), v(int32_t(0));
    ole::CallMember(trgn.Get(), TRGNIds::kGetScrollValues.id, DISPATCH_METHOD,
                    {ole::Variant::ByRef(h), ole::Variant::ByRef(v)});
    std::printf("SCROLL %d %d\n", h.ToInt32(), v.ToInt32());
    printSelected();
    gesture("click Lake where the view moved it");
    user->Click(on(90 - h.ToInt32(), 75 - v.ToInt32()));
    printSelected();
    // Rest over empty space, where no hover frame shows.
    hover("off Lake", empty);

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
