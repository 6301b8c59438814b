// SetTimer / KillTimer on the thread's timer table.
#include "platform/user/Clock.h"
#include "platform/user/Desktop.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/User.h"
#include "platform/user/WindowOps.h"

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc) {
    // Window 0 is allowed and makes a window-less timer; only a non-zero handle must name a live
    // window.
    if (hwnd && !user::Desktop::Get().Find(hwnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    return user::MessageQueue::Get().timers.Set(hwnd, id, elapseMs, proc, user::CurrentClock().NowMs());
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
    return user::MessageQueue::Get().timers.Kill(hwnd, id) ? TRUE : FALSE;
}

DWORD GetTickCount() {
    // Keeps the low 32 bits, so the count wraps after about 49.7 days; differences should be taken
    // in unsigned arithmetic.
    return DWORD(user::CurrentClock().NowMs());
}

namespace user {

// Timers outlive their window unless removed here.
void KillWindowTimers(HWND hwnd) {
    MessageQueue::Get().timers.KillAllOf(hwnd);
}

size_t LiveTimerCount() {
    return MessageQueue::Get().timers.Count();
}

} // namespace user
