#pragma once
// The thread's queues: posted messages and routed input, both first in first out, plus
// the quit flag and the timers. Paint and timer messages are not queued; the loop makes
// them when nothing else waits. Internal to user/.
#include "platform/user/TimerTable.h"
#include "platform/user/UserDefs.h"

#include <deque>

namespace user {

class MessageQueue {
public:
    static MessageQueue& Get();

    std::deque<MSG> posted;
    std::deque<MSG> input;
    TimerTable timers;
    bool quitPending = false;
    int exitCode = 0;
    DWORD lastMessageTime = 0;

private:
    MessageQueue() = default;
};

// Reads what the backend has and routes it into the input queue (Input.cpp).
void ProcessBackendEvents();

} // namespace user
