#pragma once
// The layout of a window's non-client area from its styles, as pure functions: which
// frame, caption, menu bar and scroll bars it has and where they lie (window
// coordinates), and what a point on it hits.
//
// From the outside in: the frame (thick, dialog or thin border), then the caption,
// then the menu bar, then the client or static edge, then the scroll bars; what is left
// is the client area. The menu bar is one row of SM_CYMENU.
#include "platform/user/UserDefs.h"

namespace user {

struct Window;

struct FrameInput {
    DWORD style = 0;
    DWORD exStyle = 0;
    bool menuBar = false;
    int32_t width = 0;
    int32_t height = 0;
};

struct FrameParts {
    int32_t frame = 0; // thickness of the outer frame per side
    int32_t edge = 0;  // thickness of the client or static edge per side
    RECT caption;      // empty when there is none
    RECT closeBox;
    RECT menuBar;
    RECT vScroll;
    RECT hScroll;
    RECT sizeBox; // the square between two shown bars
    RECT client;
};

[[nodiscard]] FrameInput FrameInputOf(const Window& w);
[[nodiscard]] FrameParts LayOutFrame(const FrameInput& in);
// What a point in window coordinates hits (HT* codes).
[[nodiscard]] LRESULT HitTestFrame(const FrameParts& parts, const FrameInput& in, POINTAPI pt);

// Outer frame thickness for the styles alone.
[[nodiscard]] int32_t FrameThickness(DWORD style, DWORD exStyle);
[[nodiscard]] bool HasCaption(DWORD style);

[[nodiscard]] bool Contains(const RECT& r, POINTAPI pt);
[[nodiscard]] bool IsEmptyRect(const RECT& r);

} // namespace user
