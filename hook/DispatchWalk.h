#pragma once
// The hook procedure's walk over the clients of one message, and the per-thread values
// it leaves behind for CurrentMessage and CallOldWindowProc.
#include "hook/HookPort.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace hook {

struct ThreadValues {
    int32_t currentMessage = 0; // the message most recently handed to a client
    int32_t savedProcedure = 0; // the previous procedure of that message's window
};

// This thread's values; nothing restores them when a nested dispatch returns.
[[nodiscard]] ThreadValues& ThisThread();

// Runs the clients of the message in registration order, with the previous procedure
// before the first (pre-processing asked in the first pass) or after the last
// (post-processing asked by the last client), and returns the message result.
LResult Dispatch(HookPort& port, int32_t hwnd, int32_t msg, WParam wParam, LParam lParam);

// Where the walk goes on when the count of the message, read before a client, has
// dropped below the bound: at the lowest position whose client has not been called in
// this dispatch (past the new count when every client has been called). With two
// clients of which the first stops listening during its call, that is position 1.
[[nodiscard]] int32_t ResumePosition(const std::vector<intptr_t>& called, int32_t newCount,
                                     const std::function<intptr_t(int32_t)>& clientAt);

} // namespace hook
