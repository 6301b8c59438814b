#pragma once
// The hook's bookkeeping: registering and removing a client for one message of one
// window, and releasing a window that goes away. All state lives in the window's
// property list (see PropertyNames.h).
#include "hook/HookPort.h"

#include <cstdint>

namespace hook {

// Raises 13083 (no window), 13084 (another process's window), 13081 (broken count or
// the hook could not be installed) or 13082 (already registered); a refusal changes nothing.
void StartListen(HookPort& port, intptr_t client, int32_t hwnd, int32_t msg);

// Never raises; a client that is not registered, or a window that is gone, changes nothing.
void StopListen(HookPort& port, intptr_t client, int32_t hwnd, int32_t msg);

// For a window being destroyed while still hooked: puts the previous procedure back and
// removes the window's hook properties, whatever registrations are left, so a late
// StopListen finds nothing to do. The per-message lists go with the window's other
// properties when the platform destroys it.
void ReleaseWindow(HookPort& port, int32_t hwnd);

} // namespace hook
