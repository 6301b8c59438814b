#pragma once
// What of a window shows, in its top-level window's coordinates (the backing store's).
// Internal to user/.
#include "platform/gdi/Region.h"
#include "platform/user/Desktop.h"

#include <vector>

namespace user {

[[nodiscard]] RECT OffsetBy(RECT r, int32_t dx, int32_t dy);
[[nodiscard]] RECT ClientInTop(HWND hwnd);
// The part of a window's area (frame included) that shows: inside every ancestor's
// client area and not under a sibling above it, at every level.
[[nodiscard]] gdi::Region VisibleArea(HWND hwnd);
[[nodiscard]] gdi::Region WithoutChildren(gdi::Region area, const Window& w);
// What a DC of the window may touch.
[[nodiscard]] gdi::Region DrawableArea(HWND hwnd, bool wholeWindow);

// Visits a window and everything below it, parents before children.
template <class Visit> void ForEachInTree(HWND hwnd, const Visit& visit) {
    visit(hwnd);
    if (Window* w = Desktop::Get().Find(hwnd)) {
        std::vector<HWND> children = w->children;
        for (HWND child : children)
            ForEachInTree(child, visit);
    }
}

} // namespace user
