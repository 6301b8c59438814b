/*
 * Exercises adding and removing message listeners on a window, with FakePort holding window
 * procedures and properties in maps. StartListen saves the original procedure, installs the hook
 * and appends the client to a numbered list for the message. StopListen takes the client out again
 * and puts the procedure back when the last registration goes. The whole state lives in window
 * properties, so the tests read those by their literal names or compare complete snapshots.
 * ReleaseWindow and the fixed error numbers are covered too.
 */
#include "hook/Registration.h"

#include "FakePort.h"
#include "hook/HookErrors.h"
#include "platform/core/RuntimeError.h"

#include <gtest/gtest.h>

namespace {

using hooktest::FakeClient;
using hooktest::FakePort;

constexpr int32_t kWnd = 1234;

class Registration : public testing::Test {
protected:
    // StartListen refuses a number that is not a window, so the window has to exist before a test
    // body runs.
    Registration() { port.AddWindow(kWnd); }
    FakePort port;
    FakeClient a{"A"}, b{"B"}, c{"C"};
};

TEST_F(Registration, FirstClientHooksTheWindowAndLaterOnesAppend) {
    hook::StartListen(port, a.Address(), kWnd, 15);
    EXPECT_EQ(port.procs[kWnd], FakePort::kHook);
    EXPECT_EQ(port.Prop(kWnd, "1234"), FakePort::kOriginal);
    // The first registration writes four properties: the saved procedure, the total for the
    // window, the count for message 15 and client 1 of that message.
    EXPECT_EQ(port.Prop(kWnd, "C1234"), 1);
    EXPECT_EQ(port.Prop(kWnd, "1234#15C"), 1);
    EXPECT_EQ(port.Prop(kWnd, "1234#15#1"), a.Address());

    hook::StartListen(port, b.Address(), kWnd, 15);
    hook::StartListen(port, a.Address(), kWnd, 16);
    EXPECT_EQ(port.Prop(kWnd, "1234"), FakePort::kOriginal); // not replaced by the hook itself
    // The total spans messages, so two clients on 15 and one on 16 make 3, while the count for 15
    // alone is 2. Client indexes start again at 1 for message 16.
    EXPECT_EQ(port.Prop(kWnd, "C1234"), 3);
    EXPECT_EQ(port.Prop(kWnd, "1234#15C"), 2);
    EXPECT_EQ(port.Prop(kWnd, "1234#15#2"), b.Address());
    EXPECT_EQ(port.Prop(kWnd, "1234#16#1"), a.Address());
    EXPECT_EQ(a.refs, 0); // registration takes no reference
}

TEST_F(Registration, RefusalsComeInTheirOrderAndChangeNothing) {
    // Client a is already registered in each case, so several reasons to refuse can hold at once
    // and the expected code shows which is tested first: not a window, then a foreign one, then a
    // negative count, then a repeated registration.
    struct Case {
        const char* what;
        std::function<void(FakePort&)> setUp;
        int32_t code;
    };
    const Case cases[] = {
        {"not a window", [](FakePort& p) { p.windows.clear(); }, hook::kErrNotAWindow},
        {"not a window, foreign too",
         [](FakePort& p) {
             p.windows.clear();
             p.foreign.insert(kWnd);
         },
         hook::kErrNotAWindow},
        {"another process's window", [](FakePort& p) { p.foreign.insert(kWnd); }, hook::kErrForeignWindow},
        {"foreign with a broken count",
         [](FakePort& p) {
             p.foreign.insert(kWnd);
             p.SetProp(kWnd, "C1234", -1);
         },
         hook::kErrForeignWindow},
        {"negative registration count", [](FakePort& p) { p.SetProp(kWnd, "C1234", -1); },
         hook::kErrHookBroken},
        {"already registered", [](FakePort&) {}, hook::kErrAlreadyHooked},
    };
    FakeClient other{"other"};
    for (const Case& test : cases) {
        FakePort fresh;
        fresh.AddWindow(kWnd);
        hook::StartListen(fresh, a.Address(), kWnd, 15);
        hook::StartListen(fresh, other.Address(), kWnd, 15);
        test.setUp(fresh);
        // The snapshots are taken after setUp, so what setUp itself altered, such as a count of
        // -1, belongs to the state that must survive the refused call.
        const auto props = fresh.props;
        const auto procs = fresh.procs;
        try {
            hook::StartListen(fresh, a.Address(), kWnd, 15);
            // This records a failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << test.what << ": no error";
        } catch (const core::RuntimeError& e) {
            EXPECT_EQ(e.number, hook::RaisedNumber(test.code)) << test.what;
            EXPECT_EQ(e.source, hook::ModuleName() + u".WindowProc") << test.what;
        }
        EXPECT_EQ(fresh.props, props) << test.what;
        EXPECT_EQ(fresh.procs, procs) << test.what;
    }
}

TEST_F(Registration, InstallFailureOnAnUnhookedWindowLeavesNoTrace) {
    port.failInstall = true;
    EXPECT_THROW(hook::StartListen(port, a.Address(), kWnd, 15), core::RuntimeError);
    // The map is keyed by window, so being empty means that no saved procedure, count or client
    // entry stays behind for a hook that was never installed.
    EXPECT_TRUE(port.props.empty());
}

TEST(HookErrors, EachHasItsFixedNumberAndDescription) {
    const std::pair<hook::HookError, std::u16string> cases[] = {
        {hook::kErrHookBroken, u"Нещо не се получава както трябва"},
        {hook::kErrAlreadyHooked, u"Това вече е прихванато"},
        {hook::kErrNotAWindow, u"Има проблем с този прозорец"},
        {hook::kErrForeignWindow, u"Не може да се прихване външен прозорец"},
        {hook::kErrTooManyTimers, u"No more than 10 timers allowed per class"},
        {hook::kErrCantCreateTimer, u"Can't create system timer"},
    };
    for (const auto& [code, description] : cases) {
        try {
            hook::RaiseHookError(code);
        } catch (const core::RuntimeError& e) {
            // The sum is formed unsigned and then read as a signed number, which makes each raised
            // number negative. For kErrHookBroken, 0x80040000 plus 13081 is 2147758873, which as
            // an int32_t is -2147208423.
            EXPECT_EQ(e.number, int32_t(0x80040000u + uint32_t(code)));
            EXPECT_EQ(e.description, description);
        }
    }
    EXPECT_EQ(hook::RaisedNumber(hook::kErrHookBroken), -2147208423);
    EXPECT_EQ(hook::RaisedNumber(hook::kErrCantCreateTimer), -2147207852);
}

TEST_F(Registration, StoppingOneOfTwoMessagesKeepsTheHookAndTheLastUnhooks) {
    hook::StartListen(port, a.Address(), kWnd, 15);
    hook::StartListen(port, a.Address(), kWnd, 16);
    hook::StopListen(port, a.Address(), kWnd, 15);
    EXPECT_EQ(port.procs[kWnd], FakePort::kHook);
    // One registration is left for the window, so the hook must stay although message 15 has no
    // clients any more.
    EXPECT_EQ(port.Prop(kWnd, "C1234"), 1);
    EXPECT_EQ(port.Prop(kWnd, "1234#15C"), 0);
    EXPECT_EQ(port.Prop(kWnd, "1234#16#1"), a.Address());

    hook::StopListen(port, a.Address(), kWnd, 16);
    EXPECT_EQ(port.procs[kWnd], FakePort::kOriginal);
    // Only the two per-message counts stay behind, at 0.
    const std::map<std::string, intptr_t> left{{"1234#15C", 0}, {"1234#16C", 0}};
    // Comparing the complete map also proves that the saved procedure, the window total and both
    // client entries are gone.
    EXPECT_EQ(port.props[kWnd], left);
}

TEST_F(Registration, StoppingWhatIsNotThereChangesNothing) {
    hook::StartListen(port, a.Address(), kWnd, 15);
    // Each stop below misses in one respect only: the client, the message or the window. None of
    // them raises an error.
    const auto props = port.props;
    hook::StopListen(port, b.Address(), kWnd, 15); // another client
    hook::StopListen(port, a.Address(), kWnd, 16); // another message
    hook::StopListen(port, a.Address(), 777, 15);  // no such window
    EXPECT_EQ(port.props, props);
    EXPECT_EQ(port.procs[kWnd], FakePort::kHook);
}

TEST_F(Registration, RemovingTheMiddleOfThreeClosesTheGap) {
    for (FakeClient* client : {&a, &b, &c})
        hook::StartListen(port, client->Address(), kWnd, 15);
    hook::StopListen(port, b.Address(), kWnd, 15);
    EXPECT_EQ(port.Prop(kWnd, "1234#15C"), 2);
    EXPECT_EQ(port.Prop(kWnd, "1234#15#1"), a.Address());
    EXPECT_EQ(port.Prop(kWnd, "1234#15#2"), c.Address());
    // The check is for absence, since a leftover entry would still name c a second time after c
    // moved from index 3 to 2.
    EXPECT_FALSE(port.props[kWnd].contains("1234#15#3"));
    EXPECT_EQ(port.Prop(kWnd, "C1234"), 2);
    // The removed client may come back, at the end.
    hook::StartListen(port, b.Address(), kWnd, 15);
    EXPECT_EQ(port.Prop(kWnd, "1234#15#3"), b.Address());
}

TEST_F(Registration, ReleasingAWindowStillHookedRestoresItsProcedure) {
    hook::StartListen(port, a.Address(), kWnd, 15);
    hook::StartListen(port, b.Address(), kWnd, 15);
    hook::StartListen(port, a.Address(), kWnd, 16);
    // This leaves two registrations on message 15 and a zero count for 16, so the window is still
    // hooked when it is released.
    hook::StopListen(port, a.Address(), kWnd, 16);
    port.SetProp(kWnd, "#D", 42); // someone else's
    // Releasing drops the saved procedure and the window total; the per-message counts, the
    // clients and the property set by others stay.
    hook::ReleaseWindow(port, kWnd);
    EXPECT_EQ(port.procs[kWnd], FakePort::kOriginal);
    // The lists go with the window itself.
    const std::map<std::string, intptr_t> left{
        {"#D", 42}, {"1234#15C", 2}, {"1234#15#1", a.Address()}, {"1234#15#2", b.Address()}, {"1234#16C", 0}};
    EXPECT_EQ(port.props[kWnd], left);
    // The list still names a as client 1 of message 15, yet the stop must not touch it now that
    // the window total is gone.
    hook::StopListen(port, a.Address(), kWnd, 15); // a late stop finds nothing to do
    EXPECT_EQ(port.props[kWnd], left);
}

} // namespace
