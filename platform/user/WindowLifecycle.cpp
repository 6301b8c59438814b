// Classes, creation and destruction of windows.
#include "platform/user/Desktop.h"
#include "platform/user/Dispatch.h"
#include "platform/user/Menu.h"
#include "platform/user/User.h"
#include "platform/user/WindowOps.h"

#include <algorithm>
#include <cstring>
#include <unistd.h>

namespace {

using user::Desktop;
using user::Window;

// Registers window classes by name and carries a window from creation to destruction. Creation
// fills a Window record, adds it to the Desktop under a handle, links it into its sibling list and
// then lets its procedure accept or refuse it through messages. Destruction hides the window, then
// walks down the tree, taking owned windows first and children between WM_DESTROY and
// WM_NCDESTROY. The Desktop singleton holds the shared state, and message handlers can destroy
// windows along the way, so handles are looked up again after messages.
constexpr DWORD kErrorClassExists = 1410;
constexpr DWORD kErrorNoClass = 1407;
constexpr DWORD kErrorChildWithoutParent = 1406;
constexpr DWORD kErrorNoMoreHandles = 1158;
constexpr int kDefaultX = 20, kDefaultY = 20, kDefaultWidth = 480, kDefaultHeight = 360;

// A value below 0x10000 carries an integer instead of an address and must not be read as text;
// null counts as one too.
bool IsAtomName(const char* name) {
    return reinterpret_cast<uintptr_t>(name) < 0x10000;
}

// Destroys one window and everything below it; the caller has set `destroying`.
void DestroyTree(HWND hwnd) {
    Desktop& d = Desktop::Get();
    // Owned windows go before their owner.
    std::vector<HWND> owned;
    for (HWND top : d.TopLevels())
        if (Window* t = d.Find(top); t && t->owner == hwnd) owned.push_back(top);
    // Works from a copied list, because each destruction takes an entry out of TopLevels().
    for (HWND h : owned)
        DestroyWindow(h);

    // The parent hears WM_DESTROY while its children still exist, and WM_NCDESTROY after they are
    // gone.
    SendMessageA(hwnd, WM_DESTROY, 0, 0);
    Window* w = d.Find(hwnd);
    if (!w) return;
    // A copy, since DestroyTree erases each child from this very list.
    std::vector<HWND> children = w->children;
    for (HWND child : children) {
        // A handler may have removed this child already or be in the middle of destroying it.
        if (Window* c = d.Find(child); c && !c->destroying) {
            c->destroying = true;
            DestroyTree(child);
        }
    }
    SendMessageA(hwnd, WM_NCDESTROY, 0, 0);

    user::KillWindowTimers(hwnd);
    user::ForgetWindow(hwnd);
    user::DropWindowDCs(hwnd);
    user::DestroyMenuOfWindow(hwnd);
    w = d.Find(hwnd);
    if (!w) return;
    // Drops the list only; the handles stored as property data are not released.
    w->props.clear();
    if (w->surface) user::Backend().DestroySurface(w->surface);
    auto& siblings = d.SiblingsOf(*w);
    siblings.erase(std::remove(siblings.begin(), siblings.end(), hwnd), siblings.end());
    // Last, because the steps above still need the record, its surface and its sibling list.
    d.Remove(hwnd);
}

} // namespace

ATOM RegisterClassA(const WNDCLASSA* wc) {
    // The integer test comes before the first character is read, so a small value is not
    // dereferenced.
    if (!wc || !wc->lpszClassName || IsAtomName(wc->lpszClassName) || !*wc->lpszClassName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    user::WindowClass cls{wc->lpszClassName, wc->style, wc->lpfnWndProc ? wc->lpfnWndProc : DefWindowProcA,
                          wc->hCursor, wc->hbrBackground};
    // AddClass refuses a name that is already registered, and the older class stays as it was.
    if (!Desktop::Get().AddClass(std::move(cls))) {
        SetLastError(kErrorClassExists);
        return 0;
    }
    static ATOM next = 0xC000;
    return next++;
}

BOOL UnregisterClassA(const char* className, HINSTANCE) {
    if (!className || IsAtomName(className)) return FALSE;
    return Desktop::Get().RemoveClass(className) ? TRUE : FALSE;
}

HWND CreateWindowExA(DWORD exStyle, const char* className, const char* windowName, DWORD style, int x, int y,
                     int width, int height, HWND parent, HMENU menu, HINSTANCE instance, void* param) {
    Desktop& d = Desktop::Get();
    // Classes are found by name alone; an integer in place of a name ends in kErrorNoClass.
    auto cls = className && !IsAtomName(className) ? d.FindClass(className) : nullptr;
    if (!cls) {
        SetLastError(kErrorNoClass);
        return 0;
    }
    Window* parentWindow = d.Find(parent);
    if ((parent && !parentWindow) || ((style & WS_CHILD) && !parentWindow)) {
        SetLastError(kErrorChildWithoutParent);
        return 0;
    }

    Window w;
    w.windowClass = cls;
    w.proc = cls->proc;
    w.exStyle = exStyle;
    w.style = style;
    // Changes the record but not `style`, so CREATESTRUCTA below still carries the style the
    // caller passed.
    if (!(style & (WS_CHILD | WS_POPUP))) w.style |= WS_CAPTION | WS_CLIPSIBLINGS; // overlapped windows
    // A default x replaces y as well, and a default width replaces height: with both defaulted the
    // rectangle is {20, 20, 500, 380}.
    if (x == CW_USEDEFAULT) x = kDefaultX, y = kDefaultY;
    if (width == CW_USEDEFAULT) width = kDefaultWidth, height = kDefaultHeight;
    w.rect = {x, y, x + std::max(width, 0), y + std::max(height, 0)};
    w.restoreRect = w.rect;
    w.text = windowName ? windowName : "";
    w.processId = DWORD(getpid());
    // For a child the menu argument is its numeric id; otherwise it is a menu handle, and the
    // given parent's top-level window becomes the owner.
    if (style & WS_CHILD) {
        w.parent = parent;
        w.id = LONG_PTR(menu);
    } else {
        w.owner = parentWindow ? d.TopLevelOf(parent) : 0;
        w.menu = menu;
    }
    // The window stays hidden while its creation messages run; ShowWindow at the end then sees a
    // real change and sends WM_SHOWWINDOW.
    bool visible = w.style & WS_VISIBLE;
    w.style &= ~WS_VISIBLE;
    w.frameStyle = w.style;
    w.frameExStyle = w.exStyle;

    if (w.menu) {
        if (user::Menu* m = user::FindMenu(w.menu)) {
            if (m->window) w.menu = 0; // a menu is the bar of one window at a time
        } else {
            w.menu = 0;
        }
    }
    HWND hwnd = d.Add(std::move(w));
    if (!hwnd) {
        SetLastError(kErrorNoMoreHandles);
        return 0;
    }
    Window* created = d.Find(hwnd);
    // The menu is tied to the window once the handle exists, so a failed Add leaves it free.
    if (user::Menu* m = user::FindMenu(created->menu)) m->window = hwnd;
    auto& siblings = d.SiblingsOf(*created);
    // The front of a sibling list is the top of the z-order.
    siblings.insert(siblings.begin(), hwnd);
    if (!created->parent) {
        user::NormalizeTopLevelOrder();
        user::SyncSurface(hwnd);
    }

    CREATESTRUCTA cs{param, instance, menu,        parent,     height,    width,
                     y,     x,        LONG(style), windowName, className, exStyle};
    // A zero answer to WM_NCCREATE or -1 to WM_CREATE cancels the creation; after a refused
    // WM_NCCREATE, WM_CREATE is not sent.
    if (!SendMessageA(hwnd, WM_NCCREATE, 0, LPARAM(&cs)) ||
        SendMessageA(hwnd, WM_CREATE, 0, LPARAM(&cs)) == -1) {
        DestroyWindow(hwnd);
        return 0;
    }
    if (!IsWindow(hwnd)) return 0;
    RECT client;
    GetClientRect(hwnd, &client);
    SendMessageA(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Right, client.Bottom));
    POINT origin;
    if (Window* cw = d.Find(hwnd)) {
        RECT inWindow = d.ClientInWindow(*cw);
        // WM_MOVE reports the client corner, not the frame: a window at 20 with a client offset of
        // 4 gives 24.
        origin = {cw->rect.Left + inWindow.Left, cw->rect.Top + inWindow.Top};
    }
    SendMessageA(hwnd, WM_MOVE, 0, MAKELPARAM(origin.x, origin.y));
    if (visible && IsWindow(hwnd)) ShowWindow(hwnd, SW_SHOW);
    return IsWindow(hwnd) ? hwnd : 0;
}

BOOL DestroyWindow(HWND hwnd) {
    Window* w = Desktop::Get().Find(hwnd);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    // A handler that destroys the window again during its own teardown gets success and starts
    // nothing.
    if (w->destroying) return TRUE;
    if (w->style & WS_VISIBLE)
        SetWindowPos(hwnd, 0, 0, 0, 0, 0,
                     SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Hiding sends messages, and a handler may already have destroyed the window.
    w = Desktop::Get().Find(hwnd);
    if (!w || w->destroying) return TRUE;
    w->destroying = true;
    DestroyTree(hwnd);
    return TRUE;
}

BOOL IsWindow(HWND hwnd) {
    return Desktop::Get().Find(hwnd) ? TRUE : FALSE;
}

int GetClassNameA(HWND hwnd, char* buffer, int size) {
    Window* w = Desktop::Get().Find(hwnd);
    if (!w || !buffer || size <= 0) return 0;
    const std::string& name = w->windowClass->name;
    // Leaves room for the terminator: "Button" with size 4 gives "But" and returns 3.
    int n = std::min<int>(int(name.size()), size - 1);
    std::memcpy(buffer, name.data(), size_t(n));
    buffer[n] = 0;
    return n;
}

namespace user {

size_t LiveWindowCount() {
    return Desktop::Get().LiveCount();
}

size_t LivePropertyCount() {
    size_t count = 0;
    Desktop::Get().ForEach([&count](const Window& w) { count += w.props.size(); });
    return count;
}

void SetWindowProcessIdForTest(HWND hwnd, DWORD processId) {
    if (Window* w = Desktop::Get().Find(hwnd)) w->processId = processId;
}

} // namespace user
