#pragma once
// The figures of a map: how many elements of each kind, the box that holds every shape,
// and the polygon that encloses the largest area.
#include "control/ElementRecord.h"

#include <span>
#include <string>

namespace tarnmap {

[[nodiscard]] std::string Stats(std::span<const rgn::ElementRecord> records);

} // namespace tarnmap
