// A panel control anchored to a picture box on a form, used as a user does: shown with
// its caption bar below the anchor, dragged by the caption bar, resized by its
// bottom-right corner, and hidden by a click elsewhere on the form. A late-bound sink
// prints every event the panel raises; the session prints the panel's place after each
// step and where the client window ends up, and writes a picture of the screen around
// the form and the panel after the resize.
//   panel_e2e_session --headless OUT.png   input injected into the headless screen
//   panel_e2e_session --xdotool OUT.png    a real display (SDL), input sent by xdotool,
//                                          the picture read back from the X server
// Output, one line each: "> step" before each step, the events as "Name(arg, ...)",
// "PANEL l t w h" (screen pixels, or "PANEL none") and "CLIENT l t w h visible" (in the form).
#include "panel/TRPanoIds.h"
#include "platform/host/ControlSite.h"
#include "platform/host/Form.h"
#include "platform/host/PictureBox.h"
#include "platform/ole/Dispatch.h"
#include "platform/ole/EventSource.h"
#include "tests/support/EventPrinter.h"
#include "tests/support/HeadlessDriver.h"
#include "tests/support/MapSession.h"
#include "tests/support/Session.h"
#include "tests/support/XdotoolDriver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

namespace {

constexpr float kTwips = 15;

RECT WindowRect(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    return r;
}

int Run(bool real, const char* out) {
    host::Form form(u"fPanel");
    form.SetCaption(u"Panel");
    form.Move(100 * kTwips, 80 * kTwips, 420 * kTwips, 320 * kTwips);
    form.LoadSettings("[TRPano1]\nBorders = Long 2\nAutoSize = Boolean False\nCaption = String \"Tools\"\n");
    auto& anchor =
        form.Add<host::PictureBox>(u"picAnchor", {20 * kTwips, 20 * kTwips, 100 * kTwips, 30 * kTwips});
    anchor.SetBackColor(0x40A040);
    auto& client =
        form.Add<host::PictureBox>(u"picClient", {220 * kTwips, 160 * kTwips, 120 * kTwips, 80 * kTwips});
    client.SetBorderStyle(0);
    client.SetBackColor(0xF0C080);
    form.Show();
    if (real && display::Headless()) {
        std::fprintf(stderr, "no display: the SDL backend did not start\n");
        return 2;
    }
    host::ControlSite& site =
        form.AddControl(u"TarnRegion.TRPano", u"TRPano1", {360 * kTwips, 230 * kTwips, 420, 420});
    ole::Ref<ole::Dispatch> pano = site.Dispatch();
    const uint32_t cookie = pano->Events()->Connect(ole::MakeRef<support::EventPrinter>(TRPanoIds::kEvents));

    const RECT formRect = WindowRect(form.Hwnd());
    // Where the pointer rests between the steps, and where the form is clicked: xdotool
    // waits long for a move to where the pointer already is.
    const POINT restSpot{formRect.Right - 60, formRect.Bottom - 50};
    const POINT elsewhere{formRect.Right - 40, formRect.Bottom - 30};
    std::unique_ptr<support::InputDriver> user;
    if (real)
        user = std::make_unique<support::XdotoolDriver>(elsewhere);
    else
        user = std::make_unique<support::HeadlessDriver>(*display::Headless());
    const auto panelHwnd = [&] {
        return HWND(ole::CallMember(pano.Get(), TRPanoIds::kPanelHwnd.id, DISPATCH_PROPERTYGET).ToInt32());
    };
    const auto printPanel = [&] {
        if (!panelHwnd()) {
            std::printf("PANEL none\n");
            return;
        }
        const RECT p = WindowRect(panelHwnd());
        std::printf("PANEL %d %d %d %d\n", p.Left, p.Top, p.Right - p.Left, p.Bottom - p.Top);
    };
    // The hover watch lets go of the caption bar and the border once the pointer rests elsewhere.
    const auto rest = [&] {
        user->MoveTo(restSpot);
        user->Settle();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        user->Settle();
    };

    std::printf("> show\n");
    ole::Variant to(int32_t(anchor.hWnd())), shown(int32_t(client.hWnd())), zero(int32_t(0)),
        command(int32_t(0)), canMove(true);
    ole::CallMember(pano.Get(), TRPanoIds::kShowtoHwnd.id, DISPATCH_METHOD,
                    {ole::Variant::ByRef(to), ole::Variant::ByRef(shown), ole::Variant::ByRef(zero),
                     ole::Variant::ByRef(zero), ole::Variant::ByRef(zero), ole::Variant::ByRef(zero),
                     ole::Variant::ByRef(command), ole::Variant::ByRef(canMove)});
    user->Settle();
    printPanel();

    std::printf("> drag the caption bar\n");
    RECT p = WindowRect(panelHwnd());
    user->DragThrough(support::StartedByAStep({p.Left + 30, p.Top + 8}, {p.Left + 91, p.Top + 49}));
    rest();
    printPanel();

    std::printf("> resize by the corner\n");
    p = WindowRect(panelHwnd());
    user->MoveTo({p.Right - 3, p.Bottom - 3});
    user->Settle();
    user->DragThrough(support::StartedByAStep({p.Right - 2, p.Bottom - 2}, {p.Right + 38, p.Bottom + 28}));
    rest();
    printPanel();
    p = WindowRect(panelHwnd());
    const RECT area{std::min(formRect.Left, p.Left), std::min(formRect.Top, p.Top),
                    std::max(formRect.Right, p.Right), std::max(formRect.Bottom, p.Bottom)};
    const gdi::Image view = support::Shot(area, real);

    std::printf("> click elsewhere on the form\n");
    user->Click(elsewhere);
    rest();
    printPanel();
    const RECT c = WindowRect(client.hWnd());
    POINT corner{c.Left, c.Top};
    ScreenToClient(form.Hwnd(), &corner);
    std::printf("CLIENT %d %d %d %d %s\n", corner.x, corner.y, c.Right - c.Left, c.Bottom - c.Top,
                IsWindowVisible(client.hWnd()) ? "visible" : "hidden");

    pano->Events()->Disconnect(cookie);
    pano = nullptr;
    form.Unload();
    return support::WriteSessionPicture(view, out);
}

} // namespace

int main(int argc, char** argv) {
    return support::SessionMain(argc, argv, &Run);
}
