/*
 * Picks the backend windows appear on and keeps track of the headless one. A factory registered
 * during static initialization makes the default, while UseHeadless installs a headless backend
 * explicitly; both note it in g_headless, which Headless and WriteScreenshot rely on.
 */
#include "platform/display/Display.h"

#include "platform/display/SdlBackend.h"
#include "platform/user/User.h"

#include <cstdlib>
#include <memory>

namespace display {

namespace {

// Not owning: the backend belongs to whoever holds the unique_ptr, so the pointer counts only
// while it equals the address of the current backend.
HeadlessBackend* g_headless = nullptr;

std::unique_ptr<user::DisplayBackend> MakeDefault() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    if ((x11 && *x11) || (wayland && *wayland)) {
        if (auto sdl = SdlBackend::Start()) return sdl;
    }
    auto headless = std::make_unique<HeadlessBackend>();
    g_headless = headless.get();
    return headless;
}

// Tells the window services how the default backend is made, before main runs.
[[maybe_unused]] const bool kRegistered = (user::SetDefaultBackendFactory(&MakeDefault), true);

} // namespace

HeadlessBackend* UseHeadless(SIZE screen) {
    if (g_headless && user::HasBackend() && &user::Backend() == g_headless) return g_headless;
    auto headless = std::make_unique<HeadlessBackend>(screen);
    HeadlessBackend* raw = headless.get();
    if (!user::SetBackend(std::move(headless))) return nullptr;
    // Recorded only after SetBackend accepts, so a refusal leaves the earlier value in place.
    g_headless = raw;
    return raw;
}

HeadlessBackend* Headless() {
    return g_headless && user::HasBackend() && &user::Backend() == g_headless ? g_headless : nullptr;
}

bool WriteScreenshot(const std::string& utf8Path, HWND window, std::string* error) {
    HeadlessBackend* screen = Headless();
    if (!screen) {
        if (error) *error = "no headless screen";
        return false;
    }
    user::PumpMessages();
    return gdi::WritePngFile(window ? screen->WindowShot(window) : screen->Screenshot(), utf8Path, error);
}

} // namespace display
