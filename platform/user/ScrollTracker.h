#pragma once
// Mouse interaction on a window's standard scroll bars: the part pressed and the part
// under the pointer, the auto-repeat timer of arrows and shaft, and the thumb drag.
// It reports requests only (WM_HSCROLL / WM_VSCROLL); the program moves the position.
// Internal to user/.
#include "platform/user/Input.h"
#include "platform/user/ScrollBarRules.h"

#include <optional>

namespace user {

class ScrollTracker final : public InputGrab {
public:
    static void Begin(HWND hwnd, int bar, POINTAPI screen);
    // The thumb's drag position while it is dragged.
    [[nodiscard]] static std::optional<int> TrackPos(HWND hwnd, int bar);
    [[nodiscard]] static ScrollPart PressedPart(HWND hwnd, int bar);
    [[nodiscard]] static ScrollPart HoveredPart(HWND hwnd, int bar);
    // Where the pointer is (target may be 0), for the flat looks' hover drawing.
    static void Hover(HWND target, POINTAPI screen);

    bool OnInput(const InputEvent& event) override;

private:
    static void OnRepeatTimer(HWND hwnd, UINT, UINT_PTR, DWORD);
    void Send(int code, int pos = 0) const;
    void Request() const;
    void UpdatePointer(POINTAPI screen);
    void End();

    HWND m_hwnd = 0;
    int m_bar = SB_VERT;
    ScrollPart m_pressed = ScrollPart::None;
    ScrollPart m_under = ScrollPart::None; // what the pointer is over now
    int m_grabOffset = 0;                  // pointer minus thumb start, along the bar
    int m_trackPos = 0;
    POINTAPI m_pointer; // window coordinates
};

} // namespace user
