// RegionDemo: one form with a region control over a park map.
//   RegionDemo                     shows the form in a real window (needs a display)
//   RegionDemo --screenshot FILE   renders the loaded form on the headless screen and writes
//                                  that screen (the form and any window over it) to FILE (PNG)
//   ... --screen WIDTHxHEIGHT      the headless screen's size (1024x768 unless given)
//   RegionDemo --log-events        prints every call to the control, every event it raises
//                                  and every caption the form shows, one line each
// At the end it lists on stderr whatever the program left alive.
#include "demo/DemoLog.h"
#include "demo/fDemo.h"
#include "platform/core/CodePage.h"
#include "platform/display/Display.h"
#include "platform/ole/ClassRegistry.h"
#include "platform/user/User.h"

#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace {

struct Options {
    std::optional<std::string> screenshot;
    SIZE screen{1024, 768};
    bool logEvents = false;
};

// "WIDTHxHEIGHT", both positive.
std::optional<SIZE> ParseSize(std::string_view text) {
    int width = 0, height = 0;
    char extra = 0;
    if (std::sscanf(std::string(text).c_str(), "%dx%d%c", &width, &height, &extra) != 2 || width <= 0 ||
        height <= 0)
        return std::nullopt;
    return SIZE{width, height};
}

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--log-events") {
            options.logEvents = true;
        } else if (arg == "--screenshot" && i + 1 < argc) {
            options.screenshot = argv[++i];
        } else if (arg == "--screen" && i + 1 < argc) {
            const std::optional<SIZE> screen = ParseSize(argv[++i]);
            if (!screen) return std::nullopt;
            options.screen = *screen;
        } else {
            return std::nullopt;
        }
    }
    return options;
}

std::string Rect(const RECT& r) {
    return std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + "," +
           std::to_string(r.Bottom);
}

// Where the form, its menu "Demo", the control and the control's client area lie on the
// screen, so a driver can point at them.
void LogPlacement(const demo::DemoLog& log, const demo::fDemo& form) {
    if (!log.Enabled()) return;
    RECT window{}, menu{}, control{}, client{};
    GetWindowRect(form.Hwnd(), &window);
    GetMenuItemRect(form.Hwnd(), GetMenu(form.Hwnd()), 0, &menu);
    const HWND hwnd = form.Control().hWnd();
    GetWindowRect(hwnd, &control);
    GetClientRect(hwnd, &client);
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    client = {client.Left + origin.x, client.Top + origin.y, client.Right + origin.x,
              client.Bottom + origin.y};
    log.Line("form", core::Utf8ToWide("shown window=" + Rect(window) + " menu=" + Rect(menu) +
                                      " TRGN1=" + Rect(control) + " client=" + Rect(client)));
}

int Run(const Options& options, const demo::DemoLog& log) {
    demo::fDemo form(log);
    form.Show();
    user::PumpMessages();
    LogPlacement(log, form);
    if (!options.screenshot) {
        if (display::Headless()) {
            std::fprintf(stderr, "RegionDemo: there is no display to show the form on (--screenshot FILE "
                                 "renders it without one)\n");
            return 1;
        }
        return host::RunMessageLoop();
    }
    std::string error;
    // The whole screen, which the maximised form fills: windows over it are seen too.
    const bool written = display::WriteScreenshot(*options.screenshot, 0, &error);
    form.Unload();
    if (written) return 0;
    std::fprintf(stderr, "RegionDemo: %s\n", error.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr,
                     "usage: RegionDemo [--screenshot FILE [--screen WIDTHxHEIGHT]] [--log-events]\n");
        return 2;
    }
    if (options->screenshot && !display::UseHeadless(options->screen)) {
        std::fprintf(stderr, "RegionDemo: the headless screen is not available\n");
        return 1;
    }
    const demo::DemoLog log(options->logEvents);
    int status = 1;
    try {
        status = Run(*options, log);
    } catch (const std::exception& e) {
        // A run-time error names itself: "run-time error 53: File not found: ...".
        std::fprintf(stderr, "RegionDemo: %s\n", e.what());
    }
    // The application-global objects (the hook library's service object) end with the program.
    ole::ReleaseAppObjects();
    return status;
}
