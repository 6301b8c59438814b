// A region control over a map with one element, clicked and dragged as a user does: a
// click on the element, a drag of the background, a click on the element where the view
// has moved it. It prints the selection after each gesture and the scroll position after
// the drag, and writes a picture of the control's client area as the screen shows it.
//   edit_e2e_session --headless OUT.png   input injected into the headless screen
//   edit_e2e_session --xdotool OUT.png    a real display (SDL), input sent by xdotool,
//                                         the picture read back from the X server
// Output: "SELECTED n" and "SCROLL h v" (GetScrollValues, map pixels).
#include "HeadlessDriver.h"
#include "XdotoolDriver.h"
#include "platform/display/Display.h"
#include "platform/gdi/Picture.h"
#include "platform/host/ControlSite.h"
#include "platform/host/Form.h"
#include "platform/host/StdPicture.h"
#include "platform/ole/Array.h"
#include "platform/ole/Dispatch.h"
#include "tests/e2e/user/XScreenshot.h"
#include "tests/render/scroll/MapPattern.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr DISPID kBackgroundPicture = 0x6803000F;
constexpr DISPID kSelectedElement = 0x6803000A;
constexpr DISPID kEditMode = 0x68030008;
constexpr DISPID kAddElement = 0x60030043;
constexpr DISPID kGetScrollValues = 0x6003005A;
constexpr float kTwips = 15;

RECT ClientOnScreen(HWND hwnd) {
    RECT client{};
    GetClientRect(hwnd, &client);
    POINT corner{0, 0};
    ClientToScreen(hwnd, &corner);
    return {corner.x, corner.y, corner.x + client.Right, corner.y + client.Bottom};
}

gdi::Image Shot(const RECT& area, bool real) {
    const int32_t width = area.Right - area.Left, height = area.Bottom - area.Top;
    gdi::Image part{width, height, {}};
    if (real) {
        if (!ReadScreen(area.Left, area.Top, width, height, part.pixels)) return {};
        return part;
    }
    const gdi::Image screen = display::Headless()->Screenshot();
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            part.pixels.push_back(screen.At(area.Left + x, area.Top + y));
    return part;
}

void AddRectangle(ole::Dispatch* trgn, RECT at) {
    ole::Variant kind(int32_t(3)), caption(u"Lake"), data(int32_t(0)), back(int32_t(0xF0C080)),
        fore(int32_t(0)), border(int32_t(0x0000C0)),
        points(ole::Array::OfPoints({{at.Left, at.Top}, {at.Right, at.Bottom}}, 0)), key(u"");
    ole::CallMember(trgn, kEditMode, DISPATCH_PROPERTYPUT, {ole::Variant(true)});
    ole::CallMember(trgn, kAddElement, DISPATCH_METHOD,
                    {ole::Variant::ByRef(kind), ole::Variant::ByRef(caption), ole::Variant::ByRef(data),
                     ole::Variant::ByRef(back), ole::Variant::ByRef(fore), ole::Variant::ByRef(border),
                     ole::Variant::ByRef(points), ole::Variant::ByRef(key)});
    ole::CallMember(trgn, kEditMode, DISPATCH_PROPERTYPUT, {ole::Variant(false)});
}

int Run(bool real, const char* out) {
    host::Form form(u"fSelect");
    form.SetCaption(u"Selecting");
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
    AddRectangle(trgn.Get(), {40, 40, 140, 110});
    auto printSelected = [&] {
        std::printf("SELECTED %d\n",
                    ole::CallMember(trgn.Get(), kSelectedElement, DISPATCH_PROPERTYGET).ToInt32());
    };

    const RECT client = ClientOnScreen(site.hWnd());
    const auto on = [&](int32_t x, int32_t y) { return POINT{client.Left + x, client.Top + y}; };
    std::unique_ptr<hosttest::InputDriver> user;
    if (real)
        user = std::make_unique<hosttest::XdotoolDriver>(on(200, 150));
    else
        user = std::make_unique<hosttest::HeadlessDriver>(*display::Headless());
    user->Click(on(90, 75));
    printSelected();
    user->Drag(on(200, 150), on(160, 120));
    ole::Variant h(int32_t(0)), v(int32_t(0));
    ole::CallMember(trgn.Get(), kGetScrollValues, DISPATCH_METHOD,
                    {ole::Variant::ByRef(h), ole::Variant::ByRef(v)});
    std::printf("SCROLL %d %d\n", h.ToInt32(), v.ToInt32());
    printSelected();
    user->Click(on(90 - h.ToInt32(), 75 - v.ToInt32()));
    printSelected();
    // Rest over empty space, where no hover frame shows.
    user->MoveTo(on(200, 150));
    user->Settle();

    const gdi::Image view = Shot(client, real);
    trgn = nullptr;
    form.Unload();
    std::string error;
    if (gdi::WritePngFile(view, out, &error)) return 0;
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc == 3 ? argv[1] : "";
    if (mode != "--headless" && mode != "--xdotool") {
        std::fprintf(stderr, "usage: %s --headless|--xdotool OUT.png\n", argv[0]);
        return 2;
    }
    if (mode == "--headless" && !display::UseHeadless()) return 1;
    try {
        return Run(mode == "--xdotool", argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
