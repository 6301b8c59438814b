// The end-to-end program: a form with a clickable child and a scrolled child. It prints
// what reaches its window procedures, one line each, and writes a picture of the form.
//   user_e2e_app --sdl OUT.png        real windows; prints "READY x y" when shown, runs
//                                     until 'q' is typed, then takes an X screenshot
//   user_e2e_app --headless OUT.png   the same gestures injected into the headless screen
// The gestures: a click on the child window, a drag of the scroll-bar thumb in three
// steps, a typed "a", the wheel turned up once over the child and down once with Ctrl
// held, then tilted right.
#include "platform/display/Display.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Picture.h"
#include "platform/user/User.h"
#include "tests/support/XScreenshot.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Three window procedures log the input they receive to standard output and show its effect on
// screen, so a run can be judged by its text and its picture. MakeWindows builds the form and its
// two children, and Where turns their screen rectangles into gesture points, so it must run after
// it. RunHeadless then injects the gestures itself, while RunSdl prints the points and pumps
// messages until a typed 'q' sets g_done. Both save the picture before destroying the form,
// because the shot is taken from the live window.
constexpr int kFormX = 100, kFormY = 80;
HWND g_form = 0, g_button = 0, g_list = 0;
bool g_pressed = false;
bool g_done = false;

// Flushed line by line, so a reader on a pipe sees each event as it happens.
void Log(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

LRESULT ButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_LBUTTONUP) {
        Log("button up " + std::to_string(GET_X_LPARAM(lParam)) + " " + std::to_string(GET_Y_LPARAM(lParam)));
        // The release alone toggles the state; the invalidation brings the WM_PAINT that shows it.
        // One click turns the blue "Press" into a red "Pressed".
        g_pressed = !g_pressed;
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    }
    if (msg == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        RECT r;
        GetClientRect(hwnd, &r);
        HBRUSH fill = CreateSolidBrush(g_pressed ? RGB(200, 40, 40) : RGB(40, 120, 200));
        FillRect(hdc, &r, fill);
        // The brush is made anew for each paint, so it must be deleted each time or GDI objects
        // pile up.
        DeleteObject(fill);
        SetBkMode(hdc, TRANSPARENT);
        SetTextColor(hdc, RGB(255, 255, 255));
        DrawTextA(hdc, g_pressed ? "Pressed" : "Press", -1, &r, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

LRESULT ListProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_VSCROLL) {
        // The high word holds a position only for the two thumb codes, so other codes are logged
        // without one.
        int code = LOWORD(wParam), pos = HIWORD(wParam);
        Log("vscroll " + std::to_string(code) +
            (code == SB_THUMBTRACK || code == SB_THUMBPOSITION ? " " + std::to_string(pos) : ""));
        // The window has to store the new position itself; otherwise the thumb would jump back
        // when released. WM_PAINT reads it from the scroll bar again, so no separate variable can
        // drift from it.
        if (code == SB_THUMBTRACK || code == SB_THUMBPOSITION) SetScrollPos(hwnd, SB_VERT, pos, TRUE);
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    }
    if (msg == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        std::string text = "Line " + std::to_string(GetScrollPos(hwnd, SB_VERT));
        TextOutA(hdc, 4, 4, text.c_str(), int(text.size()));
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

LRESULT FormProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_MOUSEWHEEL || msg == WM_MOUSEHWHEEL) {
        // Wheel coordinates are screen pixels, unlike the client pixels of the button's line. One
        // notch down with Ctrl held logs "wheel -120 keys 8".
        Log(std::string(msg == WM_MOUSEWHEEL ? "wheel " : "hwheel ") +
            std::to_string(GET_WHEEL_DELTA_WPARAM(wParam)) + " keys " +
            std::to_string(GET_KEYSTATE_WPARAM(wParam)) + " at " + std::to_string(GET_X_LPARAM(lParam)) +
            " " + std::to_string(GET_Y_LPARAM(lParam)));
        return 0;
    }
    if (msg == WM_CHAR) {
        // The 'q' only ends the SDL loop and is not logged, so it adds no line to the transcript.
        if (wParam == 'q') {
            g_done = true;
        } else {
            Log("char " + std::string(1, char(wParam)));
            std::string title = "Typed " + std::string(1, char(wParam));
            SetWindowTextA(hwnd, title.c_str());
        }
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

void Register(const char* name, WNDPROC proc) {
    WNDCLASSA wc;
    wc.lpfnWndProc = proc;
    wc.hCursor = LoadCursorA(0, IDC_ARROW);
    // A system colour stands in for a brush handle as its index plus one, which keeps index 0
    // distinct from a null brush.
    wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
    wc.lpszClassName = name;
    RegisterClassA(&wc);
}

void MakeWindows() {
    Register("E2eForm", FormProc);
    Register("E2eButton", ButtonProc);
    Register("E2eList", ListProc);
    g_form = CreateWindowExA(0, "E2eForm", "End to end", WS_OVERLAPPEDWINDOW, kFormX, kFormY, 360, 260, 0, 0,
                             0, nullptr);
    g_button = CreateWindowExA(0, "E2eButton", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 20, 20, 100, 40, g_form,
                               0, 0, nullptr);
    g_list = CreateWindowExA(WS_EX_CLIENTEDGE, "E2eList", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL, 160, 10,
                             160, 190, g_form, 0, 0, nullptr);
    // Range 0 to 100 with a page of 10: the furthest position the thumb reaches is 100 - 10 + 1 =
    // 91.
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_ALL, 0, 100, 10, 0, 0};
    SetScrollInfo(g_list, SB_VERT, &si, TRUE);
    // The form is created hidden and shown once its children and scroll range exist. It takes the
    // focus so that typed characters arrive at FormProc.
    ShowWindow(g_form, SW_SHOW);
    SetFocus(g_form);
    user::PumpMessages();
}

// Screen points of the gestures, shared by both modes through the window rectangles.
struct Gestures {
    POINT button, thumbFrom, thumbTo;
};

Gestures Where() {
    Gestures g;
    RECT b, l;
    GetWindowRect(g_button, &b);
    GetWindowRect(g_list, &l);
    g.button = {b.Left + 30, b.Top + 15};
    // The thumb starts under the up arrow: list top + edge 2 + arrow 17.
    g.thumbFrom = {l.Right - 2 - 8, l.Top + 2 + 17 + 5};
    // Only the SDL mode reads this end point; the headless drag reaches the same spot in steps of
    // 20, 40 and 60 pixels.
    g.thumbTo = {g.thumbFrom.x, g.thumbFrom.y + 60};
    return g;
}

bool Save(const gdi::Image& image, const char* path) {
    std::string error;
    if (gdi::WritePngFile(image, path, &error)) return true;
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
}

// The form as the X server shows it.
gdi::Image XShot() {
    RECT r;
    GetWindowRect(g_form, &r);
    // The size is fixed first because ReadScreen is given it; a failed read yields an empty image.
    gdi::Image image{r.Right - r.Left, r.Bottom - r.Top, {}};
    if (!support::ReadScreen(r.Left, r.Top, image.width, image.height, image.pixels)) return {};
    return image;
}

int RunHeadless(const char* out) {
    // The backend must be chosen before MakeWindows, so that the windows are created on it.
    display::HeadlessBackend* screen = display::UseHeadless();
    MakeWindows();
    Gestures g = Where();
    screen->Click(g.button.x, g.button.y);
    screen->MoveMouse(g.thumbFrom.x, g.thumbFrom.y);
    screen->Press();
    for (int step = 1; step <= 3; ++step)
        screen->MoveMouse(g.thumbFrom.x, g.thumbFrom.y + 20 * step);
    screen->Release();
    screen->KeyDown('A', "a");
    screen->KeyUp('A');
    // Brings the pointer back from the scroll bar, so the wheel turns over the button child.
    screen->MoveMouse(g.button.x, g.button.y);
    screen->Wheel(WHEEL_DELTA);
    screen->KeyDown(VK_LCONTROL);
    screen->Wheel(-WHEEL_DELTA);
    // Ctrl is released before the tilt, which therefore logs no key flag.
    screen->KeyUp(VK_LCONTROL);
    screen->Wheel(WHEEL_DELTA, true);
    while (screen->PendingInput())
        user::PumpMessages();
    user::PumpMessages();
    bool saved = Save(screen->WindowShot(g_form), out);
    DestroyWindow(g_form);
    return saved ? 0 : 1;
}

int RunSdl(const char* out) {
    MakeWindows();
    // A headless backend at this point means there is no real display to send input to, so the run
    // ends before READY is printed.
    if (display::Headless()) {
        std::fprintf(stderr, "no display: the SDL backend did not start\n");
        return 2;
    }
    RECT r;
    GetWindowRect(g_form, &r);
    Gestures g = Where();
    // Order: button point, thumb start, thumb end, then the form's left edge, all in screen
    // pixels.
    std::printf("READY %ld %ld %ld %ld %ld %ld %ld\n", long(g.button.x), long(g.button.y),
                long(g.thumbFrom.x), long(g.thumbFrom.y), long(g.thumbTo.x), long(g.thumbTo.y), long(r.Left));
    std::fflush(stdout);
    MSG msg;
    // The test for > 0 stops on both WM_QUIT (0) and an error (-1). TranslateMessage is what
    // produces WM_CHAR, so without it 'q' would never end the loop.
    while (!g_done && GetMessageA(&msg, 0, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    user::PumpMessages();
    bool saved = Save(XShot(), out);
    DestroyWindow(g_form);
    return saved ? 0 : 1;
}

} // namespace

// Exit status: 0 when the picture was written, 1 when saving failed, 2 for bad arguments or no
// display.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: user_e2e_app --sdl|--headless OUT.png\n");
        return 2;
    }
    if (std::strcmp(argv[1], "--headless") == 0) return RunHeadless(argv[2]);
    if (std::strcmp(argv[1], "--sdl") == 0) return RunSdl(argv[2]);
    return 2;
}
