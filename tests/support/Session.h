#pragma once
// What the end-to-end session programs and their tests share: a session program runs
// one scripted use of a control either on the headless screen or on a real display
// driven by xdotool, prints what it saw and writes a picture of it.
//   <session> --headless OUT.png | --xdotool OUT.png
#include "platform/display/Display.h"
#include "platform/gdi/Picture.h"

#include <array>
#include <cstdio>
#include <exception>
#include <functional>
#include <string>

namespace support {

// The session's own part: real is true on a display driven by xdotool.
using SessionRun = std::function<int(bool real, const char* out)>;

inline int SessionMain(int argc, char** argv, const SessionRun& run) {
    const std::string mode = argc == 3 ? argv[1] : "";
    if (mode != "--headless" && mode != "--xdotool") {
        std::fprintf(stderr, "usage: %s --headless|--xdotool OUT.png\n", argv[0]);
        return 2;
    }
    if (mode == "--headless" && !display::UseHeadless()) return 1;
    try {
        return run(mode == "--xdotool", argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

// The session's exit status after writing its picture.
inline int WriteSessionPicture(const gdi::Image& view, const std::string& out) {
    std::string error;
    if (gdi::WritePngFile(view, out, &error)) return 0;
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
}

struct CommandOutput {
    std::string output; // what the command printed
    int status = -1;    // as pclose reports it
};

inline CommandOutput RunCommand(const std::string& command) {
    CommandOutput result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer;
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        result.output.append(buffer.data(), n);
    result.status = pclose(pipe);
    return result;
}

} // namespace support
