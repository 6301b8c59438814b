#include "platform/display/X11Link.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <cerrno>
#include <cstdio>
#include <poll.h>
#include <unistd.h>

namespace display {

namespace {

int ReportError(Display* display, XErrorEvent* e) {
    char text[128] = "";
    XGetErrorText(display, e->error_code, text, sizeof text);
    std::fprintf(stderr, "%s: X error %s (request %d.%d, resource 0x%lx); going on\n",
                 program_invocation_short_name, text, e->request_code, e->minor_code, e->resourceid);
    return 0;
}

// Xlib ends the program when this returns; it does not, saying once why.
int EndOnLostConnection(Display* display) {
    std::fprintf(stderr, "%s: the connection to the X display %s was lost\n", program_invocation_short_name,
                 DisplayString(display));
    _exit(1);
}

} // namespace

std::unique_ptr<X11Link> X11Link::Of(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    // The handlers are the process's; SDL puts back whatever was there after it sets its own.
    XSetErrorHandler(&ReportError);
    XSetIOErrorHandler(&EndOnLostConnection);
    return std::unique_ptr<X11Link>(new X11Link(info.info.x11.display));
}

void X11Link::Wait(int timeoutMs) {
    auto* display = static_cast<Display*>(m_display);
    // What SDL has not taken yet is input already; XPending also sends what is buffered.
    SDL_PumpEvents();
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) || XPending(display) > 0) return;
    pollfd watch{ConnectionNumber(display), POLLIN, 0};
    while (poll(&watch, 1, timeoutMs) < 0 && errno == EINTR) {
    }
    // A closed connection reads as readable: the next pump meets it and ends the program.
}

} // namespace display
