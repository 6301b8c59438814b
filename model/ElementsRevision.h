#pragma once
// A count that moves on every change to an element's region handle or to an element
// collection's members, in any map of the process. What is derived from the regions (the
// hit index) keeps the count it was made at and is stale once the count has moved on;
// a map changing another map's count only costs that one a rebuild.
#include <cstdint>

namespace model {

[[nodiscard]] uint64_t ElementsRevision();
// For changes the model cannot see: a region changed in place, without a new handle.
void NoteElementsChange();

} // namespace model
