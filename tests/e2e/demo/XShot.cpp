// Pictures of the X server's screen for the driver script: a PNG of the screen or of one
// area, or a watch of an area that lists every distinct picture it showed until stopped.
//   demo_e2e_xshot OUT.png [X Y WIDTH HEIGHT]
//   demo_e2e_xshot --watch OUT.txt X Y WIDTH HEIGHT
// A watch writes one line per change of the area: the milliseconds since it began and the
// share of white pixels in thousandths. It ends on SIGTERM.
#include "platform/gdi/Picture.h"
#include "tests/support/XScreenshot.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::atomic<bool> g_stop{false};

int Watch(const char* out, int x, int y, int width, int height) {
    std::signal(SIGTERM, [](int) { g_stop = true; });
    support::ScreenReader reader;
    FILE* file = std::fopen(out, "w");
    if (!reader.Connected() || !file) {
        std::fprintf(stderr, "demo_e2e_xshot: cannot watch the screen into %s\n", out);
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    std::vector<uint32_t> pixels, last;
    while (!g_stop) {
        if (!reader.Read(x, y, width, height, pixels)) break;
        if (pixels == last) continue;
        size_t white = 0;
        for (uint32_t p : pixels)
            white += p == 0xFFFFFF;
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        std::fprintf(file, "%lld %zu\n", static_cast<long long>(ms.count()), white * 1000 / pixels.size());
        std::fflush(file);
        last.swap(pixels);
    }
    std::fclose(file);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 7 && std::string(argv[1]) == "--watch")
        return Watch(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]));
    if (argc != 2 && argc != 6) {
        std::fprintf(stderr,
                     "usage: demo_e2e_xshot OUT.png [X Y WIDTH HEIGHT] | --watch OUT.txt X Y WIDTH HEIGHT\n");
        return 2;
    }
    int x = 0, y = 0, width = 1024, height = 768;
    if (argc == 6) {
        x = std::atoi(argv[2]);
        y = std::atoi(argv[3]);
        width = std::atoi(argv[4]);
        height = std::atoi(argv[5]);
    }
    gdi::Image image{width, height, {}};
    if (!support::ReadScreen(x, y, width, height, image.pixels)) {
        std::fprintf(stderr, "demo_e2e_xshot: the X screen cannot be read\n");
        return 1;
    }
    std::string error;
    if (gdi::WritePngFile(image, argv[1], &error)) return 0;
    std::fprintf(stderr, "demo_e2e_xshot: %s\n", error.c_str());
    return 1;
}
