// Writes a PNG of the X server's screen, or of one area of it, for the driver script.
//   demo_e2e_xshot OUT.png [X Y WIDTH HEIGHT]
#include "platform/gdi/Picture.h"
#include "tests/support/XScreenshot.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2 && argc != 6) {
        std::fprintf(stderr, "usage: demo_e2e_xshot OUT.png [X Y WIDTH HEIGHT]\n");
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
