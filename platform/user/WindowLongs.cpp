// Window longs, window properties and the process and thread a window belongs to.
#include "platform/user/Desktop.h"
#include "platform/user/Dispatch.h"
#include "platform/user/User.h"
#include "platform/user/WindowOps.h"

#include <string>
#include <sys/syscall.h>
#include <unistd.h>

using user::Desktop;
using user::Window;

namespace {

// Reads and writes the per-window values that callers reach by index, keeps named properties on
// windows, and answers which process and thread a window belongs to. The 32-bit and pointer-sized
// calls share Read and Write after checking handle and index themselves; they differ in how a
// window procedure travels, as a token in the first and as a full-width value in the second.
// Properties live in a small list on the window, keyed by text from PropKey. A failed handle
// lookup sets the last error in the window-long calls, while the property calls just return zero.
Window* FindOrFail(HWND hwnd) {
    Window* w = Desktop::Get().Find(hwnd);
    if (!w) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return w;
}

// GWL_HINSTANCE counts as known although Read has no value for it, so callers can tell it from an
// unknown index.
bool Readable(int index) {
    return index == GWL_WNDPROC || index == GWL_HINSTANCE || index == GWL_HWNDPARENT || index == GWL_ID ||
           index == GWL_STYLE || index == GWL_EXSTYLE || index == GWL_USERDATA;
}

LONG_PTR Read(const Window& w, int index) {
    switch (index) {
    case GWL_WNDPROC:
        return reinterpret_cast<LONG_PTR>(w.proc);
    case GWL_HWNDPARENT:
        // A child reports its parent, a top-level window its owner, or 0 without one.
        return LONG_PTR(w.parent ? w.parent : w.owner);
    case GWL_ID:
        return w.id;
    case GWL_STYLE:
        // Goes through LONG to extend the sign, so a style with the top bit set, such as WS_POPUP,
        // comes back negative.
        return LONG_PTR(LONG(w.style));
    case GWL_EXSTYLE:
        return LONG_PTR(LONG(w.exStyle));
    case GWL_USERDATA:
        return w.userData;
    default:
        return 0;
    }
}

// Writes one long and returns the previous value; GWL_WNDPROC takes a resolved procedure.
LONG_PTR Write(Window& w, int index, LONG_PTR value) {
    LONG_PTR previous = Read(w, index);
    switch (index) {
    case GWL_WNDPROC:
        // SetWindowLongA hands its token over unchanged, and it becomes a procedure here.
        w.proc = user::ResolveProc(value);
        break;
    case GWL_HWNDPARENT:
        // Re-parenting a child this way is not allowed; for a top-level window it is the owner.
        if (w.IsTopLevel() && HWND(value) != w.self && (!value || Desktop::Get().Find(HWND(value)))) {
            // An owner is stored as a top-level window, so naming a child picks the window it sits
            // in; 0 clears the owner.
            w.owner = value ? Desktop::Get().TopLevelOf(HWND(value)) : 0;
            user::NormalizeTopLevelOrder();
            user::RestackSurfaces();
        }
        // A refused change also ends here, with the owner untouched and no error set.
        break;
    case GWL_ID:
        w.id = value;
        break;
    case GWL_STYLE:
        // Stores the bits without repainting; frameStyle keeps the old ones until ChangeWindowPos
        // sees a resize or SWP_FRAMECHANGED.
        w.style = DWORD(value);
        break;
    case GWL_EXSTYLE:
        w.exStyle = DWORD(value);
        break;
    case GWL_USERDATA:
        w.userData = value;
        break;
    default:
        break;
    }
    return previous;
}

std::string PropKey(const char* name) {
    // An integer in place of a name becomes text, so 5 is kept under "#5".
    if (reinterpret_cast<uintptr_t>(name) < 0x10000)
        return "#" + std::to_string(reinterpret_cast<uintptr_t>(name));
    return user::FoldCase(name);
}

} // namespace

LONG GetWindowLongA(HWND hwnd, int index) {
    Window* w = FindOrFail(hwnd);
    if (!w) return 0;
    // Reading GWL_HINSTANCE gives 0 without an error; an unknown index sets one.
    if (!Readable(index) || index == GWL_HINSTANCE) {
        if (!Readable(index)) SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    if (index == GWL_WNDPROC) return WndProcToken(w->proc);
    // Narrows to 32 bits, so a wider GWL_USERDATA value loses its upper half here.
    return LONG(Read(*w, index));
}

LONG SetWindowLongA(HWND hwnd, int index, LONG value) {
    Window* w = FindOrFail(hwnd);
    if (!w) return 0;
    if (!Readable(index) || index == GWL_HINSTANCE) {
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    if (index == GWL_WNDPROC) {
        // A 32-bit value cannot hold an address here: only tokens are taken.
        if (!user::IsProcToken(value)) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return 0;
        }
        // Taken before the write, because Write returns the old procedure as an address that LONG
        // cannot hold.
        LONG previous = WndProcToken(w->proc);
        Write(*w, index, value);
        return previous;
    }
    return LONG(Write(*w, index, value));
}

LONG_PTR GetWindowLongPtrA(HWND hwnd, int index) {
    Window* w = FindOrFail(hwnd);
    if (!w) return 0;
    // Sets the error and goes on: Read answers 0 for an index it does not know.
    if (!Readable(index)) SetLastError(ERROR_INVALID_INDEX);
    return Read(*w, index);
}

LONG_PTR SetWindowLongPtrA(HWND hwnd, int index, LONG_PTR value) {
    Window* w = FindOrFail(hwnd);
    if (!w) return 0;
    if (!Readable(index) || index == GWL_HINSTANCE || (index == GWL_WNDPROC && !user::ResolveProc(value))) {
        // An unknown index gets ERROR_INVALID_INDEX; a known one with an unacceptable value, or
        // GWL_HINSTANCE, gets ERROR_INVALID_PARAMETER.
        SetLastError(Readable(index) ? ERROR_INVALID_PARAMETER : ERROR_INVALID_INDEX);
        return 0;
    }
    return Write(*w, index, value);
}

WORD SetWindowWord(HWND hwnd, int index, LONG_PTR value) {
    Window* w = FindOrFail(hwnd);
    if (!w) return 0;
    if (index != GWL_HWNDPARENT) {
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    Desktop& d = Desktop::Get();
    // Stays 0 when the value matches no window, and Write then clears the owner.
    HWND owner = 0;
    if (d.Find(HWND(value))) {
        owner = HWND(value);
    } else if (value > 0 && value <= 0xFFFF) {
        // The 16-bit form: the low word names one live top-level window.
        for (HWND top : d.TopLevels())
            if (LOWORD(top) == value) owner = top;
    }
    // The old owner comes back as a low word, a form this call also accepts as input.
    return LOWORD(uintptr_t(Write(*w, index, LONG_PTR(owner))));
}

BOOL SetPropA(HWND hwnd, const char* name, HANDLE data) {
    Window* w = Desktop::Get().Find(hwnd);
    // Null is refused before PropKey, which would turn it into the key "#0".
    if (!w || !name) return FALSE;
    std::string key = PropKey(name);
    for (auto& p : w->props)
        if (p.key == key) {
            p.data = data;
            return TRUE;
        }
    // Reached when no entry has this key, so a key occurs once per window.
    w->props.push_back({std::move(key), data});
    return TRUE;
}

HANDLE GetPropA(HWND hwnd, const char* name) {
    Window* w = Desktop::Get().Find(hwnd);
    if (!w || !name) return 0;
    std::string key = PropKey(name);
    for (const auto& p : w->props)
        if (p.key == key) return p.data;
    // A missing property looks the same as one stored with the value 0.
    return 0;
}

HANDLE RemovePropA(HWND hwnd, const char* name) {
    Window* w = Desktop::Get().Find(hwnd);
    if (!w || !name) return 0;
    std::string key = PropKey(name);
    for (auto it = w->props.begin(); it != w->props.end(); ++it)
        if (it->key == key) {
            // Copied out first, since erasing the entry ends its life. The handle passes back to
            // the caller unreleased.
            HANDLE data = it->data;
            w->props.erase(it);
            return data;
        }
    return 0;
}

DWORD GetCurrentProcessId() {
    return DWORD(getpid());
}

DWORD GetCurrentThreadId() {
    return DWORD(syscall(SYS_gettid));
}

DWORD GetWindowThreadProcessId(HWND hwnd, DWORD* processId) {
    Window* w = Desktop::Get().Find(hwnd);
    if (!w) return 0;
    // The stored id, which SetWindowProcessIdForTest can change; the return value does not depend
    // on it.
    if (processId) *processId = w->processId;
    // One user-interface thread: the process's main thread creates every window.
    return DWORD(getpid());
}
