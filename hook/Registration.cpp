/*
 * Keeps client lists in window properties and installs the hook only while a window has
 * registrations. StartListen appends a client and StopListen closes the gap it leaves, so
 * positions run from 1 to the message's count, as the dispatch walk expects. A separate count over
 * all messages decides when the hook goes in and when Unhook takes it out.
 */
#include "hook/Registration.h"

#include "hook/HookErrors.h"
#include "hook/PropertyNames.h"

namespace hook {

namespace {

// Counts and procedures are 32-bit values wherever they are stored.
int32_t ReadInt(HookPort& port, int32_t hwnd, const std::string& name) {
    return static_cast<int32_t>(port.GetProp(hwnd, name));
}

// The 1-based position of the client in the list of the message, 0 if absent.
int32_t FindClient(HookPort& port, intptr_t client, int32_t hwnd, int32_t msg, int32_t count) {
    for (int32_t i = 1; i <= count; ++i)
        if (port.GetProp(hwnd, ClientName(hwnd, msg, i)) == client) return i;
    return 0;
}

// Puts the previous procedure back and drops the window's own two properties.
void Unhook(HookPort& port, int32_t hwnd) {
    // The previous procedure has to be read and put back before its property is removed, as it is
    // stored nowhere else.
    port.SetWindowProc(hwnd, ReadInt(port, hwnd, OldProcName(hwnd)));
    port.RemoveProp(hwnd, OldProcName(hwnd));
    port.RemoveProp(hwnd, RegistrationCountName(hwnd));
}

} // namespace

void StartListen(HookPort& port, intptr_t client, int32_t hwnd, int32_t msg) {
    if (!port.IsWindow(hwnd)) RaiseHookError(kErrNotAWindow);
    if (!port.IsOwnProcess(hwnd)) RaiseHookError(kErrForeignWindow);
    const int32_t registrations = ReadInt(port, hwnd, RegistrationCountName(hwnd));
    if (registrations < 0) RaiseHookError(kErrHookBroken);
    const int32_t count = ReadInt(port, hwnd, MessageCountName(hwnd, msg));
    if (FindClient(port, client, hwnd, msg, count) != 0) RaiseHookError(kErrAlreadyHooked);
    // Only the first registration swaps the procedure; doing so again would save the hook
    // procedure as its own predecessor. The properties are written after the swap succeeds, so a
    // failure leaves them as they were.
    if (registrations == 0) {
        const int32_t old = port.SetWindowProc(hwnd, port.HookProcedure());
        if (old == 0) RaiseHookError(kErrHookBroken);
        port.SetProp(hwnd, OldProcName(hwnd), old);
    }
    port.SetProp(hwnd, RegistrationCountName(hwnd), registrations + 1);
    port.SetProp(hwnd, MessageCountName(hwnd, msg), count + 1);
    port.SetProp(hwnd, ClientName(hwnd, msg, count + 1), client);
}

void StopListen(HookPort& port, intptr_t client, int32_t hwnd, int32_t msg) {
    const int32_t registrations = ReadInt(port, hwnd, RegistrationCountName(hwnd));
    // An absent count reads as 0, so a window that was never hooked or is already released ends
    // here.
    if (registrations <= 0) return;
    const int32_t position =
        FindClient(port, client, hwnd, msg, ReadInt(port, hwnd, MessageCountName(hwnd, msg)));
    if (position == 0) return;
    if (registrations == 1) {
        Unhook(port, hwnd);
    } else {
        port.SetProp(hwnd, RegistrationCountName(hwnd), registrations - 1);
    }
    const int32_t count = ReadInt(port, hwnd, MessageCountName(hwnd, msg));
    if (count <= 0) return;
    // Moves later clients down one place, in ascending order so none is overwritten before it is
    // copied. Removing position 1 of 3 moves 2 to 1 and 3 to 2, then drops the duplicate at 3 and
    // stores 2 as the count.
    for (int32_t i = position + 1; i <= count; ++i)
        port.SetProp(hwnd, ClientName(hwnd, msg, i - 1), port.GetProp(hwnd, ClientName(hwnd, msg, i)));
    port.RemoveProp(hwnd, ClientName(hwnd, msg, count));
    port.SetProp(hwnd, MessageCountName(hwnd, msg), count - 1);
}

void ReleaseWindow(HookPort& port, int32_t hwnd) {
    if (ReadInt(port, hwnd, RegistrationCountName(hwnd)) > 0) Unhook(port, hwnd);
}

} // namespace hook
