// Posting, retrieving and dispatching messages.
//
// Retrieval order: posted messages, then routed input, then WM_QUIT, then WM_PAINT for
// a window with an update area, then WM_TIMER for a due timer. When nothing is there what
// the windows drew is presented (see Presentation.cpp), and GetMessage waits for input or
// the next timer.
#include "platform/user/Clock.h"
#include "platform/user/Desktop.h"
#include "platform/user/Dispatch.h"
#include "platform/user/Input.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/User.h"
#include "platform/user/WindowOps.h"

#include <limits>

namespace user {

MessageQueue& MessageQueue::Get() {
    static MessageQueue queue;
    return queue;
}

namespace {

constexpr HWND kThreadOnly = HWND(-1);

bool Accepts(const MSG& m, HWND hwnd, UINT lo, UINT hi) {
    if (hwnd == kThreadOnly && m.hwnd != 0) return false;
    if (hwnd && hwnd != kThreadOnly && m.hwnd != hwnd && !Desktop::Get().IsAncestor(hwnd, m.hwnd))
        return false;
    return (lo == 0 && hi == 0) || (m.message >= lo && m.message <= hi);
}

bool TakeFrom(std::deque<MSG>& queue, MSG* out, HWND hwnd, UINT lo, UINT hi, bool remove) {
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        if (!Accepts(*it, hwnd, lo, hi)) continue;
        *out = *it;
        if (remove) queue.erase(it);
        return true;
    }
    return false;
}

MSG Made(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    MSG m{hwnd, message, wParam, lParam, GetTickCount(), {}, 0};
    GetCursorPos(&m.pt);
    return m;
}

// 1: a message; 0: none (when not waiting); -1: none can ever come.
int Next(MSG* out, HWND hwnd, UINT lo, UINT hi, bool remove, bool wait, int64_t timerCutoff) {
    MessageQueue& q = MessageQueue::Get();
    for (;;) {
        ProcessBackendEvents();
        if (TakeFrom(q.posted, out, hwnd, lo, hi, remove)) return 1;
        // Raw input is routed one event at a time, so each is routed after the one before
        // it was dispatched (a press may have started a gesture that takes the next move).
        do {
            if (TakeFrom(q.input, out, hwnd, lo, hi, remove)) return 1;
        } while (RouteNextRawEvent());
        // Routing may have posted (a menu that a key closed wakes its loop so).
        if (TakeFrom(q.posted, out, hwnd, lo, hi, remove)) return 1;
        if (q.quitPending) {
            *out = Made(0, WM_QUIT, WPARAM(q.exitCode), 0);
            if (remove) q.quitPending = false;
            return 1;
        }
        MSG probe{hwnd, WM_PAINT, 0, 0, 0, {}, 0};
        if (Accepts(probe, hwnd == kThreadOnly ? 0 : hwnd, lo, hi)) {
            if (HWND h = NextWindowToPaint(hwnd == kThreadOnly ? 0 : hwnd)) {
                *out = Made(h, WM_PAINT, 0, 0);
                return 1;
            }
        }
        probe.message = WM_TIMER;
        int64_t now = CurrentClock().NowMs();
        if (Accepts(probe, hwnd == kThreadOnly ? 0 : hwnd, lo, hi)) {
            const Timer* t = q.timers.FirstDue(std::min(now, timerCutoff), [&](const Timer& timer) {
                MSG m{timer.hwnd, WM_TIMER, 0, 0, 0, {}, 0};
                return Accepts(m, hwnd, lo, hi);
            });
            if (t) {
                *out = Made(t->hwnd, WM_TIMER, t->id, reinterpret_cast<LPARAM>(t->proc));
                if (remove) q.timers.Reschedule(t->hwnd, t->id, now);
                return 1;
            }
        }
        PresentWhenIdle(wait);
        if (!wait) return 0;

        std::optional<int64_t> due = q.timers.NextDue();
        DisplayBackend& backend = Backend();
        if (!backend.CanWaitForInput()) {
            if (!due) return -1;
            CurrentClock().WaitUntil(*due);
        } else if (due && CurrentClock().IsVirtual()) {
            CurrentClock().WaitUntil(*due);
        } else {
            int64_t left = due ? std::max<int64_t>(*due - CurrentClock().NowMs(), 0) : -1;
            backend.WaitForInput(int(std::min<int64_t>(left, std::numeric_limits<int>::max())));
        }
    }
}

} // namespace

int PumpMessages() {
    int count = 0;
    int64_t cutoff = CurrentClock().NowMs();
    MSG msg;
    while (Next(&msg, 0, 0, 0, true, false, cutoff) == 1) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(int(msg.wParam));
            break;
        }
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
        ++count;
    }
    return count;
}

} // namespace user

using user::MessageQueue;

BOOL PostMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (hwnd && !user::Desktop::Get().Find(hwnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    MessageQueue::Get().posted.push_back(user::Made(hwnd, msg, wParam, lParam));
    return TRUE;
}

void PostQuitMessage(int exitCode) {
    MessageQueue::Get().quitPending = true;
    MessageQueue::Get().exitCode = exitCode;
}

BOOL GetMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax) {
    if (!msg) return -1;
    int got = user::Next(msg, hwnd, filterMin, filterMax, true, true, std::numeric_limits<int64_t>::max());
    if (got < 0) return -1;
    MessageQueue::Get().lastMessageTime = msg->time;
    return msg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL PeekMessageA(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags) {
    if (!msg) return FALSE;
    bool remove = removeFlags & PM_REMOVE;
    if (user::Next(msg, hwnd, filterMin, filterMax, remove, false, std::numeric_limits<int64_t>::max()) != 1)
        return FALSE;
    if (remove) MessageQueue::Get().lastMessageTime = msg->time;
    return TRUE;
}

BOOL WaitMessage() {
    MSG msg;
    return user::Next(&msg, 0, 0, 0, false, true, std::numeric_limits<int64_t>::max()) == 1 ? TRUE : FALSE;
}

LONG GetMessageTime() {
    return LONG(MessageQueue::Get().lastMessageTime);
}

BOOL TranslateMessage(const MSG* msg) {
    if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN) || !msg->lPrivate) return FALSE;
    UINT charMessage = msg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
    // lPrivate holds up to four ANSI bytes, first byte lowest.
    for (DWORD bytes = msg->lPrivate; bytes; bytes >>= 8)
        if (bytes & 0xFF) PostMessageA(msg->hwnd, charMessage, bytes & 0xFF, msg->lParam);
    return TRUE;
}

LRESULT DispatchMessageA(const MSG* msg) {
    if (!msg) return 0;
    const user::DispatchScope dispatching;
    user::Desktop& d = user::Desktop::Get();
    if (msg->message == WM_TIMER && msg->lParam) {
        // Only a live timer's own callback is called: lParam of a posted message is not trusted.
        const user::Timer* t = MessageQueue::Get().timers.Find(msg->hwnd, msg->wParam);
        if (t && reinterpret_cast<LPARAM>(t->proc) == msg->lParam)
            user::CallTimerGuarded(t->proc, msg->hwnd, msg->wParam, GetTickCount());
        return 0;
    }
    user::Window* w = d.Find(msg->hwnd);
    if (!w) return 0;
    if (msg->message != WM_PAINT)
        return user::CallProcGuarded(w->proc, msg->hwnd, msg->message, msg->wParam, msg->lParam);

    uint32_t validations = w->validations;
    LRESULT result = user::CallProcGuarded(w->proc, msg->hwnd, WM_PAINT, msg->wParam, msg->lParam);
    // A procedure that neither painted nor validated (or threw) would get WM_PAINT forever.
    if ((w = d.Find(msg->hwnd)) && w->validations == validations) ValidateRect(msg->hwnd, nullptr);
    return result;
}
