#pragma once
// MSubclass: the one hook procedure every hooked window gets, and the port through
// which the bookkeeping reaches the platform's windows and the clients' objects.
#include "hook/HookPort.h"

namespace hook {

[[nodiscard]] HookPort& PlatformPort();

} // namespace hook
