#pragma once
// What the parts of user/ ask of each other. Internal to user/.
#include "platform/gdi/Surface.h"
#include "platform/user/UserDefs.h"

#include <optional>

namespace user {

struct Window;

// WindowPos.cpp: every change of position, size, z-order, visibility, frame or
// minimised/maximised state goes through here, so repainting, surfaces and the
// WM_WINDOWPOSCHANGED / WM_SIZE / WM_MOVE notifications follow one rule.
struct PosChange {
    HWND insertAfter = 0;
    UINT flags = 0;
    RECT rect; // used unless SWP_NOMOVE / SWP_NOSIZE
    std::optional<bool> minimized;
    std::optional<bool> maximized;
};
bool ChangeWindowPos(HWND hwnd, const PosChange& change);
// Client rectangle changed without a move (frame change, bar shown or hidden).
void FrameChanged(HWND hwnd);
// Keeps topmost windows first and owned windows above their owners.
void NormalizeTopLevelOrder();
// The window rectangle in its top-level window's coordinates.
[[nodiscard]] RECT WindowRectInTop(HWND hwnd);

// Painting.cpp
void InvalidateInTopLevel(HWND top, const RECT& area, bool erase);
void InvalidateWholeTree(HWND top);
void MarkFrameDirty(HWND hwnd);
void DropWindowDCs(HWND hwnd);
// Points every window DC handed out at its window's current pixels and visible part.
void RefreshWindowDCs();
// The backing store's pixels (one never-written pixel when it has none).
[[nodiscard]] gdi::Surface StoreOf(Window& top);
[[nodiscard]] bool HasWindowDCs(HWND top);
void SyncSurface(HWND top);
// Gives the surface the window's text as its title.
void SyncSurfaceTitle(HWND top);
void RestackSurfaces();
void PresentAll();
[[nodiscard]] HWND NextWindowToPaint(HWND filter);

// NonClientPainter.cpp
void PaintNonClient(HWND hwnd);

// The gestures DefWindowProc starts on the non-client area.
void BeginCloseBoxTracking(HWND hwnd);
void BeginCaptionDrag(HWND hwnd, POINTAPI screen);
[[nodiscard]] bool IsCloseBoxPressed(HWND hwnd);
void BeginScrollTracking(HWND hwnd, int bar, POINTAPI screen);
void TrackScrollHover(HWND hwnd, POINTAPI screen);
void BeginMenuBarTracking(HWND hwnd, POINTAPI screen);

// WindowPos.cpp
// A top-level window the desktop may resize: one with a sizing frame, or maximised.
[[nodiscard]] bool FollowsDesktopSize(DWORD style);

// Input.cpp
void ForgetWindow(HWND hwnd);
void ActivateNextAfter(HWND hwnd);

// Timers.cpp
void KillWindowTimers(HWND hwnd);

// Menus
void DestroyMenuOfWindow(HWND hwnd);

} // namespace user
