/*
 * Runs the hook as a host would: the service object is created by its ProgID and called by member
 * id, and messages are sent to windows of a class registered here. A sent message reaches the
 * clients, which record their arguments, and, depending on their responses, OriginalProc, which
 * records in g_original what gets through. The tests compare both records with the window's
 * procedure, its properties and the result of SendMessageA. A registration holds no reference to
 * its client, so a test stops its clients before letting them go, unless the window itself is
 * destroyed.
 */
#include "RuntimeFixture.h"
#include "hook/tSubclsInterface.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

using hooktest::Outcome;
using hooktest::Ref;
using hooktest::Variant;

// WM_USER is 1024, so this is the 1025 in the property names below.
constexpr UINT kMsg = WM_USER + 1;
constexpr UINT kOther = WM_USER + 2;
// Differs from what the clients return, so 42 means that the window's own procedure answered.
constexpr LRESULT kOriginalResult = 42;

// What the windows' own procedure saw.
std::vector<UINT> g_original;

// Messages from WM_USER up are recorded and answered with 42. Of the system's messages just
// WM_NCDESTROY is recorded, so that creating a window leaves no trace in g_original; they go on to
// the default procedure.
LRESULT OriginalProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg >= WM_USER) {
        g_original.push_back(msg);
        return kOriginalResult;
    }
    if (msg == WM_NCDESTROY) g_original.push_back(msg);
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

// A hook client written in the host: it implements _tSubcls from the library's header.
class Client : public hook::_tSubcls {
public:
    const ole::MemberTable& Members() const override {
        static const ole::MemberTable table = ClientTable(u"HookHost");
        return table;
    }
    // The callback runs before the response is read, so a test can look at the service's state at
    // the moment of the question.
    hook::EMsgResponse GetMsgResponse() const override {
        if (onResponse) onResponse();
        return response;
    }
    void PutMsgResponse(hook::EMsgResponse value) override { response = value; }
    // The call is recorded before the callback runs, so it is counted even when the callback
    // raises an error.
    Variant WindowProc(int32_t hwnd, int32_t imsg, int32_t wParam, int32_t lParam) override {
        calls.push_back({hwnd, imsg, wParam, lParam});
        if (onCall) onCall();
        return result;
    }

    hook::EMsgResponse response = hook::emrConsume;
    // Left empty, it reaches the sender as 0.
    Variant result;
    std::function<void()> onCall;
    std::function<void()> onResponse;
    std::vector<std::array<int32_t, 4>> calls;
};

class Hook : public hooktest::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // The class stays registered for the whole process and a second registration under the
        // same name would fail, so the static does it once for the tests together.
        static const ATOM registered = [] {
            WNDCLASSA wc;
            wc.lpfnWndProc = &OriginalProc;
            wc.lpszClassName = "HookTestWindow";
            return RegisterClassA(&wc);
        }();
        ASSERT_NE(registered, 0);
        // The record is global and would otherwise carry over from the test before.
        g_original.clear();
        scls = ole::CreateObject(hook::kProgIdScls);
        hwnd = NewWindow();
        // Read before anything is hooked, as the value that must be back after the last stop.
        originalProc = GetWindowLongA(hwnd, GWL_WNDPROC);
    }
    void TearDown() override {
        // The service is released before the base fixture is taken down, the reverse of the order
        // in SetUp.
        scls = nullptr;
        RuntimeTest::TearDown();
    }

    HWND NewWindow() {
        HWND h = CreateWindowExA(0, "HookTestWindow", "", WS_OVERLAPPED, 0, 0, 100, 100, 0, 0, 0, nullptr);
        created.push_back(h);
        return h;
    }
    // Goes through the automation call, so arguments travel as Variants and a refusal comes back
    // as an error that Outcome can catch.
    void Start(const Ref<ole::Dispatch>& client, HWND h, UINT msg) {
        ole::CallMember(scls.Get(), hook::tSclsIds::kStartListen.id, DISPATCH_METHOD,
                        {Variant(client), Variant(int32_t(h)), Variant(int32_t(msg))});
    }
    void Stop(const Ref<ole::Dispatch>& client, HWND h, UINT msg) {
        ole::CallMember(scls.Get(), hook::tSclsIds::kStopListen.id, DISPATCH_METHOD,
                        {Variant(client), Variant(int32_t(h)), Variant(int32_t(msg))});
    }
    // Answers for the calling thread, as the service keeps this value per thread.
    int32_t CurrentMessage() {
        return ole::CallMember(scls.Get(), hook::tSclsIds::kCurrentMessage.id, DISPATCH_PROPERTYGET)
            .ToInt32();
    }
    [[nodiscard]] HANDLE Prop(HWND h, const std::string& name) { return GetPropA(h, name.c_str()); }
    // The handle in decimal, which the hook's property names are built from.
    [[nodiscard]] std::string Name(HWND h) { return std::to_string(int32_t(h)); }

    Ref<ole::Dispatch> scls;
    HWND hwnd = 0;
    LONG originalProc = 0;
};

TEST_F(Hook, TheServiceIsOneObjectPerThreadAndTheClientClassIsNotCreatable) {
    // The different case of the ProgID still finds the class, and asking again on the same thread
    // gives the object the fixture already holds.
    EXPECT_EQ(ole::CreateObject(u"tarnhook.TSCLS"), scls);
    DISPID id = 0;
    EXPECT_EQ(scls->GetIDsOfNames(u"startlisten", id), S_OK);
    EXPECT_EQ(id, hook::tSclsIds::kStartListen.id);
    auto refused = Outcome([] { (void)ole::CreateObject(hook::kProgIdSubcls); });
    EXPECT_EQ(refused.number, ole::kErrCantCreateObject);
    EXPECT_NE(refused.description.find(u"TarnHook.tSubcls"), std::u16string::npos);
}

TEST_F(Hook, ListeningHooksTheWindowAndStoppingRestoresIt) {
    auto client = ole::MakeRef<Client>();
    client->result = Variant(int32_t(7));
    Start(client, hwnd, kMsg);
    EXPECT_NE(GetWindowLongA(hwnd, GWL_WNDPROC), originalProc);
    // The window's own properties carry the hook's state: the previous procedure under the bare
    // handle, the number of clients for message 1025 under "#1025C" and the first client's address
    // under "#1025#1".
    EXPECT_EQ(Prop(hwnd, Name(hwnd)), originalProc);
    EXPECT_EQ(Prop(hwnd, "C" + Name(hwnd)), 1);
    EXPECT_EQ(Prop(hwnd, Name(hwnd) + "#1025C"), 1);
    EXPECT_EQ(Prop(hwnd, Name(hwnd) + "#1025#1"), reinterpret_cast<HANDLE>(client.Get()));
    EXPECT_EQ(client->RefCount(), 1); // the registration holds no reference

    // The client's 7 comes back and the negative lParam arrives with its sign. Nobody listens for
    // kOther, so that one gets the window's own 42.
    EXPECT_EQ(SendMessageA(hwnd, kMsg, 5, -6), 7);
    EXPECT_EQ(SendMessageA(hwnd, kOther, 0, 0), kOriginalResult);
    ASSERT_EQ(client->calls.size(), 1u);
    EXPECT_EQ(client->calls[0], (std::array<int32_t, 4>{int32_t(hwnd), int32_t(kMsg), 5, -6}));
    EXPECT_EQ(g_original, std::vector<UINT>{kOther}); // consumed

    Stop(client, hwnd, kMsg);
    // With the last client gone the window has its first procedure again and the properties are
    // removed, so the same message now gives 42.
    EXPECT_EQ(GetWindowLongA(hwnd, GWL_WNDPROC), originalProc);
    EXPECT_EQ(Prop(hwnd, Name(hwnd)), 0);
    EXPECT_EQ(Prop(hwnd, "C" + Name(hwnd)), 0);
    EXPECT_EQ(SendMessageA(hwnd, kMsg, 0, 0), kOriginalResult);
}

TEST_F(Hook, ResponsesChooseWhoseResultWins) {
    auto first = ole::MakeRef<Client>(), last = ole::MakeRef<Client>();
    first->result = Variant(int32_t(1));
    last->result = Variant(int32_t(2));
    Start(first, hwnd, kMsg);
    Start(last, hwnd, kMsg);
    struct Case {
        hook::EMsgResponse first, last;
        LRESULT result;
        size_t originalCalls;
    };
    // With emrPreprocess first and emrPostProcess last the window's own procedure runs once, not
    // twice: it has already run before the clients, so the last client's 2 stands. With emrConsume
    // first it runs at the end and its 42 wins.
    const Case cases[] = {
        {hook::emrConsume, hook::emrConsume, 2, 0},
        {hook::emrPreprocess, hook::emrConsume, 2, 1},
        {hook::emrConsume, hook::emrPostProcess, kOriginalResult, 1},
        {hook::emrPreprocess, hook::emrPostProcess, 2, 1},
    };
    for (const Case& test : cases) {
        g_original.clear();
        // The registrations stay the same from case to case: the response is asked for during a
        // dispatch, not fixed by Start.
        first->response = test.first;
        last->response = test.last;
        EXPECT_EQ(SendMessageA(hwnd, kMsg, 0, 0), test.result) << test.first << "/" << test.last;
        EXPECT_EQ(g_original.size(), test.originalCalls) << test.first << "/" << test.last;
    }
    last->result = Variant(); // an empty result is 0
    last->response = hook::emrConsume;
    EXPECT_EQ(SendMessageA(hwnd, kMsg, 0, 0), 0);
    Stop(first, hwnd, kMsg);
    Stop(last, hwnd, kMsg);
}

TEST_F(Hook, RefusalsCarryTheLibrarysNumbersAndLeaveTheWindowAlone) {
    auto client = ole::MakeRef<Client>();
    HWND foreign = NewWindow();
    // Makes the window look as if it belonged to another process, without starting one.
    user::SetWindowProcessIdForTest(foreign, GetCurrentProcessId() + 1);
    const LONG foreignProc = GetWindowLongA(foreign, GWL_WNDPROC);
    // The registration that the third case then tries to repeat.
    Start(client, hwnd, kMsg);

    struct Case {
        HWND target;
        int32_t number;
        std::u16string description;
    };
    // In order: a handle that is no window, a window of another process, and a client, window and
    // message already registered.
    const Case cases[] = {
        {HWND(12345), int32_t(0x8004331B), u"Има проблем с този прозорец"},
        {foreign, int32_t(0x8004331C), u"Не може да се прихване външен прозорец"},
        {hwnd, int32_t(0x8004331A), u"Това вече е прихванато"},
    };
    for (const Case& test : cases) {
        auto outcome = Outcome([&] { Start(client, test.target, kMsg); });
        EXPECT_EQ(outcome.number, test.number);
        EXPECT_EQ(outcome.source, u"TarnTm.WindowProc");
        EXPECT_EQ(outcome.description, test.description);
    }
    EXPECT_EQ(GetWindowLongA(foreign, GWL_WNDPROC), foreignProc);
    EXPECT_EQ(Prop(foreign, "C" + Name(foreign)), 0);
    // The refused repeat must not have raised the counts, or the single Stop at the end would
    // leave the window hooked.
    EXPECT_EQ(Prop(hwnd, "C" + Name(hwnd)), 1);
    EXPECT_EQ(Prop(hwnd, Name(hwnd) + "#1025C"), 1);

    // Through Invoke the caller reads the object-range code itself.
    std::vector<Variant> args{Variant(Ref<ole::Dispatch>(client)), Variant(int32_t(hwnd)),
                              Variant(int32_t(kMsg))};
    ole::ErrorInfo error;
    // Invoke reports a failure by its return value and fills in the error, where CallMember raises
    // it.
    EXPECT_EQ(scls->Invoke(hook::tSclsIds::kStartListen.id, DISPATCH_METHOD, args, nullptr, &error),
              DISP_E_EXCEPTION);
    EXPECT_EQ(error.Code(), int32_t(0x8004331A));

    // An object that is no client does not get in.
    auto timer = ole::CreateObject(hook::kProgIdTimer);
    // The timer is an object the library does create, but it does not implement the client
    // interface, so it is refused as a type mismatch.
    EXPECT_EQ(Outcome([&] { Start(timer, hwnd, kOther); }).number, core::kErrTypeMismatch);
    Stop(client, hwnd, kMsg);
}

TEST_F(Hook, CurrentMessageAndCallOldWindowProcInsideAndAfterTheDispatch) {
    auto client = ole::MakeRef<Client>();
    std::vector<int32_t> seen;
    LRESULT old = 0;
    client->onResponse = [&] { seen.push_back(CurrentMessage()); };
    client->onCall = [&] {
        seen.push_back(CurrentMessage());
        // Passes 0 as the window and another message than the current one. The call still reaches
        // the procedure saved for the window being dispatched, which answers 42.
        old = ole::CallMember(
                  scls.Get(), hook::tSclsIds::kCallOldWindowProc.id, DISPATCH_METHOD,
                  {Variant(int32_t(0)), Variant(int32_t(kOther)), Variant(int32_t(0)), Variant(int32_t(0))})
                  .ToInt32();
    };
    Start(client, hwnd, kMsg);
    (void)SendMessageA(hwnd, kMsg, 0, 0);
    // Three entries from one message: the question before the call, the call itself and the
    // question after it.
    EXPECT_EQ(seen, (std::vector<int32_t>{int32_t(kMsg), int32_t(kMsg), int32_t(kMsg)}));
    EXPECT_EQ(old, kOriginalResult);
    // The sent message was consumed, so the record holds just the one passed on from inside the
    // call.
    EXPECT_EQ(g_original, std::vector<UINT>{kOther}); // whatever hwnd was passed
    EXPECT_EQ(CurrentMessage(), int32_t(kMsg));
    Stop(client, hwnd, kMsg);
}

TEST_F(Hook, EachThreadHasItsOwnCurrentMessage) {
    auto client = ole::MakeRef<Client>();
    Start(client, hwnd, kMsg);
    (void)SendMessageA(hwnd, kMsg, 0, 0);
    // Starts at -1, so that the 0 expected below can only come from the other thread's service.
    int32_t elsewhere = -1;
    // The service is created inside the thread to get that thread's own object, and the join makes
    // the result ready to read.
    std::thread([&] {
        auto service = ole::CreateObject(hook::kProgIdScls);
        elsewhere = ole::CallMember(service.Get(), hook::tSclsIds::kCurrentMessage.id, DISPATCH_PROPERTYGET)
                        .ToInt32();
    }).join();
    EXPECT_EQ(elsewhere, 0);
    EXPECT_EQ(CurrentMessage(), int32_t(kMsg));
    Stop(client, hwnd, kMsg);
}

TEST_F(Hook, AClientThatStopsDuringItsCallDoesNotCostTheNextOneItsMessage) {
    auto first = ole::MakeRef<Client>(), second = ole::MakeRef<Client>();
    Start(first, hwnd, kMsg);
    Start(second, hwnd, kMsg);
    // Takes the client by reference: a captured Ref would have the client keep itself alive
    // through its own callback.
    first->onCall = [&] { Stop(first, hwnd, kMsg); };
    second->result = Variant(int32_t(9));
    // Once the first has stopped, the second moves to position 1. It must still be called, exactly
    // once, and its 9 is the result.
    EXPECT_EQ(SendMessageA(hwnd, kMsg, 0, 0), 9);
    EXPECT_EQ(first->calls.size(), 1u);
    EXPECT_EQ(second->calls.size(), 1u);
    Stop(second, hwnd, kMsg);
    EXPECT_EQ(GetWindowLongA(hwnd, GWL_WNDPROC), originalProc);
}

TEST_F(Hook, AFailingClientIsReportedAndTheWindowStillGetsItsMessage) {
    std::vector<int32_t> reported;
    // Collects the errors that the hook reports instead of letting them out through SendMessageA.
    ole::SetErrorHook([&](const core::RuntimeError& e) { reported.push_back(e.number); });
    auto client = ole::MakeRef<Client>();
    // Post-processing shows that the dispatch goes on after the failure: the window's own
    // procedure still runs and its 42 is returned.
    client->response = hook::emrPostProcess;
    client->onCall = [] { core::Raise(core::kErrInvalidCall); };
    Start(client, hwnd, kMsg);
    EXPECT_EQ(SendMessageA(hwnd, kMsg, 0, 0), kOriginalResult);
    EXPECT_EQ(reported, std::vector<int32_t>{core::kErrInvalidCall});
    // The error hook refers to a local vector, so it has to be removed before the test ends.
    ole::SetErrorHook(nullptr);
    Stop(client, hwnd, kMsg);
}

TEST_F(Hook, AWindowDestroyedWhileHookedTakesItsHookStateWithIt) {
    auto client = ole::MakeRef<Client>();
    HWND doomed = NewWindow();
    Start(client, doomed, kMsg);
    // A second message on the same window, so that there is more than one registration to clear
    // away and the client sees the destruction begin.
    Start(client, doomed, WM_DESTROY);
    DestroyWindow(doomed);
    EXPECT_FALSE(IsWindow(doomed));
    ASSERT_EQ(client->calls.size(), 1u); // WM_DESTROY
    // No client listens for WM_NCDESTROY, so it passes through the hook to the window's own
    // procedure.
    EXPECT_EQ(g_original, std::vector<UINT>{WM_NCDESTROY});
    // A late stop finds nothing and raises nothing.
    EXPECT_EQ(Outcome([&] { Stop(client, doomed, kMsg); }).number, 0);
    EXPECT_EQ(Outcome([&] { Stop(client, doomed, WM_DESTROY); }).number, 0);
}

} // namespace
