/*
 * Checks the order in which one dispatch asks clients for their response, calls them and runs the
 * previous window procedure, and whose result comes back. Clients are registered through
 * hook::StartListen on a FakePort, a message is sent through hook::Dispatch, and the port's log is
 * compared with the expected sequence. In a log, "A?" means client A was asked for its response,
 * "A" that it was called and "old" that the previous procedure ran. The later tests change the
 * list in the middle of a walk, nest one dispatch in another and check the position at which a
 * walk goes on.
 */
#include "hook/DispatchWalk.h"

#include "FakePort.h"
#include "hook/Registration.h"

#include <gtest/gtest.h>

namespace {

using hooktest::FakeClient;
using hooktest::FakePort;
using Log = std::vector<std::string>;

constexpr int32_t kWnd = 1234;
constexpr int32_t kMsg = 15;

// The clients return 5, 6 and 8 and the previous procedure 700, so the result of a dispatch shows
// who supplied it.
class Walk : public testing::Test {
protected:
    Walk() { port.AddWindow(kWnd); }
    // The order of the list matters: the first client gets position 1 for the message, the next
    // one position 2.
    void Listen(std::initializer_list<FakeClient*> clients) {
        for (FakeClient* client : clients)
            hook::StartListen(port, client->Address(), kWnd, kMsg);
    }
    // Clearing the log first leaves in it just what this dispatch did.
    hook::LResult Send(int32_t msg = kMsg, hook::LParam lParam = 0) {
        port.log.clear();
        return hook::Dispatch(port, kWnd, msg, 0, lParam);
    }
    FakePort port;
    FakeClient a{"A", hook::emrConsume, 5}, b{"B", hook::emrConsume, 6}, c{"C", hook::emrConsume, 8};
};

TEST_F(Walk, ResponsesDecideWhereThePreviousProcedureRunsAndWhichResultWins) {
    using hook::emrConsume, hook::emrPostProcess, hook::emrPreprocess;
    struct Case {
        std::vector<int32_t> responses;
        Log log;
        hook::LResult result;
    };
    // A lone pre-processing client gets "old" before its call and keeps its own result 5. With
    // emrPostProcess "old" comes last and its 700 replaces the 5. When the first pre-processes and
    // the last post-processes, the previous procedure runs once, before the calls, and the last
    // client's 6 stands.
    const Case cases[] = {
        {{emrConsume}, {"A?", "A", "A?"}, 5},
        {{emrPreprocess}, {"A?", "old", "A", "A?"}, 5},
        {{emrPostProcess}, {"A?", "A", "A?", "old"}, FakePort::kOriginalResult},
        {{emrConsume, emrConsume}, {"A?", "A", "B", "B?"}, 6},
        {{emrPreprocess, emrPostProcess}, {"A?", "old", "A", "B", "B?"}, 6},
        {{emrConsume, emrPostProcess}, {"A?", "A", "B", "B?", "old"}, FakePort::kOriginalResult},
        // Only the first client is asked before and only the last after.
        {{emrPostProcess, emrConsume}, {"A?", "A", "B", "B?"}, 6},
        {{emrConsume, emrPreprocess}, {"A?", "A", "B", "B?"}, 6},
        {{emrPreprocess, emrPreprocess, emrPostProcess}, {"A?", "old", "A", "B", "C", "C?"}, 8},
    };
    for (const Case& test : cases) {
        // A new port for each case, since registrations from the case before would otherwise still
        // be in the list. The fixture's clients are reused, so their response is set again.
        FakePort fresh;
        fresh.AddWindow(kWnd);
        FakeClient* clients[] = {&a, &b, &c};
        for (size_t i = 0; i < test.responses.size(); ++i) {
            clients[i]->response = test.responses[i];
            hook::StartListen(fresh, clients[i]->Address(), kWnd, kMsg);
        }
        EXPECT_EQ(hook::Dispatch(fresh, kWnd, kMsg, 0, 0), test.result) << testing::PrintToString(test.log);
        EXPECT_EQ(fresh.log, test.log);
        // The walk must give back the references it takes on clients.
        EXPECT_EQ(a.refs + b.refs + c.refs, 0);
    }
}

TEST_F(Walk, MessagesWithoutClientsGoStraightToThePreviousProcedure) {
    Listen({&a});
    EXPECT_EQ(Send(16), FakePort::kOriginalResult);
    EXPECT_EQ(port.log, Log{"old"});
}

TEST_F(Walk, ThePreviousProcedureGetsTheParametersWhole) {
    // Post-processing lets message 15 reach the previous procedure too, so both sends leave an
    // entry in oldLParams.
    a.response = hook::emrPostProcess;
    Listen({&a});
    // The value needs 37 bits, while a client's WindowProc takes lParam as 32 bits. The previous
    // procedure must not be given the narrowed value.
    const hook::LParam wide = hook::LParam(0x1234567890);
    (void)Send(kMsg, wide);
    (void)Send(16, wide);
    EXPECT_EQ(port.oldLParams, (std::vector<hook::LParam>{wide, wide}));
}

TEST_F(Walk, AClientStoppingDuringItsCallDoesNotSkipOrRepeatOthers) {
    struct Case {
        const char* what;
        int stopper;              // index of the client whose call stops someone
        std::vector<int> stopped; // indexes of the clients it stops
        int clientCount;
        Log log;
    };
    // Stopping a client moves those behind it one position down. When B of A, B, C stops itself, C
    // slides from position 3 to 2: going on at 3 would miss it, and starting over would call A
    // twice. When B stops itself and C, nothing is left to call and no closing question is asked.
    const Case cases[] = {
        {"first of two stops itself", 0, {0}, 2, {"A?", "A", "B", "B?"}},
        {"second of three stops itself", 1, {1}, 3, {"A?", "A", "B", "C", "C?"}},
        {"first of three stops itself", 0, {0}, 3, {"A?", "A", "B", "C", "C?"}},
        {"first of three stops the third", 0, {2}, 3, {"A?", "A", "B", "B?"}},
        {"second of three stops itself and the third", 1, {1, 2}, 3, {"A?", "A", "B"}},
        {"only client stops itself", 0, {0}, 1, {"A?", "A", "A?"}},
    };
    for (const Case& test : cases) {
        FakePort fresh;
        fresh.AddWindow(kWnd);
        // New clients for each case, so that no onCall from the case before, with its references
        // to that case's port, is still set.
        FakeClient clients[] = {
            {"A", hook::emrConsume, 5}, {"B", hook::emrConsume, 6}, {"C", hook::emrConsume, 8}};
        for (int i = 0; i < test.clientCount; ++i)
            hook::StartListen(fresh, clients[i].Address(), kWnd, kMsg);
        clients[test.stopper].onCall = [&] {
            for (int i : test.stopped)
                hook::StopListen(fresh, clients[i].Address(), kWnd, kMsg);
        };
        (void)hook::Dispatch(fresh, kWnd, kMsg, 0, 0);
        EXPECT_EQ(fresh.log, test.log) << test.what;
    }
}

TEST_F(Walk, AnEmptyPositionCallsThePreviousProcedureInItsPlace) {
    a.response = hook::emrPreprocess;
    Listen({&a, &b});
    // The name is window, message and position, so this blanks A's place while the list still
    // counts two clients. The walk has to cope with a zero address there and go on to B.
    port.SetProp(kWnd, "1234#15#1", 0);
    EXPECT_EQ(Send(), 6);
    // The first pass found no client, so nobody was asked to pre-process.
    EXPECT_EQ(port.log, (Log{"old", "B", "B?"}));
}

TEST_F(Walk, CurrentMessageAndSavedProcedureStayAfterTheDispatch) {
    // The state belongs to the thread and outlives a test, so it is reset here.
    hook::ThisThread() = {};
    Listen({&a});
    hook::StartListen(port, b.Address(), kWnd, 16);
    std::vector<int32_t> seen;
    a.onCall = [&] {
        seen.push_back(hook::ThisThread().currentMessage);
        EXPECT_EQ(hook::ThisThread().savedProcedure, FakePort::kOriginal);
        // The dispatch holds a reference on the client during its call, so a client that is let go
        // meanwhile stays alive until the call returns.
        EXPECT_EQ(a.refs, 1);
        (void)hook::Dispatch(port, kWnd, 16, 0, 0); // nested; not restored on return
        seen.push_back(hook::ThisThread().currentMessage);
    };
    (void)Send();
    EXPECT_EQ(seen, (std::vector<int32_t>{kMsg, 16}));
    EXPECT_EQ(hook::ThisThread().currentMessage, 16);
    EXPECT_EQ(a.refs, 0);
    EXPECT_EQ(b.refs, 0);
}

// Positions count from 1. With A and B called and the list now A, C, the answer is 2, where C
// stands. With both called and the list B, A, it is 3, one past the end; an empty list gives 1.
TEST(ResumePosition, FirstUncalledClientOrPastTheEnd) {
    const intptr_t A = 1, B = 2, C = 3;
    struct Case {
        std::vector<intptr_t> called;
        std::vector<intptr_t> list;
        int32_t position;
    };
    const Case cases[] = {
        {{A}, {B}, 1},    {{A, B}, {A, C}, 2}, {{A}, {B, C}, 1},
        {{A, B}, {A}, 2}, {{A}, {}, 1},        {{A, B}, {B, A}, 3},
    };
    for (const Case& test : cases) {
        auto at = [&](int32_t p) { return test.list[p - 1]; };
        EXPECT_EQ(hook::ResumePosition(test.called, int32_t(test.list.size()), at), test.position);
    }
}

} // namespace
