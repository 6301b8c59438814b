#pragma once
// What the platform still holds when the program ends: every drawing object, window,
// timer, menu and window property left alive, one line each (the last three as counts),
// so that a leak names itself. A clean run lists nothing. The first form made installs the
// report at exit, after the platform's own tables exist, so they outlive it.
#include <string>
#include <vector>

namespace host {

[[nodiscard]] std::vector<std::string> DescribeLiveObjects();
// Writes the list to standard error under a heading, nothing when it is empty; returns
// how many lines it had.
size_t ReportLiveObjects();
// Runs ReportLiveObjects when the program exits; calls after the first do nothing.
void ReportLiveObjectsAtExit();

} // namespace host
