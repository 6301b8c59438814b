#pragma once
// The tool's commands: tarnmap COMMAND ARGS..., with the exit status as the result. What
// a command answers goes to out, what goes wrong to err, each error naming the file and,
// where it is one place, the line.
#include <iosfwd>
#include <span>
#include <string>

namespace tarnmap {

int Run(std::span<const std::string> args, std::ostream& out, std::ostream& err);

} // namespace tarnmap
