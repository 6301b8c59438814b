// The backend in use and how the default one is made.
#include "platform/gdi/Gdi.h"
#include "platform/user/Dispatch.h"
#include "platform/user/DisplayBackend.h"
#include "platform/user/User.h"

#include <cstdlib>

namespace user {

namespace {

// The function-local static is built on first use, so a call from another file's static
// initializer finds it ready.
std::unique_ptr<DisplayBackend>& Installed() {
    static std::unique_ptr<DisplayBackend> backend;
    return backend;
}

BackendFactory g_factory = nullptr;

// The pointer is stored before the size is read, and both ways of installing a backend come
// through here, so gdi's screen size follows the backend in use.
void Adopt(std::unique_ptr<DisplayBackend> backend) {
    Installed() = std::move(backend);
    SIZE screen = Installed()->ScreenSize();
    gdi::SetScreenSize(screen.cx, screen.cy);
}

} // namespace

DisplayBackend& Backend() {
    if (!Installed()) {
        if (!g_factory) {
            ReportError("no display backend is linked in");
            std::abort();
        }
        Adopt(g_factory());
    }
    return *Installed();
}

bool SetBackend(std::unique_ptr<DisplayBackend> backend) {
    // Replacing is refused while a window lives, and null is refused so that an installed backend
    // is not lost.
    if (!backend || LiveWindowCount() > 0) return false;
    Adopt(std::move(backend));
    return true;
}

bool HasBackend() {
    return Installed() != nullptr;
}

void SetDefaultBackendFactory(BackendFactory factory) {
    g_factory = factory;
}

} // namespace user
