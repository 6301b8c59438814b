/*
 * Delivers one window message to the clients listed for it in the window's properties. Dispatch
 * reads the previous procedure and the client count first, then fetches each client from its
 * property just before calling it, because a client may change the list during its call.
 * ClientHold keeps the current client alive, ThisThread records the message and previous
 * procedure, and ResumePosition finds the place again when the list has shrunk.
 */
#include "hook/DispatchWalk.h"

#include "hook/HookTypes.h"
#include "hook/PropertyNames.h"

#include <algorithm>

namespace hook {

namespace {

// The counted reference the walk holds on a client while it calls it.
class ClientHold {
public:
    ClientHold(HookPort& port, intptr_t client) : m_port(port), m_client(client) {
        m_port.AddRefClient(m_client);
    }
    ~ClientHold() { m_port.ReleaseClient(m_client); }
    ClientHold(const ClientHold&) = delete;
    ClientHold& operator=(const ClientHold&) = delete;

private:
    HookPort& m_port;
    intptr_t m_client;
};

} // namespace

ThreadValues& ThisThread() {
    thread_local ThreadValues values;
    return values;
}

int32_t ResumePosition(const std::vector<intptr_t>& called, int32_t newCount,
                       const std::function<intptr_t(int32_t)>& clientAt) {
    int32_t position = 1;
    while (position <= newCount && std::ranges::find(called, clientAt(position)) != called.end())
        ++position;
    return position;
}

LResult Dispatch(HookPort& port, int32_t hwnd, int32_t msg, WParam wParam, LParam lParam) {
    // Read before any client runs: a client that ends the window's last registration removes this
    // property, while later steps still need the procedure.
    const int32_t old = static_cast<int32_t>(port.GetProp(hwnd, OldProcName(hwnd)));
    const std::string countName = MessageCountName(hwnd, msg);
    int32_t bound = static_cast<int32_t>(port.GetProp(hwnd, countName));
    if (bound <= 0) return port.CallWindowProc(old, hwnd, msg, wParam, lParam);

    // Clients take Long parameters, so they see wParam and lParam cut to 32 bits; the
    // previous procedure gets them whole.
    const auto clientWParam = static_cast<int32_t>(wParam);
    const auto clientLParam = static_cast<int32_t>(lParam);
    auto clientAt = [&](int32_t position) { return port.GetProp(hwnd, ClientName(hwnd, msg, position)); };

    LResult result = 0;
    bool called = false;
    int32_t position = 1;
    int32_t pass = 0;
    std::vector<intptr_t> done;
    while (position <= bound) {
        ++pass;
        const int32_t count = static_cast<int32_t>(port.GetProp(hwnd, countName));
        // The bound only goes down, so clients added during the walk wait for the next message. If
        // B of A, B, C leaves during its call, the list is A, C and the count 2; A is already in
        // done, so the walk resumes at position 2 with C.
        if (count < bound) {
            position = ResumePosition(done, count, clientAt);
            bound = count;
            if (position > bound) break;
        }
        const intptr_t client = clientAt(position);
        if (client == 0) {
            result = port.CallWindowProc(old, hwnd, msg, wParam, lParam);
            ++position;
            continue;
        }
        ClientHold hold(port, client);
        ThreadValues& thread = ThisThread();
        thread.currentMessage = msg;
        thread.savedProcedure = old;
        // Tests the pass, not the position, since a shrunken list can bring the position back to
        // 1.
        if (pass == 1 && port.MsgResponse(client) == emrPreprocess && !called) {
            (void)port.CallWindowProc(old, hwnd, msg, wParam, lParam);
            called = true;
        }
        result = port.WindowProc(client, hwnd, msg, clientWParam, clientLParam);
        done.push_back(client);
        // The client is asked after its call, which the hold makes possible even if it gave up its
        // other references meanwhile.
        if (position == bound && port.MsgResponse(client) == emrPostProcess && !called) {
            result = port.CallWindowProc(old, hwnd, msg, wParam, lParam);
            called = true;
        }
        ++position;
    }
    return result;
}

} // namespace hook
