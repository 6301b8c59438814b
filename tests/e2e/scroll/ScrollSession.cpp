// A region control over the test map on a form, scrolled as a user does: a drag of the
// horizontal thumb and a click on the vertical bar's down arrow. It prints what the
// control reports and writes a picture of the control's client area as the screen shows it.
//   scroll_e2e_session --headless OUT.png   input injected into the headless screen
//   scroll_e2e_session --xdotool OUT.png    a real display (SDL), input sent by xdotool,
//                                           the picture read back from the X server
// Output: "SCROLL h v" (GetScrollValues, map pixels) and "BARS h v" (the bars' positions).
#include "HeadlessDriver.h"
#include "XdotoolDriver.h"
#include "platform/display/Display.h"
#include "platform/gdi/Picture.h"
#include "platform/host/ControlSite.h"
#include "platform/host/Form.h"
#include "platform/host/StdPicture.h"
#include "platform/ole/Dispatch.h"
#include "tests/e2e/Session.h"
#include "tests/e2e/user/XScreenshot.h"
#include "tests/render/scroll/MapPattern.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr DISPID kBackgroundPicture = 0x6803000F;
constexpr DISPID kGetScrollValues = 0x6003005A;
constexpr float kTwips = 15;
constexpr int32_t kArrow = 17;

int32_t BarPos(HWND hwnd, int bar) {
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_POS;
    GetScrollInfo(hwnd, bar, &si);
    return si.nPos;
}

// The client area in screen pixels.
RECT ClientOnScreen(HWND hwnd) {
    RECT client{};
    GetClientRect(hwnd, &client);
    POINT corner{0, 0};
    ClientToScreen(hwnd, &corner);
    return {corner.x, corner.y, corner.x + client.Right, corner.y + client.Bottom};
}

gdi::Image Shot(const RECT& area, bool real) {
    const int32_t width = area.Right - area.Left, height = area.Bottom - area.Top;
    if (!real) {
        const gdi::Image screen = display::Headless()->Screenshot();
        gdi::Image part{width, height, {}};
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x)
                part.pixels.push_back(screen.At(area.Left + x, area.Top + y));
        return part;
    }
    gdi::Image part{width, height, {}};
    if (!ReadScreen(area.Left, area.Top, width, height, part.pixels)) return {};
    return part;
}

int Run(bool real, const char* out) {
    host::Form form(u"fScroll");
    form.SetCaption(u"Scrolling");
    form.Move(100 * kTwips, 80 * kTwips, 420 * kTwips, 320 * kTwips);
    // Loaded from saved settings, as a program loads its controls: only then do they run.
    form.LoadSettings("[TRGN1]\n");
    form.Show();
    if (real && display::Headless()) {
        std::fprintf(stderr, "no display: the SDL backend did not start\n");
        return 2;
    }
    host::ControlSite& site =
        form.AddControl(u"TarnRegion.TRGN", u"TRGN1", {0, 0, 300 * kTwips, 200 * kTwips});
    ole::Ref<ole::Dispatch> trgn = site.Dispatch();
    ole::CallMember(
        trgn.Get(), kBackgroundPicture, DISPATCH_PROPERTYPUTREF,
        {ole::Variant(ole::Ref<ole::Dispatch>(host::StdPicture::FromImage(scrolltest::MapImage(500, 400))))});

    // The bars lie along the client area's bottom and right edges.
    const RECT client = ClientOnScreen(site.hWnd());
    const POINT thumb{client.Left + kArrow + 5, client.Bottom + 8};
    const POINT down{client.Right + 8, client.Bottom - 9};
    const POINT home{client.Left + 50, client.Top + 50};
    std::unique_ptr<hosttest::InputDriver> user;
    if (real)
        user = std::make_unique<hosttest::XdotoolDriver>(home);
    else
        user = std::make_unique<hosttest::HeadlessDriver>(*display::Headless());
    user->Drag(thumb, {thumb.x + 60, thumb.y});
    user->Click(down);
    user->MoveTo(home);
    user->Settle();

    ole::Variant h(int32_t(0)), v(int32_t(0));
    ole::CallMember(trgn.Get(), kGetScrollValues, DISPATCH_METHOD,
                    {ole::Variant::ByRef(h), ole::Variant::ByRef(v)});
    std::printf("SCROLL %d %d\n", h.ToInt32(), v.ToInt32());
    std::printf("BARS %d %d\n", BarPos(site.hWnd(), SB_HORZ), BarPos(site.hWnd(), SB_VERT));
    const gdi::Image view = Shot(client, real);
    trgn = nullptr;
    form.Unload();
    return e2e::WriteSessionPicture(view, out);
}

} // namespace

int main(int argc, char** argv) {
    return e2e::SessionMain(argc, argv, &Run);
}
