// Opens and closes popup windows, and a popup menu with its submenu, thousands of times
// in real windows while the pointer moves (stress.sh moves it from outside) and
// messages are posted, the way a user flicks through a context menu. Each popup goes
// right after the loop waited for the display, so events from the X server arrive
// while popup windows come and go. (Waiting through SDL's own wait, which sends its
// wake-up to the newest window, three runs in four met a BadWindow on X_SendEvent.)
//   user_popup_stress [POPUPS [MENUS]]   prints READY when its window shows, then
//                                        "popups N submenus M" (how often each opened)
#include "platform/user/User.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

constexpr UINT_PTR kTimer = 1;
// Steps in one showing of the menu: the pointer goes to the submenu's entry and away.
constexpr int kStepsPerMenu = 8;
// A stress run that stops getting events fails instead of waiting for ever.
constexpr unsigned kWatchdogSeconds = 120;

HMENU g_menu = 0, g_submenu = 0;
bool g_inMenu = false;
int g_submenus = 0;
int g_step = 0;

// One step inside the open menu: alternately over "Add" (its submenu opens) and over
// "First" (it closes); the last step of a showing closes the menu.
void MenuStep(HWND hwnd) {
    ++g_step;
    PostMessageA(hwnd, WM_NULL, 0, 0);
    if (g_step % kStepsPerMenu == 0) {
        EndMenu();
        return;
    }
    RECT r;
    if (GetMenuItemRect(hwnd, g_menu, g_step % 2 ? 1 : 0, &r))
        SetCursorPos((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}

LRESULT OwnerProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_ENTERMENULOOP:
    case WM_EXITMENULOOP:
        g_inMenu = msg == WM_ENTERMENULOOP;
        return 0;
    case WM_INITMENUPOPUP:
        if (HMENU(wParam) == g_submenu) ++g_submenus;
        return 0;
    case WM_TIMER:
        if (g_inMenu) MenuStep(hwnd);
        return 0;
    default:
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

// A popup shows under the pointer and goes as soon as the pointer moved.
void PopupUntilTheNextMove(HWND owner, int n) {
    POINT start;
    GetCursorPos(&start);
    HWND popup = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, "StressPopup", "",
                                 WS_POPUP | WS_BORDER, start.x - 30 + n % 5, start.y - 20, 60, 40, owner, 0,
                                 0, nullptr);
    ShowWindow(popup, SW_SHOWNOACTIVATE);
    PostMessageA(owner, WM_NULL, 0, 0);
    POINT now = start;
    MSG msg;
    while (now.x == start.x && now.y == start.y && GetMessageA(&msg, 0, 0, 0) > 0) {
        DispatchMessageA(&msg);
        GetCursorPos(&now);
    }
    DestroyWindow(popup);
}

HMENU MenuWithSubmenu() {
    g_submenu = CreatePopupMenu();
    AppendMenuA(g_submenu, MF_STRING, 11, "Rectangle");
    AppendMenuA(g_submenu, MF_STRING, 12, "Oval");
    HMENU menu = CreatePopupMenu();
    AppendMenuA(menu, MF_STRING, 1, "First");
    AppendMenuA(menu, MF_POPUP, UINT_PTR(g_submenu), "Add");
    AppendMenuA(menu, MF_STRING, 2, "Last");
    return menu;
}

} // namespace

int main(int argc, char** argv) {
    const int popups = argc > 1 ? std::atoi(argv[1]) : 3000;
    const int menus = argc > 2 ? std::atoi(argv[2]) : 40;
    alarm(kWatchdogSeconds);
    WNDCLASSA wc;
    wc.lpfnWndProc = OwnerProc;
    wc.lpszClassName = "StressOwner";
    RegisterClassA(&wc);
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "StressPopup";
    RegisterClassA(&wc);
    HWND owner =
        CreateWindowExA(0, "StressOwner", "Stress", WS_OVERLAPPEDWINDOW, 40, 40, 420, 320, 0, 0, 0, nullptr);
    ShowWindow(owner, SW_SHOWNORMAL);
    user::PumpMessages();
    std::printf("READY\n");
    std::fflush(stdout);

    // Between popups the loop waits without a timer, for the display alone.
    for (int n = 0; n < popups; ++n)
        PopupUntilTheNextMove(owner, n);

    g_menu = MenuWithSubmenu();
    SetTimer(owner, kTimer, 10, nullptr);
    for (int round = 0; round < menus; ++round)
        TrackPopupMenu(g_menu, TPM_RETURNCMD, 80 + round % 40, 90, 0, owner, nullptr);
    KillTimer(owner, kTimer);
    DestroyMenu(g_menu);
    DestroyWindow(owner);
    std::printf("popups %d submenus %d\n", popups, g_submenus);
    return 0;
}
