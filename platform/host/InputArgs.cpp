#include "platform/host/InputArgs.h"

namespace host {

int16_t ButtonsOf(UINT msg, WPARAM wParam) {
    switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
        return kButtonLeft;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
        return kButtonRight;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
        return kButtonMiddle;
    default:
        break;
    }
    int16_t buttons = 0;
    if (wParam & MK_LBUTTON) buttons |= kButtonLeft;
    if (wParam & MK_RBUTTON) buttons |= kButtonRight;
    if (wParam & MK_MBUTTON) buttons |= kButtonMiddle;
    return buttons;
}

int16_t ShiftState() {
    int16_t shift = 0;
    if (GetKeyState(VK_SHIFT) < 0) shift |= kShiftMask;
    if (GetKeyState(VK_CONTROL) < 0) shift |= kCtrlMask;
    if (GetKeyState(VK_MENU) < 0) shift |= kAltMask;
    return shift;
}

bool IsMouseMessage(UINT msg) {
    return msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST;
}

bool IsButtonDown(UINT msg) {
    return msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_MBUTTONDOWN ||
           msg == WM_LBUTTONDBLCLK || msg == WM_RBUTTONDBLCLK || msg == WM_MBUTTONDBLCLK;
}

bool IsButtonUp(UINT msg) {
    return msg == WM_LBUTTONUP || msg == WM_RBUTTONUP || msg == WM_MBUTTONUP;
}

int16_t KeyCodeOf(WPARAM vk) {
    switch (int(vk)) {
    case VK_LSHIFT:
    case VK_RSHIFT:
        return VK_SHIFT;
    case VK_LCONTROL:
    case VK_RCONTROL:
        return VK_CONTROL;
    case VK_LMENU:
    case VK_RMENU:
        return VK_MENU;
    default:
        return int16_t(vk & 0xFFFF);
    }
}

bool IsFocusKey(UINT msg, WPARAM wParam, int16_t shift) {
    if ((shift & (kCtrlMask | kAltMask)) != 0) return false;
    return (msg == WM_KEYDOWN && wParam == WPARAM(VK_TAB)) || (msg == WM_CHAR && wParam == WPARAM('\t'));
}

} // namespace host
