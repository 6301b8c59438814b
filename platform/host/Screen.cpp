/*
 * Answers the program's questions about screen and location from the user layer and /proc; nothing
 * is cached, so each call asks again.
 */
#include "platform/host/Screen.h"

#include "platform/core/CodePage.h"
#include "platform/host/Units.h"
#include "platform/user/User.h"

#include <filesystem>

namespace host {

int Screen::TwipsPerPixelX() {
    return user::TwipsPerPixel();
}

int Screen::TwipsPerPixelY() {
    return user::TwipsPerPixel();
}

float Screen::Width() {
    return PixelsToTwips(GetSystemMetrics(SM_CXSCREEN));
}

float Screen::Height() {
    return PixelsToTwips(GetSystemMetrics(SM_CYSCREEN));
}

std::u16string App::Path() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // The invented file name is cut off again by parent_path below, so the fallback result is the
    // current folder.
    if (ec) exe = std::filesystem::current_path(ec) / "program";
    return core::Utf8ToWide(exe.parent_path().string());
}

int DoEvents() {
    return user::PumpMessages();
}

} // namespace host
