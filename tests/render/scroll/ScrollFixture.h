#pragma once
// The drawn control of the rendering tests, with its 3D border, over the test map; its
// scroll bars are read from the control's window, as a user sees them.
#include "platform/user/Clock.h"
#include "tests/support/DrawnControl.h"
#include "tests/support/MapPattern.h"

#include <iosfwd>
#include <string>
#include <string_view>

namespace scrolltest {

// A scroll bar of the control's window.
struct WindowBar {
    bool visible = false;
    int32_t max = 0; // nMax - nPage, the wrapper's Max
    int32_t page = 0;
    int32_t pos = 0;
    friend bool operator==(const WindowBar&, const WindowBar&) = default;
};
void PrintTo(const WindowBar& bar, std::ostream* os);

constexpr std::string_view kBorder3d = "[TRGN1]\n";

class ScrollFixture : public support::DrawnControl {
protected:
    // Time stands still but for the pause after each click: no arrow repeats, and no two
    // clicks make a double click.
    void SetUp() override;
    void TearDown() override;

    // A control of width x height pixels, loaded from saved settings.
    TRGN& Place(int32_t width, int32_t height, std::string_view settings = kBorder3d, bool userMode = true);
    // The map: a picture of width x height pixels.
    void ShowMap(int32_t width, int32_t height);
    // Moves the control's right and bottom edges.
    void Resize(int32_t width, int32_t height);

    [[nodiscard]] HWND Hwnd() const { return control->hWnd(); }
    [[nodiscard]] WindowBar Bar(int bar) const;
    [[nodiscard]] RECT ClientOnScreen() const;
    // The client area as drawn on the control's window.
    [[nodiscard]] gdi::Image View() const;
    // Empty when every view pixel the map reaches shows the map as seen from origin (the
    // map point at the view's top-left corner); else the first pixel that does not.
    [[nodiscard]] std::string ViewMismatch(POINTAPI origin) const;
    // GetScrollValues.
    [[nodiscard]] POINTAPI ScrollValues();

    void Click(int x, int y);
    void Settle();

    user::VirtualClock clock;
    display::HeadlessBackend* screen = nullptr;
    TRGN* control = nullptr;
    gdi::Image map;
};

} // namespace scrolltest
