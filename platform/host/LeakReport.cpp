/*
 * Collects what the drawing and user layers still hold into lines of text and prints them to
 * standard error at program exit. The drawing layer's list comes first, then the window tree, then
 * the counts.
 */
#include "platform/host/LeakReport.h"

#include "platform/gdi/Gdi.h"
#include "platform/user/User.h"

#include <cstdio>
#include <cstdlib>

namespace host {

namespace {

std::string Hex(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", value);
    return text;
}

void DescribeWindows(HWND first, int depth, std::vector<std::string>& out) {
    // Walks the siblings and recurses into each one's children, indenting two spaces per level. A
    // null handle ends the loop, so a window without children adds nothing.
    for (HWND hwnd = first; hwnd; hwnd = GetWindow(hwnd, GW_HWNDNEXT)) {
        char className[64] = {};
        char text[64] = {};
        GetClassNameA(hwnd, className, int(sizeof className));
        GetWindowTextA(hwnd, text, int(sizeof text));
        out.push_back(std::string(size_t(2 * depth), ' ') + "window " + Hex(hwnd) + " class \"" + className +
                      "\" \"" + text + "\"");
        DescribeWindows(GetWindow(hwnd, GW_CHILD), depth + 1, out);
    }
}

void Count(size_t count, const char* what, std::vector<std::string>& out) {
    // A zero count adds no line, because ReportLiveObjects takes an empty list to mean that
    // nothing is left.
    if (count) out.push_back(std::to_string(count) + " " + what);
}

} // namespace

std::vector<std::string> DescribeLiveObjects() {
    std::vector<std::string> out = gdi::DescribeLiveObjects();
    // A null parent gives the top of the top-level windows, so the walk starts there at depth 0.
    DescribeWindows(GetTopWindow(0), 0, out);
    Count(user::LiveTimerCount(), "timer(s)", out);
    Count(user::LiveMenuCount(), "menu(s)", out);
    Count(user::LivePropertyCount(), "window propert(ies)", out);
    return out;
}

size_t ReportLiveObjects() {
    std::vector<std::string> lines = DescribeLiveObjects();
    if (lines.empty()) return 0;
    std::fprintf(stderr, "Still alive at exit:\n");
    for (const std::string& line : lines)
        std::fprintf(stderr, "  %s\n", line.c_str());
    return lines.size();
}

void ReportLiveObjectsAtExit() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    // The tables the report reads are made now, before the hook, so they are torn
    // down after it runs.
    (void)DescribeLiveObjects();
    std::atexit([] { (void)ReportLiveObjects(); });
}

} // namespace host
