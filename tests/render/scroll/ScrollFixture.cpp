/*
 * Drives a control on a headless screen and reads back what a user would see of its scroll bars
 * and map. Place comes first, because it sets the screen and control that the other helpers use;
 * ShowMap then keeps the image that ViewMismatch compares with the view. Helpers that change
 * something end in Settle, so the readers see a finished state.
 */
#include "ScrollFixture.h"

#include "platform/gdi/Gdi.h"
#include "platform/host/StdPicture.h"

#include <cstdio>
#include <ostream>

namespace scrolltest {

void PrintTo(const WindowBar& bar, std::ostream* os) {
    *os << (bar.visible ? "shown" : "hidden") << " max " << bar.max << " page " << bar.page << " pos "
        << bar.pos;
}

void ScrollFixture::SetUp() {
    DrawnControl::SetUp();
    user::SetClock(&clock);
}

void ScrollFixture::TearDown() {
    // The control goes first, while the virtual clock is still installed; the clock is a member,
    // so its pointer must be withdrawn before the fixture is destroyed.
    DrawnControl::TearDown();
    user::SetClock(nullptr);
}

TRGN& ScrollFixture::Place(int32_t width, int32_t height, std::string_view settings, bool userMode) {
    screen = display::Headless();
    control = &DrawnControl::Place({width, height}, settings, userMode);
    Settle();
    return *control;
}

void ScrollFixture::ShowMap(int32_t width, int32_t height) {
    map = support::MapImage(width, height);
    control->PutRefBackgroundPicture(host::StdPicture::FromImage(map));
    Settle();
}

void ScrollFixture::Resize(int32_t width, int32_t height) {
    Site().Move(0, 0, float(width * support::kTwips), float(height * support::kTwips));
    Settle();
}

WindowBar ScrollFixture::Bar(int bar) const {
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_ALL;
    GetScrollInfo(Hwnd(), bar, &si);
    // GetScrollInfo reports range and position but not whether the bar is shown; the window style
    // tells that.
    const LONG style = GetWindowLongA(Hwnd(), GWL_STYLE);
    return {(style & (bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL)) != 0, si.nMax - int32_t(si.nPage),
            int32_t(si.nPage), si.nPos};
}

RECT ScrollFixture::ClientOnScreen() const {
    RECT client{};
    GetClientRect(Hwnd(), &client);
    POINT corner{0, 0};
    ClientToScreen(Hwnd(), &corner);
    return {corner.x, corner.y, corner.x + client.Right, corner.y + client.Bottom};
}

gdi::Image ScrollFixture::View() const {
    RECT client{};
    GetClientRect(Hwnd(), &client);
    std::optional<gdi::Image> view = gdi::CaptureDC(control->hDC(), client);
    return view ? *view : gdi::Image{};
}

std::string ScrollFixture::ViewMismatch(POINTAPI origin) const {
    const gdi::Image view = View();
    if (view.pixels.empty()) return "no view";
    for (int32_t y = 0; y < view.height; ++y)
        for (int32_t x = 0; x < view.width; ++x) {
            const int32_t mx = x + origin.X, my = y + origin.Y;
            // Skips view pixels beside the map. With origin -2,-4 the view pixel 0,0 falls on map
            // point -2,-4, which does not exist.
            if (mx < 0 || my < 0 || mx >= map.width || my >= map.height) continue;
            if (view.At(x, y) == map.At(mx, my)) continue;
            char what[160];
            std::snprintf(what, sizeof what, "view %d,%d shows 0x%06X, map %d,%d is 0x%06X", x, y,
                          view.At(x, y), mx, my, map.At(mx, my));
            return what;
        }
    return {};
}

POINTAPI ScrollFixture::ScrollValues() {
    // Starting at -1 keeps values that were never written from passing as a scroll position of 0.
    int32_t h = -1, v = -1;
    EXPECT_FALSE(control->GetScrollValues(h, v));
    return {h, v};
}

void ScrollFixture::Click(int x, int y) {
    screen->Click(x, y);
    Settle();
    clock.Advance(1000);
    // Handles whatever the elapsed second has made due before the test goes on.
    Settle();
}

void ScrollFixture::Settle() {
    // Pumps at least once, since messages can be waiting without any input, and again for as long
    // as input is pending.
    do
        user::PumpMessages();
    while (screen->PendingInput());
}

} // namespace scrolltest
