// Presenting a window: after a hover step that changed 100 x 100 pixels, against a change
// of the whole 1920 x 1080 window; both drawn through a kept window DC and presented by the
// message loop onto the headless screen, as every program's windows are.
#include "Ratios.h"
#include "platform/display/Display.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/User.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kWidth = 1920, kHeight = 1080, kHover = 100;

LRESULT QuietProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_ERASEBKGND) return 1;
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// One borderless window filling the screen, with the DC a control keeps for its life.
struct Screen {
    HWND hwnd = 0;
    HDC dc = 0;
    HBRUSH brushes[2] = {};

    Screen() {
        display::UseHeadless({kWidth, kHeight});
        WNDCLASSA wc;
        wc.lpfnWndProc = QuietProc;
        wc.lpszClassName = "TarnBenchPresent";
        RegisterClassA(&wc);
        hwnd = CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight, 0, 0, 0,
                               nullptr);
        dc = GetDC(hwnd);
        brushes[0] = CreateSolidBrush(RGB(30, 120, 200));
        brushes[1] = CreateSolidBrush(RGB(240, 200, 40));
        user::PumpMessages();
    }
};

Screen& TheScreen() {
    static Screen screen;
    return screen;
}

void PresentAfterDrawing(benchmark::State& state, int width, int height) {
    Screen& s = TheScreen();
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The changed area moves and changes colour, as a hover frame follows the pointer.
        const int x = (step * 37) % (kWidth - width + 1), y = (step * 23) % (kHeight - height + 1);
        RECT changed{x, y, x + width, y + height};
        FillRect(s.dc, &changed, s.brushes[step++ % 2]);
        state.ResumeTiming();
        user::PumpMessages();
    }
}

void BM_PresentHoverStep(benchmark::State& state) {
    PresentAfterDrawing(state, kHover, kHover);
}

void BM_PresentFullFrame(benchmark::State& state) {
    PresentAfterDrawing(state, kWidth, kHeight);
}

BENCHMARK(BM_PresentHoverStep)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_PresentFullFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

} // namespace

int main(int argc, char** argv) {
    (void)TheScreen(); // made before any timing
    return bench::RunWithRatios(
        argc, argv, {{"hover_present_vs_full_frame", "BM_PresentHoverStep", "BM_PresentFullFrame"}});
}
