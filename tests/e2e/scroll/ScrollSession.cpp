// A region control over the test map on a form, scrolled as a user does: a drag of the
// horizontal thumb and a click on the vertical bar's down arrow. It prints what the
// control reports and writes a picture of the control's client area as the screen shows it.
//   scroll_e2e_session --headless OUT.png   input injected into the headless screen
//   scroll_e2e_session --xdotool OUT.png    a real display (SDL), input sent by xdotool,
//                                           the picture read back from the X server
// Output: "SCROLL h v" (GetScrollValues, map pixels) and "BARS h v" (the bars' positions).
#include "control/TRGNIds.h"
#include "platform/ole/Dispatch.h"
#include "tests/support/HeadlessDriver.h"
#include "tests/support/MapSession.h"
#include "tests/support/Session.h"
#include "tests/support/XdotoolDriver.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int32_t kArrow = 17;

int32_t BarPos(HWND hwnd, int bar) {
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_POS;
    GetScrollInfo(hwnd, bar, &si);
    return si.nPos;
}

int Run(bool real, const char* out) {
    host::Form form(u"fScroll");
    host::ControlSite* site = support::ShowMapControl(form, u"Scrolling", real);
    if (!site) return 2;
    ole::Ref<ole::Dispatch> trgn = site->Dispatch();

    // The bars lie along the client area's bottom and right edges.
    const RECT client = support::ClientOnScreen(site->hWnd());
    const POINT thumb{client.Left + kArrow + 5, client.Bottom + 8};
    const POINT down{client.Right + 8, client.Bottom - 9};
    const POINT home{client.Left + 50, client.Top + 50};
    std::unique_ptr<support::InputDriver> user;
    if (real)
        user = std::make_unique<support::XdotoolDriver>(home);
    else
        user = std::make_unique<support::HeadlessDriver>(*display::Headless());
    user->Drag(thumb, {thumb.x + 60, thumb.y});
    user->Click(down);
    user->MoveTo(home);
    user->Settle();

    ole::Variant h(int32_t(0)), v(int32_t(0));
    ole::CallMember(trgn.Get(), TRGNIds::kGetScrollValues.id, DISPATCH_METHOD,
                    {ole::Variant::ByRef(h), ole::Variant::ByRef(v)});
    std::printf("SCROLL %d %d\n", h.ToInt32(), v.ToInt32());
    std::printf("BARS %d %d\n", BarPos(site->hWnd(), SB_HORZ), BarPos(site->hWnd(), SB_VERT));
    const gdi::Image view = support::Shot(client, real);
    trgn = nullptr;
    form.Unload();
    return support::WriteSessionPicture(view, out);
}

} // namespace

int main(int argc, char** argv) {
    return support::SessionMain(argc, argv, &Run);
}
