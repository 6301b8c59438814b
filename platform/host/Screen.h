#pragma once
// The screen and the program as the host runtime shows them: Screen.TwipsPerPixelX/Y
// (a platform setting, 15 by default), the screen size in twips, App.Path (the
// program's folder) and DoEvents.
#include <string>

namespace host {

struct Screen {
    [[nodiscard]] static int TwipsPerPixelX();
    [[nodiscard]] static int TwipsPerPixelY();
    [[nodiscard]] static float Width();
    [[nodiscard]] static float Height();
};

struct App {
    // The folder of the running program, without a trailing separator.
    [[nodiscard]] static std::u16string Path();
};

// Lets every pending message, input and due timer be processed; returns how many were.
int DoEvents();

} // namespace host
