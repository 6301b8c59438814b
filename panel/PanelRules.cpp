/*
 * Computes the panel's geometry from plain values, without touching a window, so the control
 * measures first and applies the results itself. Chrome ties the sizes together: ChromeOf gives
 * the client's offset, and the two size functions add or remove it. For a resize, SizingZoneAt
 * picks the zone that SizeBand then uses to choose the edges to move.
 */
#include "panel/PanelRules.h"

#include "platform/core/Rounding.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

namespace panel {

namespace {

constexpr double kZoneMargin = 90; // twips

} // namespace

Chrome ChromeOf(int32_t borders, bool moveable, double captionPixels) {
    // Without borders the caption bar alone pushes the client down.
    if (borders <= 0) return {0, moveable ? core::RoundToInt32(captionPixels) : 0};
    // Border3D (2) with a 13 pixel caption gives x0 = 3 and y0 = 3 + 13 + 2 - 1 = 17.
    return {3, moveable ? 3 + core::RoundToInt32(captionPixels + borders - 1) : 3};
}

SIZE BackSizeFor(Chrome chrome, SIZE client) {
    // The bottom margin equals the side margin x0: chrome {3, 17} around a 200 x 100 client gives
    // 206 x 120. ClientSizeFor is the exact inverse.
    return {2 * chrome.x0 + client.cx, chrome.x0 + chrome.y0 + client.cy};
}

SIZE ClientSizeFor(Chrome chrome, SIZE back) {
    return {back.cx - 2 * chrome.x0, back.cy - chrome.y0 - chrome.x0};
}

POINT PlaceBeside(const RECT& anchor, POINT distance, SIZE panel, SIZE screen) {
    POINT at{std::max(anchor.Left + distance.x, 0), std::max(anchor.Bottom + distance.y, 0)};
    if (at.x + panel.cx > screen.cx) at.x = screen.cx - panel.cx;
    if (at.y + panel.cy > screen.cy) {
        // This test leaves the distance out: a panel that would fit directly under the anchor is
        // pushed up to the screen's edge instead of going above.
        if (anchor.Bottom + panel.cy > screen.cy) {
            if (anchor.Top - panel.cy > 0) at.y = anchor.Top - panel.cy;
        } else {
            at.y = screen.cy - panel.cy;
        }
    }
    return at;
}

RECT CloseButtonRect(double barWidthTwips, double barHeightTwips, int32_t twipsPerPixel) {
    const double tpp = twipsPerPixel;
    RECT r{core::RoundToInt32((barWidthTwips - barHeightTwips) / tpp + 1), 1,
           core::RoundToInt32(barWidthTwips / tpp - 1), core::RoundToInt32(barHeightTwips / tpp - 1)};
    int32_t h = r.Bottom - r.Top;
    if (h < 5) {
        r = {r.Left - 1, r.Top - 1, r.Right + 1, r.Bottom + 1};
        h += 2;
    }
    // An odd height loses its top row: a bar of 225 twips at 15 per pixel gives 1 to 14, height
    // 13, so the top becomes 2.
    if (h % 2 != 0) r.Top = 2;
    return r;
}

bool InsideClose(const RECT& button, int32_t x, int32_t y) {
    return x >= button.Left && x <= button.Right && y >= button.Top && y <= button.Bottom;
}

int16_t SizingZoneAt(double x, double y, double width, double height) {
    const bool top = y <= kZoneMargin, bottom = y >= height - kZoneMargin;
    // The left edge is tested before the right, and top before bottom, so they win where margins
    // overlap in a small area.
    if (x <= kZoneMargin) return top ? 1 : bottom ? 7 : 8;
    if (x >= width - kZoneMargin) return top ? 3 : bottom ? 5 : 4;
    return top ? 2 : bottom ? 6 : 0;
}

int16_t ZonePointer(int16_t zone) {
    // Default, then the zones clockwise from the top-left corner.
    static constexpr int16_t kPointers[] = {0, 8, 7, 6, 9, 8, 7, 6, 9};
    return zone >= 0 && zone <= 8 ? kPointers[zone] : 0;
}

RECT SizeBand(RECT band, int16_t zone, POINT cursor) {
    if (zone == 1 || zone == 7 || zone == 8) band.Left = cursor.x;
    if (zone == 3 || zone == 4 || zone == 5) band.Right = cursor.x;
    if (zone == 1 || zone == 2 || zone == 3) band.Top = cursor.y;
    if (zone == 5 || zone == 6 || zone == 7) band.Bottom = cursor.y;
    return band;
}

RECT NormalizeBand(RECT band) {
    if (band.Right < band.Left) std::swap(band.Left, band.Right);
    if (band.Bottom < band.Top) std::swap(band.Top, band.Bottom);
    return band;
}

SIZE FitInWorkArea(const RECT& window, SIZE wanted, const RECT& work) {
    // A window at 900 asking for 300 with the work area ending at 1000 gets 100.
    return {window.Left + wanted.cx > work.Right ? work.Right - window.Left : wanted.cx,
            window.Top + wanted.cy > work.Bottom ? work.Bottom - window.Top : wanted.cy};
}

bool IsFormClass(std::string_view className) {
    std::string upper(className.substr(0, 17));
    for (char& c : upper)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return upper.find("FORM") != std::string::npos;
}

} // namespace panel
