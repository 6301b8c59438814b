/*
 * Stands in for the window system and for the hook's clients, and records what the hook does with
 * them. FakePort keeps windows, their properties and their procedures in maps, and treats a
 * client's address as a pointer to a FakeClient. Questions, client calls and calls of the previous
 * procedure go into one log, so a test can compare their order across clients. A window has to be
 * added with AddWindow before a procedure can be installed on it.
 */
#pragma once
// A window system and clients in memory, for checking the hook's rules without windows.
#include "hook/HookPort.h"
#include "hook/HookTypes.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace hooktest {

// The port finds a client by its address, so a FakeClient must stay where it is and outlive its
// registrations.
struct FakeClient {
    FakeClient(std::string name_, int32_t response_ = hook::emrConsume, int32_t result_ = 0)
        : name(std::move(name_)), response(response_), result(result_) {}

    std::string name;
    int32_t response;
    int32_t result;
    std::function<void()> onCall; // runs inside WindowProc
    // Just a counter: reaching 0 deletes nothing, so a test can check the balance afterwards.
    int refs = 0;

    [[nodiscard]] intptr_t Address() const { return reinterpret_cast<intptr_t>(this); }
};

class FakePort : public hook::HookPort {
public:
    // The hook's procedure and the windows' own one have different numbers, so procs shows which
    // is installed.
    static constexpr int32_t kHook = 99;
    static constexpr int32_t kOriginal = 7;
    static constexpr hook::LResult kOriginalResult = 700;

    std::set<int32_t> windows;
    std::set<int32_t> foreign;
    // Makes SetWindowProc return 0 for a known window too, leaving its procedure as it was.
    bool failInstall = false;
    std::map<int32_t, std::map<std::string, intptr_t>> props;
    std::map<int32_t, int32_t> procs;
    std::vector<std::string> log;
    std::vector<hook::LParam> oldLParams; // what the previous procedure received

    void AddWindow(int32_t hwnd) {
        windows.insert(hwnd);
        procs[hwnd] = kOriginal;
    }
    [[nodiscard]] intptr_t Prop(int32_t hwnd, const std::string& name) { return GetProp(hwnd, name); }

    bool IsWindow(int32_t hwnd) override { return windows.contains(hwnd); }
    bool IsOwnProcess(int32_t hwnd) override { return !foreign.contains(hwnd); }
    // A missing property and one stored as 0 read the same, which lets a test blank a place by
    // storing 0.
    intptr_t GetProp(int32_t hwnd, const std::string& name) override {
        auto w = props.find(hwnd);
        if (w == props.end()) return 0;
        auto p = w->second.find(name);
        return p == w->second.end() ? 0 : p->second;
    }
    void SetProp(int32_t hwnd, const std::string& name, intptr_t value) override {
        props[hwnd][name] = value;
    }
    // The window's entry goes with its last property, so props is empty once everything has been
    // removed.
    void RemoveProp(int32_t hwnd, const std::string& name) override {
        props[hwnd].erase(name);
        if (props[hwnd].empty()) props.erase(hwnd);
    }
    int32_t HookProcedure() override { return kHook; }
    // Returns the procedure that was installed before, or 0 when nothing was changed.
    int32_t SetWindowProc(int32_t hwnd, int32_t proc) override {
        if (!windows.contains(hwnd) || failInstall) return 0;
        return std::exchange(procs[hwnd], proc);
    }
    hook::LResult CallWindowProc(int32_t proc, int32_t, int32_t, hook::WParam, hook::LParam lParam) override {
        log.push_back("old");
        oldLParams.push_back(lParam);
        // Another procedure than the original gives 0 instead of 700, so a wrong saved procedure
        // shows in the result.
        return proc == kOriginal ? kOriginalResult : 0;
    }
    void AddRefClient(intptr_t client) override { ++Client(client).refs; }
    void ReleaseClient(intptr_t client) override { --Client(client).refs; }
    int32_t MsgResponse(intptr_t client) override {
        log.push_back(Client(client).name + "?");
        return Client(client).response;
    }
    int32_t WindowProc(intptr_t client, int32_t, int32_t, int32_t, int32_t) override {
        FakeClient& c = Client(client);
        log.push_back(c.name);
        // The name is logged before the callback and the result read after it, so whatever the
        // callback triggers is logged behind this call, and it may still change the result.
        if (c.onCall) c.onCall();
        return c.result;
    }

private:
    static FakeClient& Client(intptr_t address) { return *reinterpret_cast<FakeClient*>(address); }
};

} // namespace hooktest
