// Showing what windows drew while a program runs, paced by FramePacer: drawing on a
// window DC reaches the screen a frame into an operation and then at the display's
// refresh rate, without waiting for the loop (a paint from its EndPaint on, whole); the
// loop shows everything once an operation is over (the outermost loop is idle) or before
// it waits.
#include "platform/gdi/Gdi.h"
#include "platform/user/Clock.h"
#include "platform/user/DisplayBackend.h"
#include "platform/user/FramePacer.h"
#include "platform/user/User.h"
#include "platform/user/WindowOps.h"

namespace user {

namespace {

FramePacer& Pacer() {
    static FramePacer pacer;
    return pacer;
}

int g_dispatchDepth = 0;
bool g_presenting = false;

void PresentNow() {
    // Presenting paints frames, which draws: that drawing is part of this present.
    if (g_presenting) return;
    g_presenting = true;
    PresentAll();
    Pacer().Presented(CurrentClock().NowMs());
    g_presenting = false;
}

void OnSurfaceDraw(HDC hdc, gdi::SurfaceDraw what) {
    const WindowDCKind kind = KindOfWindowDC(hdc);
    if (g_presenting || kind == WindowDCKind::None) return;
    Pacer().SetFrameMs(FramePacer::FrameMs(Backend().RefreshRate()));
    if (kind == WindowDCKind::Paint) {
        if (what != gdi::SurfaceDraw::BeforeBlockCopy) Pacer().Drew(what == gdi::SurfaceDraw::CopiedBlock);
        return;
    }
    if (what == gdi::SurfaceDraw::BeforeBlockCopy) {
        if (std::optional<int64_t> at = Pacer().ShowFinishedFrameAt()) {
            CurrentClock().WaitUntil(*at);
            PresentNow();
        }
        return;
    }
    Pacer().Drew(what == gdi::SurfaceDraw::CopiedBlock);
    if (Pacer().Due(CurrentClock().NowMs())) PresentNow();
}

[[maybe_unused]] const bool kListening = (gdi::SetSurfaceDrawListener(&OnSurfaceDraw), true);

} // namespace

DispatchScope::DispatchScope() {
    if (g_dispatchDepth++ == 0) Pacer().OperationStarted(CurrentClock().NowMs());
}

DispatchScope::~DispatchScope() {
    --g_dispatchDepth;
}

void PaintEnded() {
    if (Pacer().Due(CurrentClock().NowMs())) PresentNow();
}

void PresentWhenIdle(bool waiting) {
    if (waiting || g_dispatchDepth == 0 || Pacer().Due(CurrentClock().NowMs())) PresentNow();
}

} // namespace user

void Sleep(DWORD milliseconds) {
    user::PresentNow();
    user::CurrentClock().WaitUntil(user::CurrentClock().NowMs() + int64_t(milliseconds));
}
