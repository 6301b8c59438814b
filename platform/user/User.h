#pragma once
// The window services as programs call them: windows and their classes, positions and
// styles, window procedures and properties, messages and the loop, painting, input,
// capture and cursors, timers, scroll bars, menus and system metrics.
//
// Error policy: calls given a stale, foreign or wrong-kind handle fail the way the
// platform does (0 / FALSE) and touch nothing. Window procedures and timer callbacks
// run behind one boundary: an exception they throw is reported to the error hook and
// the call that ran them returns 0, so nothing escapes into the loop or a backend.
#include "platform/ole/Types.h"
#include "platform/user/MessageDefs.h"
#include "platform/user/UserDefs.h"

#include <functional>
#include <string>

// Classes and windows.
ATOM RegisterClassA(const WNDCLASSA* wc);
BOOL UnregisterClassA(const char* className, HINSTANCE instance);
[[nodiscard]] HWND CreateWindowExA(DWORD exStyle, const char* className, const char* windowName, DWORD style,
                                   int x, int y, int width, int height, HWND parent, HMENU menu,
                                   HINSTANCE instance, void* param);
BOOL DestroyWindow(HWND hwnd);
[[nodiscard]] BOOL IsWindow(HWND hwnd);
[[nodiscard]] BOOL IsWindowVisible(HWND hwnd);
[[nodiscard]] BOOL IsWindowEnabled(HWND hwnd);
BOOL EnableWindow(HWND hwnd, BOOL enable);
[[nodiscard]] BOOL IsChild(HWND parent, HWND hwnd);
[[nodiscard]] BOOL IsIconic(HWND hwnd);
[[nodiscard]] BOOL IsZoomed(HWND hwnd);
[[nodiscard]] HWND GetParent(HWND hwnd);
HWND SetParent(HWND child, HWND newParent);
[[nodiscard]] HWND GetDesktopWindow();
constexpr UINT GA_PARENT = 1;
constexpr UINT GA_ROOT = 2;
constexpr UINT GA_ROOTOWNER = 3;
[[nodiscard]] HWND GetAncestor(HWND hwnd, UINT flags);
int GetClassNameA(HWND hwnd, char* buffer, int size);
BOOL SetWindowTextA(HWND hwnd, const char* text);
int GetWindowTextA(HWND hwnd, char* buffer, int size);
[[nodiscard]] int GetWindowTextLengthA(HWND hwnd);

// Position, size, z-order.
BOOL ShowWindow(HWND hwnd, int command);
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
BOOL BringWindowToTop(HWND hwnd);
BOOL GetWindowRect(HWND hwnd, RECT* rect);
BOOL GetClientRect(HWND hwnd, RECT* rect);
BOOL ScreenToClient(HWND hwnd, POINT* point);
BOOL ClientToScreen(HWND hwnd, POINT* point);
// Topmost first among the window's siblings; 0 at the ends.
[[nodiscard]] HWND GetTopWindow(HWND parent);
constexpr UINT GW_HWNDNEXT = 2;
constexpr UINT GW_HWNDPREV = 3;
constexpr UINT GW_OWNER = 4;
constexpr UINT GW_CHILD = 5;
[[nodiscard]] HWND GetWindow(HWND hwnd, UINT relation);
[[nodiscard]] HWND WindowFromPoint(POINT point);
BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL menu, DWORD exStyle);

// Window longs, procedures, properties. GetWindowLongA(GWL_WNDPROC) hands out a 32-bit
// token for the procedure (see WndProcToken); SetWindowLongA(GWL_WNDPROC) takes a token.
[[nodiscard]] LONG GetWindowLongA(HWND hwnd, int index);
LONG SetWindowLongA(HWND hwnd, int index, LONG value);
[[nodiscard]] LONG_PTR GetWindowLongPtrA(HWND hwnd, int index);
LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value);
// GWL_HWNDPARENT only; value is a window handle, or its low word as the 16-bit form passes it.
WORD SetWindowWord(HWND hwnd, int index, LONG_PTR value);
// The token standing for a procedure in the 32-bit window longs (the same one each time).
[[nodiscard]] LONG WndProcToken(WNDPROC proc);
// `previous` is a procedure's address or its token, as the window longs gave it.
LRESULT CallWindowProcA(LONG_PTR previous, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProcA(WNDPROC previous, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Names compare case-insensitively; a name below 0x10000 is an atom.
BOOL SetPropA(HWND hwnd, const char* name, HANDLE data);
[[nodiscard]] HANDLE GetPropA(HWND hwnd, const char* name);
HANDLE RemovePropA(HWND hwnd, const char* name);
DWORD GetWindowThreadProcessId(HWND hwnd, DWORD* processId);
[[nodiscard]] DWORD GetCurrentProcessId();
[[nodiscard]] DWORD GetCurrentThreadId();
void SetLastError(DWORD error);
[[nodiscard]] DWORD GetLastError();
constexpr DWORD ERROR_INVALID_WINDOW_HANDLE = 1400;
constexpr DWORD ERROR_INVALID_INDEX = 1413;
constexpr DWORD ERROR_INVALID_PARAMETER = 87;

// Messages and the loop.
LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
// 1 for a message, 0 for WM_QUIT, -1 when nothing could ever arrive (no input source,
// no timer, nothing queued).
BOOL GetMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax);
BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags);
// Waits until a message is there; FALSE when none can ever arrive.
BOOL WaitMessage();
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessageA(const MSG* msg);
[[nodiscard]] DWORD GetTickCount();
// Waits on the platform clock; what windows drew is shown first.
void Sleep(DWORD milliseconds);
[[nodiscard]] LONG GetMessageTime();

// Painting. Child windows draw into their top-level window's backing store; a window's
// DC is always clipped to what of the window shows (inside its ancestors, not under a
// sibling above it, never over its own children), as if every window had
// WS_CLIPCHILDREN | WS_CLIPSIBLINGS. A DC kept across messages follows its window.
[[nodiscard]] HDC GetDC(HWND hwnd);
[[nodiscard]] HDC GetWindowDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC hdc);
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint);
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL InvalidateRgn(HWND hwnd, HRGN region, BOOL erase);
BOOL ValidateRect(HWND hwnd, const RECT* rect);
BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase);
BOOL UpdateWindow(HWND hwnd);
BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN region, UINT flags);

// Input, focus, activation, capture, cursor.
HWND SetFocus(HWND hwnd);
[[nodiscard]] HWND GetFocus();
HWND SetActiveWindow(HWND hwnd);
[[nodiscard]] HWND GetActiveWindow();
[[nodiscard]] HWND GetForegroundWindow();
BOOL SetForegroundWindow(HWND hwnd);
HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
[[nodiscard]] HWND GetCapture();
BOOL GetCursorPos(POINT* point);
BOOL SetCursorPos(int x, int y);
[[nodiscard]] HCURSOR LoadCursorA(HINSTANCE instance, const char* name);
HCURSOR SetCursor(HCURSOR cursor);
[[nodiscard]] HCURSOR GetCursor();
// High bit: down. Low bit: toggled (for the lock keys).
[[nodiscard]] SHORT GetKeyState(int vk);
[[nodiscard]] SHORT GetAsyncKeyState(int vk);

// Timers.
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, UINT_PTR id);
constexpr UINT USER_TIMER_MINIMUM = 0x0000000A;
constexpr UINT USER_TIMER_MAXIMUM = 0x7FFFFFFF;

// Scroll bars of a window (SB_HORZ, SB_VERT).
int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL redraw);
BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info);
int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw);
[[nodiscard]] int GetScrollPos(HWND hwnd, int bar);
BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw);
BOOL GetScrollRange(HWND hwnd, int bar, int* minPos, int* maxPos);
BOOL ShowScrollBar(HWND hwnd, int bar, BOOL show);
BOOL EnableScrollBar(HWND hwnd, UINT bar, UINT arrows);

// Flat scroll bars. Without InitializeFlatSB on the window they act as the standard
// calls. When the platform has them switched off (SetFlatScrollBarsPresent(false)),
// every one of them fails (returns 0), as a missing entry point would.
BOOL InitializeFlatSB(HWND hwnd);
HRESULT UninitializeFlatSB(HWND hwnd);
int FlatSB_SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL redraw);
BOOL FlatSB_GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info);
BOOL FlatSB_ShowScrollBar(HWND hwnd, int bar, BOOL show);
BOOL FlatSB_EnableScrollBar(HWND hwnd, int bar, UINT arrows);
// Takes WSB_PROP_VSTYLE / WSB_PROP_HSTYLE (FSB_*_MODE); other properties are refused.
BOOL FlatSB_SetScrollProp(HWND hwnd, UINT index, LONG_PTR value, BOOL redraw);
BOOL FlatSB_GetScrollProp(HWND hwnd, UINT index, int* value);

// Menus. Captions mark the mnemonic with '&' and may carry a shortcut text after a tab
// ("&Copy\tCtrl+C").
[[nodiscard]] HMENU CreateMenu();
[[nodiscard]] HMENU CreatePopupMenu();
BOOL DestroyMenu(HMENU menu);
BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR idOrSubmenu, const char* caption);
BOOL InsertMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR idOrSubmenu, const char* caption);
BOOL ModifyMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR idOrSubmenu, const char* caption);
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);
BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);
DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags);
BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags);
// Hidden entries keep their place and state but are not shown (flags: MF_BYCOMMAND or
// MF_BYPOSITION); returns the previous visibility, -1 when there is no such entry.
int ShowMenuItem(HMENU menu, UINT item, UINT flags, BOOL visible);
[[nodiscard]] UINT GetMenuState(HMENU menu, UINT item, UINT flags);
[[nodiscard]] int GetMenuItemCount(HMENU menu);
[[nodiscard]] UINT GetMenuItemID(HMENU menu, int position);
[[nodiscard]] HMENU GetSubMenu(HMENU menu, int position);
int GetMenuStringA(HMENU menu, UINT item, char* buffer, int size, UINT flags);
BOOL SetMenu(HWND hwnd, HMENU menu);
[[nodiscard]] HMENU GetMenu(HWND hwnd);
BOOL DrawMenuBar(HWND hwnd);
// Runs a modal loop until the user picks an entry or dismisses the menu. With
// TPM_RETURNCMD returns the picked id (0 for none); otherwise posts WM_COMMAND to owner
// and returns TRUE for a pick.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner, const RECT* unused);
BOOL EndMenu();
// Screen rectangle of an entry of a menu shown now (a popup or the window's bar).
BOOL GetMenuItemRect(HWND hwnd, HMENU menu, UINT position, RECT* rect);
constexpr UINT MF_HILITE = 0x0080;
constexpr UINT kMenuNoEntry = 0xFFFFFFFF;

// System. The work area is what the backend leaves to windows: the whole screen on the
// headless backend, the display's usable bounds (without the desktop's panels) on SDL.
[[nodiscard]] int GetSystemMetrics(int index);
BOOL SystemParametersInfoA(UINT action, UINT param, void* data, UINT winIni);
BOOL DrawFrameControl(HDC hdc, RECT* rect, UINT type, UINT state);
BOOL DrawEdge(HDC hdc, RECT* rect, UINT edge, UINT flags);

namespace user {

// Processes what is pending (input, posted messages, due timers and paints) without
// waiting; WM_QUIT is left in place for the outer loop. Returns the messages dispatched.
int PumpMessages();

// Where exceptions from window procedures and timer callbacks are reported.
using ErrorHook = std::function<void(const std::string& what)>;
// nullptr restores the default, which prints to stderr.
void SetErrorHook(ErrorHook hook);

// Platform settings.
void SetTwipsPerPixel(int twips);
[[nodiscard]] int TwipsPerPixel();
void SetFlatScrollBarsPresent(bool present);
[[nodiscard]] bool FlatScrollBarsPresent();

// Live counts, for the tests' leak checks.
[[nodiscard]] size_t LiveWindowCount();
[[nodiscard]] size_t LiveTimerCount();
[[nodiscard]] size_t LiveMenuCount();
// Window properties held by all live windows.
[[nodiscard]] size_t LivePropertyCount();

// Test hook: makes a window look as if another process created it.
void SetWindowProcessIdForTest(HWND hwnd, DWORD processId);

} // namespace user
