#pragma once
// Sizes a backend asked the desktop for come back as size reports, late and possibly
// after a newer request; those echoes are not the desktop's own resizing.
#include "platform/gdi/GdiDefs.h"

#include <algorithm>
#include <deque>

namespace display {

// True when `reported` echoes a size asked for: it and the ones asked for before it are
// then done with. Otherwise the desktop resized the surface itself.
[[nodiscard]] inline bool TakeSizeEcho(std::deque<SIZE>& requested, SIZE reported) {
    auto echo = std::find(requested.begin(), requested.end(), reported);
    if (echo == requested.end()) return false;
    requested.erase(requested.begin(), echo + 1);
    return true;
}

} // namespace display
