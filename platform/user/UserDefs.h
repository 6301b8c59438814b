/*
 * Supplies the vocabulary of the Win32 window calls: structures that programs fill or receive,
 * numbers they pass, and helpers that pack two 16-bit halves into a message parameter and take
 * them apart again. Some constants are bits to be combined with |, others are plain codes to be
 * compared whole. Groups reuse the same numbers, so a value has meaning only beside the call or
 * message it belongs to. Nothing here holds state; programs and the window code merely have to
 * agree on member order and values.
 */
#pragma once
// Types, records and constants of the window services, with fixed values, since programs
// pass them as plain numbers. The platform is 64-bit: WPARAM, LPARAM, LRESULT and the *_PTR types are
// pointer-sized, handles stay 32-bit (core::HandleTable).
#include "platform/core/Geometry.h"
#include "platform/core/HandleTable.h"
#include "platform/gdi/GdiDefs.h"

#include <cstdint>

using HWND = core::Handle;
using HMENU = core::Handle;
using HCURSOR = core::Handle;
using HICON = core::Handle;
using HINSTANCE = uintptr_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using SHORT = int16_t;
using ATOM = uint16_t;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using LONG_PTR = intptr_t;
using UINT_PTR = uintptr_t;
// Window property data: pointer-sized, so numbers and addresses both fit.
using HANDLE = intptr_t;

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);

struct POINT {
    LONG x = 0;
    LONG y = 0;
    friend bool operator==(const POINT&, const POINT&) = default;
};

// The first four members are the arguments a WNDPROC receives; time and pt record when the message
// arose and where the cursor was.
struct MSG {
    HWND hwnd = 0;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;
    POINT pt;
    DWORD lPrivate = 0; // key downs: the ANSI bytes the key typed, for TranslateMessage
};

struct WNDCLASSA {
    UINT style = 0;
    WNDPROC lpfnWndProc = nullptr;
    int cbClsExtra = 0;
    int cbWndExtra = 0;
    HINSTANCE hInstance = 0;
    HICON hIcon = 0;
    HCURSOR hCursor = 0;
    // Adding 1 keeps 0 free to mean no background, since system colour indexes start at 0: index 5
    // is stored as 6.
    HBRUSH hbrBackground = 0; // a brush or a system colour index + 1
    const char* lpszMenuName = nullptr;
    const char* lpszClassName = nullptr;
};

// Window procedures get a pointer to this in the LPARAM of WM_NCCREATE and WM_CREATE. Height comes
// before width and y before x, so fill it by member name; a positional list in the usual order
// would swap them.
struct CREATESTRUCTA {
    void* lpCreateParams = nullptr;
    HINSTANCE hInstance = 0;
    HMENU hMenu = 0;
    HWND hwndParent = 0;
    int cy = 0;
    int cx = 0;
    int y = 0;
    int x = 0;
    LONG style = 0;
    const char* lpszName = nullptr;
    const char* lpszClass = nullptr;
    DWORD dwExStyle = 0;
};

// Travels by pointer in WM_WINDOWPOSCHANGING and WM_WINDOWPOSCHANGED. A default hwndInsertAfter of
// 0 equals HWND_TOP, so the z-order is left alone only when flags holds SWP_NOZORDER.
struct WINDOWPOS {
    HWND hwnd = 0;
    HWND hwndInsertAfter = 0;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    UINT flags = 0;
};

// BeginPaint fills this and EndPaint finds the DC to release through hdc, so a program must hand
// the same contents back. rcPaint is in client coordinates.
struct PAINTSTRUCT {
    HDC hdc = 0;
    BOOL fErase = FALSE;
    RECT rcPaint;
    BOOL fRestore = FALSE;
    BOOL fIncUpdate = FALSE;
    BYTE rgbReserved[32] = {};
};

// fMask says which of the other members count in a call. By Win32 convention nMax is inclusive and
// the last reachable position is nMax - nPage + 1: a range of 0 to 99 with a page of 10 stops at
// 90.
struct SCROLLINFO {
    UINT cbSize = sizeof(SCROLLINFO);
    UINT fMask = 0;
    int nMin = 0;
    int nMax = 0;
    UINT nPage = 0;
    int nPos = 0;
    int nTrackPos = 0;
};

// Window styles.
constexpr DWORD WS_OVERLAPPED = 0x00000000;
// This is the top bit of the word, so styles need an unsigned 32-bit type; in a signed one the
// value would be negative and would sign-extend when widened.
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_MINIMIZE = 0x20000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
constexpr DWORD WS_MAXIMIZE = 0x01000000;
// Two bits, WS_BORDER | WS_DLGFRAME. Test for a caption with (style & WS_CAPTION) == WS_CAPTION,
// because a plain non-zero test also accepts a window that has only a border.
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_DLGFRAME = 0x00400000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_THICKFRAME = 0x00040000;
constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
// Adds up to 0x00CF0000. WS_OVERLAPPED contributes nothing, being 0, so it cannot be tested as a
// bit either.
constexpr DWORD WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

// Extended styles live in a word of their own and overlap the ordinary ones: 0x00020000 is
// WS_EX_STATICEDGE here but WS_MINIMIZEBOX there, so the two words must not be mixed.
constexpr DWORD WS_EX_DLGMODALFRAME = 0x00000001;
constexpr DWORD WS_EX_TOPMOST = 0x00000008;
constexpr DWORD WS_EX_TOOLWINDOW = 0x00000080;
constexpr DWORD WS_EX_WINDOWEDGE = 0x00000100;
constexpr DWORD WS_EX_CLIENTEDGE = 0x00000200;
constexpr DWORD WS_EX_STATICEDGE = 0x00020000;
constexpr DWORD WS_EX_APPWINDOW = 0x00040000;
constexpr DWORD WS_EX_NOACTIVATE = 0x08000000;

// Class styles.
constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
// Without this bit a class gets the second press of a double click as an ordinary button-down
// message.
constexpr UINT CS_DBLCLKS = 0x0008;

// The smallest int, -2147483648, chosen from far outside real coordinates so that negative
// positions stay usable.
constexpr int CW_USEDEFAULT = int(0x80000000);

// SetWindowPos.
constexpr UINT SWP_NOSIZE = 0x0001;
// The SWP_NO... bits switch work off. Flags of 0 therefore ask for the most: move, size, restack,
// redraw and activate.
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOREDRAW = 0x0008;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_FRAMECHANGED = 0x0020;
constexpr UINT SWP_DRAWFRAME = SWP_FRAMECHANGED;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
constexpr UINT SWP_HIDEWINDOW = 0x0080;
constexpr UINT SWP_NOCOPYBITS = 0x0100;
constexpr UINT SWP_NOOWNERZORDER = 0x0200;
constexpr UINT SWP_NOREPOSITION = SWP_NOOWNERZORDER;
constexpr UINT SWP_NOSENDCHANGING = 0x0400;
constexpr UINT SWP_NOCLIENTSIZE = 0x0800; // set in WM_WINDOWPOSCHANGED when the client size stayed
constexpr UINT SWP_NOCLIENTMOVE = 0x1000; // ... and when the client origin stayed
constexpr UINT SWP_DEFERERASE = 0x2000;
constexpr UINT SWP_ASYNCWINDOWPOS = 0x4000;
inline constexpr HWND HWND_TOP = 0;
inline constexpr HWND HWND_BOTTOM = 1;
// The special insert-after values share the type of real window handles. They are cast to the
// 32-bit HWND, so compare them as HWND and not as a widened -1.
inline constexpr HWND HWND_TOPMOST = HWND(-1);
inline constexpr HWND HWND_NOTOPMOST = HWND(-2);

// ShowWindow.
constexpr int SW_HIDE = 0;
// The show commands are codes, not bits: SW_SHOWMAXIMIZED is 3, which is not SW_SHOWNORMAL
// combined with SW_SHOWMINIMIZED.
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_NORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_MAXIMIZE = 3;
constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_SHOWMINNOACTIVE = 7;
constexpr int SW_SHOWNA = 8;
constexpr int SW_RESTORE = 9;

// Window longs.
constexpr int GWL_WNDPROC = -4;
// Indexes are negative because Win32 uses offsets from 0 upwards for a window's extra bytes. Some
// of these slots hold pointers, so their values need the width of LONG_PTR.
constexpr int GWL_HINSTANCE = -6;
constexpr int GWL_HWNDPARENT = -8;
constexpr int GWL_ID = -12;
constexpr int GWL_STYLE = -16;
constexpr int GWL_EXSTYLE = -20;
constexpr int GWL_USERDATA = -21;

// WM_SIZE kinds.
constexpr WPARAM SIZE_RESTORED = 0;
constexpr WPARAM SIZE_MINIMIZED = 1;
constexpr WPARAM SIZE_MAXIMIZED = 2;
constexpr WPARAM SIZE_MAXSHOW = 3;
constexpr WPARAM SIZE_MAXHIDE = 4;

// WM_ACTIVATE states and WM_MOUSEACTIVATE answers.
constexpr WPARAM WA_INACTIVE = 0;
constexpr WPARAM WA_ACTIVE = 1;
constexpr WPARAM WA_CLICKACTIVE = 2;
constexpr LRESULT MA_ACTIVATE = 1;
// The EAT answers also discard the mouse message that caused the activation; the plain ones let it
// through.
constexpr LRESULT MA_ACTIVATEANDEAT = 2;
constexpr LRESULT MA_NOACTIVATE = 3;
constexpr LRESULT MA_NOACTIVATEANDEAT = 4;

// Hit-test codes.
constexpr LRESULT HTERROR = -2;
// Negative codes are why hit-test results must stay signed. This one passes the search on to a
// window underneath in the same thread.
constexpr LRESULT HTTRANSPARENT = -1;
constexpr LRESULT HTNOWHERE = 0;
constexpr LRESULT HTCLIENT = 1;
constexpr LRESULT HTCAPTION = 2;
constexpr LRESULT HTSYSMENU = 3;
constexpr LRESULT HTGROWBOX = 4;
constexpr LRESULT HTSIZE = HTGROWBOX;
constexpr LRESULT HTMENU = 5;
constexpr LRESULT HTHSCROLL = 6;
constexpr LRESULT HTVSCROLL = 7;
// Codes 10 to 17 are the sizing edges and corners without a gap, so a range test from HTLEFT to
// HTBOTTOMRIGHT covers them.
constexpr LRESULT HTLEFT = 10;
constexpr LRESULT HTRIGHT = 11;
constexpr LRESULT HTTOP = 12;
constexpr LRESULT HTTOPLEFT = 13;
constexpr LRESULT HTTOPRIGHT = 14;
constexpr LRESULT HTBOTTOM = 15;
constexpr LRESULT HTBOTTOMLEFT = 16;
constexpr LRESULT HTBOTTOMRIGHT = 17;
constexpr LRESULT HTBORDER = 18;
constexpr LRESULT HTCLOSE = 20;

// WM_SYSCOMMAND.
constexpr WPARAM SC_SIZE = 0xF000;
// Win32 keeps the low four bits of the WM_SYSCOMMAND wParam for itself, so mask before comparing:
// 0xF012 & 0xFFF0 gives 0xF010, SC_MOVE.
constexpr WPARAM SC_MOVE = 0xF010;
constexpr WPARAM SC_MINIMIZE = 0xF020;
constexpr WPARAM SC_MAXIMIZE = 0xF030;
constexpr WPARAM SC_CLOSE = 0xF060;
constexpr WPARAM SC_KEYMENU = 0xF100;
constexpr WPARAM SC_RESTORE = 0xF120;

// Painting.
constexpr UINT RDW_INVALIDATE = 0x0001;
constexpr UINT RDW_INTERNALPAINT = 0x0002;
constexpr UINT RDW_ERASE = 0x0004;
// Validating is a request with its own bit, as are the other RDW_NO... opposites; leaving out
// RDW_INVALIDATE does not validate anything.
constexpr UINT RDW_VALIDATE = 0x0008;
constexpr UINT RDW_NOINTERNALPAINT = 0x0010;
constexpr UINT RDW_NOERASE = 0x0020;
constexpr UINT RDW_NOCHILDREN = 0x0040;
constexpr UINT RDW_ALLCHILDREN = 0x0080;
constexpr UINT RDW_UPDATENOW = 0x0100;
constexpr UINT RDW_ERASENOW = 0x0200;
constexpr UINT RDW_FRAME = 0x0400;
constexpr UINT RDW_NOFRAME = 0x0800;

// PeekMessage.
constexpr UINT PM_NOREMOVE = 0x0000;
// Test this bit to learn whether to remove; PM_NOREMOVE is 0 and cannot be tested.
constexpr UINT PM_REMOVE = 0x0001;

// Scroll bars.
constexpr int SB_HORZ = 0;
// These four name a bar, while the SB_ codes from SB_LINEUP on name a scroll action. Both sets
// start at 0, so SB_VERT and SB_LINEDOWN are the same number.
constexpr int SB_VERT = 1;
constexpr int SB_CTL = 2;
constexpr int SB_BOTH = 3;
constexpr UINT SIF_RANGE = 0x0001;
constexpr UINT SIF_PAGE = 0x0002;
constexpr UINT SIF_POS = 0x0004;
constexpr UINT SIF_DISABLENOSCROLL = 0x0008;
constexpr UINT SIF_TRACKPOS = 0x0010;
// Equals 0x17. SIF_DISABLENOSCROLL is left out because it selects a behaviour and not a member of
// SCROLLINFO.
constexpr UINT SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;
constexpr UINT ESB_ENABLE_BOTH = 0x0000;
// Left, up and LTUP are one bit because a bar has just two arrows; its direction decides the name.
// Both bits together make ESB_DISABLE_BOTH, 3.
constexpr UINT ESB_DISABLE_LTUP = 0x0001;
constexpr UINT ESB_DISABLE_LEFT = 0x0001;
constexpr UINT ESB_DISABLE_UP = 0x0001;
constexpr UINT ESB_DISABLE_RTDN = 0x0002;
constexpr UINT ESB_DISABLE_RIGHT = 0x0002;
constexpr UINT ESB_DISABLE_DOWN = 0x0002;
constexpr UINT ESB_DISABLE_BOTH = 0x0003;
constexpr int SB_LINEUP = 0;
constexpr int SB_LINELEFT = 0;
constexpr int SB_LINEDOWN = 1;
constexpr int SB_LINERIGHT = 1;
constexpr int SB_PAGEUP = 2;
constexpr int SB_PAGELEFT = 2;
constexpr int SB_PAGEDOWN = 3;
constexpr int SB_PAGERIGHT = 3;
constexpr int SB_THUMBPOSITION = 4;
// The scroll message carries the thumb position in 16 bits. For longer ranges a program reads
// nTrackPos through SIF_TRACKPOS.
constexpr int SB_THUMBTRACK = 5;
constexpr int SB_TOP = 6;
constexpr int SB_LEFT = 6;
constexpr int SB_BOTTOM = 7;
constexpr int SB_RIGHT = 7;
constexpr int SB_ENDSCROLL = 8;

// Flat scroll bars.
constexpr int WSB_PROP_CYVSCROLL = 0x0001;
constexpr int WSB_PROP_CXHSCROLL = 0x0002;
constexpr int WSB_PROP_CYHSCROLL = 0x0004;
constexpr int WSB_PROP_CXVSCROLL = 0x0008;
constexpr int WSB_PROP_CXHTHUMB = 0x0010;
constexpr int WSB_PROP_CYVTHUMB = 0x0020;
constexpr int WSB_PROP_VBKGCOLOR = 0x0040;
constexpr int WSB_PROP_HBKGCOLOR = 0x0080;
constexpr int WSB_PROP_VSTYLE = 0x0100;
constexpr int WSB_PROP_HSTYLE = 0x0200;
constexpr int WSB_PROP_WINSTYLE = 0x0400;
constexpr int WSB_PROP_PALETTE = 0x0800;
constexpr int FSB_REGULAR_MODE = 0;
constexpr int FSB_ENCARTA_MODE = 1;
constexpr int FSB_FLAT_MODE = 2;

// System metrics.
constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CXVSCROLL = 2;
constexpr int SM_CYHSCROLL = 3;
constexpr int SM_CYCAPTION = 4;
constexpr int SM_CXBORDER = 5;
constexpr int SM_CYBORDER = 6;
constexpr int SM_CXDLGFRAME = 7;
constexpr int SM_CYDLGFRAME = 8;
constexpr int SM_CYVTHUMB = 9;
constexpr int SM_CXHTHUMB = 10;
constexpr int SM_CYMENU = 15;
constexpr int SM_CXFRAME = 32;
constexpr int SM_CYFRAME = 33;
constexpr int SM_CXFIXEDFRAME = SM_CXDLGFRAME;
constexpr int SM_CYFIXEDFRAME = SM_CYDLGFRAME;
constexpr int SM_CXSIZEFRAME = SM_CXFRAME;
constexpr int SM_CYSIZEFRAME = SM_CYFRAME;
// Easily confused with SM_CXVSCROLL: that is the width of a vertical bar, this the height of its
// arrow button.
constexpr int SM_CYVSCROLL = 20;
constexpr int SM_CXHSCROLL = 21;
constexpr int SM_CXEDGE = 45;
constexpr int SM_CYEDGE = 46;
constexpr int SM_CYSMCAPTION = 51;
constexpr int SM_CXSMSIZE = 52;
constexpr int SM_CYSMSIZE = 53;
constexpr int SM_CXSIZE = 30;
constexpr int SM_CYSIZE = 31;

constexpr UINT SPI_GETWORKAREA = 0x0030;

// Frame controls and edges.
constexpr UINT DFC_CAPTION = 1;
// Zero, so within DFC_CAPTION the close button is what results when no other button is named.
constexpr UINT DFCS_CAPTIONCLOSE = 0x0000;
constexpr UINT DFCS_PUSHED = 0x0200;
constexpr UINT DFCS_INACTIVE = 0x0100;
constexpr UINT BDR_RAISEDOUTER = 0x0001;
constexpr UINT BDR_SUNKENOUTER = 0x0002;
constexpr UINT BDR_RAISEDINNER = 0x0004;
constexpr UINT BDR_SUNKENINNER = 0x0008;
// An edge joins one outer and one inner line: raised is 1 | 4 = 5, sunken 2 | 8 = 10, etched 2 | 4
// = 6 and bump 1 | 8 = 9.
constexpr UINT EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER;
constexpr UINT EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER;
constexpr UINT EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER;
constexpr UINT EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER;
constexpr UINT BF_LEFT = 0x0001;
constexpr UINT BF_TOP = 0x0002;
constexpr UINT BF_RIGHT = 0x0004;
constexpr UINT BF_BOTTOM = 0x0008;
constexpr UINT BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM;
constexpr UINT BF_MIDDLE = 0x0800;
constexpr UINT BF_ADJUST = 0x2000;

// Menus.
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_UNCHECKED = 0x0000;
// The menu flags above are 0 and only state a default, so enabled has to be tested as the absence
// of MF_GRAYED and MF_DISABLED.
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT TPM_LEFTALIGN = 0x0000;
constexpr UINT TPM_RIGHTBUTTON = 0x0002;
constexpr UINT TPM_NONOTIFY = 0x0080;
// Changes the meaning of the result: the chosen command's identifier, or 0 for no choice, instead
// of success or failure.
constexpr UINT TPM_RETURNCMD = 0x0100;
constexpr WPARAM MSGF_MENU = 2;

// Cursors: integer resource names, as LoadCursorA takes them.
constexpr uintptr_t kIdcArrow = 32512;
constexpr uintptr_t kIdcIBeam = 32513;
constexpr uintptr_t kIdcSizeNWSE = 32642;
constexpr uintptr_t kIdcSizeNESW = 32643;
constexpr uintptr_t kIdcSizeWE = 32644;
constexpr uintptr_t kIdcSizeNS = 32645;
constexpr uintptr_t kIdcSizeAll = 32646;
constexpr uintptr_t kIdcUpArrow = 32516;
// The number itself travels in the pointer, so it must not be dereferenced or printed as a string.
// The pointers are const and not constexpr because reinterpret_cast is not allowed in a constant
// expression.
inline const char* const IDC_ARROW = reinterpret_cast<const char*>(kIdcArrow);
inline const char* const IDC_IBEAM = reinterpret_cast<const char*>(kIdcIBeam);
inline const char* const IDC_SIZENWSE = reinterpret_cast<const char*>(kIdcSizeNWSE);
inline const char* const IDC_SIZENESW = reinterpret_cast<const char*>(kIdcSizeNESW);
inline const char* const IDC_SIZEWE = reinterpret_cast<const char*>(kIdcSizeWE);
inline const char* const IDC_SIZENS = reinterpret_cast<const char*>(kIdcSizeNS);
inline const char* const IDC_SIZEALL = reinterpret_cast<const char*>(kIdcSizeAll);
inline const char* const IDC_UPARROW = reinterpret_cast<const char*>(kIdcUpArrow);

// Word helpers.
[[nodiscard]] constexpr WORD LOWORD(uintptr_t v) {
    return WORD(v & 0xFFFF);
}
// Takes bits 16 to 31 and drops anything higher, so a sign-extended LPARAM gives the same answer
// as its 32-bit form.
[[nodiscard]] constexpr WORD HIWORD(uintptr_t v) {
    return WORD((v >> 16) & 0xFFFF);
}
// Each half is cut to 16 bits first, so a negative lo cannot spill into hi. The int32_t step then
// sign-extends: MAKELPARAM(0, -1) is 0xFFFF0000, which becomes -65536.
[[nodiscard]] constexpr LPARAM MAKELPARAM(int lo, int hi) {
    return LPARAM(int32_t(uint32_t(WORD(lo)) | (uint32_t(WORD(hi)) << 16)));
}
// Goes back through uint32_t so that the upper 32 bits are zero: MAKEWPARAM(0, -1) is 0xFFFF0000
// and not a sign-extended value.
[[nodiscard]] constexpr WPARAM MAKEWPARAM(int lo, int hi) {
    return WPARAM(uint32_t(MAKELPARAM(lo, hi)));
}
// The int16_t cast restores the sign, needed for points left of or above the origin:
// MAKELPARAM(-1, 5) gives back -1 here and 5 from GET_Y_LPARAM, where LOWORD would give 65535.
[[nodiscard]] constexpr int GET_X_LPARAM(LPARAM lp) {
    return int16_t(lp & 0xFFFF);
}
[[nodiscard]] constexpr int GET_Y_LPARAM(LPARAM lp) {
    return int16_t((lp >> 16) & 0xFFFF);
}
// The delta is signed and shares the parameter with the key state: 0xFF880008 yields -120 here and
// 8 from GET_KEYSTATE_WPARAM.
[[nodiscard]] constexpr int GET_WHEEL_DELTA_WPARAM(WPARAM wp) {
    return int16_t((wp >> 16) & 0xFFFF);
}
[[nodiscard]] constexpr int GET_KEYSTATE_WPARAM(WPARAM wp) {
    return int(wp & 0xFFFF);
}
