#pragma once
// The one boundary every window procedure and timer callback is called through.
// Internal to user/.
#include "platform/user/UserDefs.h"

#include <string>

namespace user {

// Calls the procedure; an exception it throws is reported to the error hook and the
// result is 0.
LRESULT CallProcGuarded(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
void CallTimerGuarded(TIMERPROC proc, HWND hwnd, UINT_PTR id, DWORD time);
void ReportError(const std::string& what);

// The procedure behind a value of the window longs: a token or an address.
[[nodiscard]] WNDPROC ResolveProc(LONG_PTR value);
[[nodiscard]] bool IsProcToken(LONG value);

} // namespace user
