#pragma once
// The map-control sessions' common ground: a region control over the test map on a
// shown form, where its client area lies on the screen, and what the screen shows there
// (the headless screen, or the X server's through ReadScreen).
#include "control/TRGNIds.h"
#include "platform/display/Display.h"
#include "platform/gdi/Picture.h"
#include "platform/host/ControlSite.h"
#include "platform/host/Form.h"
#include "platform/host/StdPicture.h"
#include "platform/ole/Array.h"
#include "platform/ole/Dispatch.h"
#include "tests/support/MapPattern.h"
#include "tests/support/Twips.h"
#include "tests/support/XScreenshot.h"

#include <cstdio>

namespace support {

// Shows form and places on it a 300 x 200 region control over the 500 x 400 test map.
// Null when a real display was asked for and the SDL backend did not start.
inline host::ControlSite* ShowMapControl(host::Form& form, const char16_t* caption, bool real) {
    form.SetCaption(caption);
    form.Move(100 * kTwips, 80 * kTwips, 420 * kTwips, 320 * kTwips);
    // Loaded from saved settings, as a program loads its controls: only then do they run.
    form.LoadSettings("[TRGN1]\n");
    form.Show();
    if (real && display::Headless()) {
        std::fprintf(stderr, "no display: the SDL backend did not start\n");
        return nullptr;
    }
    host::ControlSite& site =
        form.AddControl(u"TarnRegion.TRGN", u"TRGN1", {0, 0, 300 * kTwips, 200 * kTwips});
    ole::CallMember(
        site.Dispatch().Get(), TRGNIds::kBackgroundPicture.id, DISPATCH_PROPERTYPUTREF,
        {ole::Variant(ole::Ref<ole::Dispatch>(host::StdPicture::FromImage(MapImage(500, 400))))});
    return &site;
}

// Adds a rectangle over map pixels `at` in back colour `color`, in edit mode as a host
// must, leaving edit mode off; it ends up selected.
inline void AddRectangle(ole::Dispatch* trgn, const char16_t* name, RECT at, int32_t color) {
    ole::Variant kind(int32_t(3)), caption(name), data(int32_t(0)), back(color), fore(int32_t(0)),
        border(int32_t(0x0000C0)),
        points(ole::Array::OfPoints({{at.Left, at.Top}, {at.Right, at.Bottom}}, 0)), key(u"");
    ole::CallMember(trgn, TRGNIds::kEditMode.id, DISPATCH_PROPERTYPUT, {ole::Variant(true)});
    ole::CallMember(trgn, TRGNIds::kAddElement.id, DISPATCH_METHOD,
                    {ole::Variant::ByRef(kind), ole::Variant::ByRef(caption), ole::Variant::ByRef(data),
                     ole::Variant::ByRef(back), ole::Variant::ByRef(fore), ole::Variant::ByRef(border),
                     ole::Variant::ByRef(points), ole::Variant::ByRef(key)});
    ole::CallMember(trgn, TRGNIds::kEditMode.id, DISPATCH_PROPERTYPUT, {ole::Variant(false)});
}

// The client area in screen pixels.
inline RECT ClientOnScreen(HWND hwnd) {
    RECT client{};
    GetClientRect(hwnd, &client);
    POINT corner{0, 0};
    ClientToScreen(hwnd, &corner);
    return {corner.x, corner.y, corner.x + client.Right, corner.y + client.Bottom};
}

// What the screen shows in area: the X server's pixels when real, else the headless screen's.
inline gdi::Image Shot(const RECT& area, bool real) {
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

} // namespace support
