#pragma once
// The record behind a window handle. Internal to user/.
#include "platform/gdi/Region.h"
#include "platform/user/DisplayBackend.h"
#include "platform/user/UserDefs.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace user {

struct WindowClass {
    std::string name;
    UINT style = 0;
    WNDPROC proc = nullptr;
    HCURSOR cursor = 0;
    HBRUSH background = 0;
};

struct Property {
    std::string key; // upper-cased, so lookups ignore case
    HANDLE data = 0;
};

// One standard scroll bar of a window; its visibility is the WS_HSCROLL / WS_VSCROLL bit.
struct ScrollBarData {
    int min = 0;
    int max = 100;
    UINT page = 0;
    int pos = 0;
    int trackPos = 0;
    UINT disabledArrows = ESB_ENABLE_BOTH;
    int flatStyle = FSB_REGULAR_MODE;
};

struct Window {
    HWND self = 0;
    std::shared_ptr<const WindowClass> windowClass;
    WNDPROC proc = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    // The styles the frame was last laid out with: style changes made through the window
    // longs take effect at the next SWP_FRAMECHANGED or size change.
    DWORD frameStyle = 0;
    DWORD frameExStyle = 0;
    LONG_PTR id = 0;
    LONG_PTR userData = 0;
    HWND parent = 0; // 0: the desktop
    HWND owner = 0;
    std::vector<HWND> children; // topmost first
    RECT rect;                  // in the parent's client coordinates (screen for top-level)
    RECT restoreRect;
    bool minimized = false;
    bool maximized = false;
    std::string text;
    HMENU menu = 0; // the menu bar of a window that is not a child
    std::vector<Property> props;
    DWORD processId = 0;
    ScrollBarData bars[2];
    bool flatScrollBars = false;

    std::optional<gdi::Region> update; // client coordinates
    bool erasePending = false;
    uint32_t validations = 0; // counts BeginPaint / ValidateRect, to see a WM_PAINT left unhandled
    bool frameDirty = true;
    bool destroying = false;

    // Top-level windows only: the backend surface and the backing store it shows.
    SurfaceId surface = 0;
    std::vector<uint32_t> store;
    int32_t storeWidth = 0;
    int32_t storeHeight = 0;
    bool storeDirty = false;
    RECT surfaceRect; // what the backend was last told
    bool surfaceShown = false;
    bool surfaceSizable = false;

    [[nodiscard]] bool IsTopLevel() const { return parent == 0; }
    [[nodiscard]] int32_t Width() const { return rect.Right - rect.Left; }
    [[nodiscard]] int32_t Height() const { return rect.Bottom - rect.Top; }
};

} // namespace user
