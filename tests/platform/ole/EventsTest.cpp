/*
 * Checks how an event travels from Gadget to its connected sinks and how a changed argument
 * travels back. Add raises Changed with its new value and stores whatever the sinks leave in it;
 * Close raises Closed. Typed sinks receive a C++ call and late-bound ones an Invoke, yet both
 * kinds are connected to the same source. The fixture collects the numbers of the errors that
 * sinks cause, since these do not reach the code raising the event.
 */
#include "platform/ole/EventSource.h"
#include "tests/platform/ole/Gadget.h"
#include "tests/support/LiveCountTest.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

using namespace ole;
using namespace oletest;

// A typed sink that records and can change the new value.
class TypedSink : public __Gadget {
public:
    // The value is recorded before the handler can change it, so seen holds what arrived at this
    // sink.
    void Changed(int32_t& Value, const std::u16string& Why) override {
        seen.push_back(Value);
        why = Why;
        // Tests may leave the handler unset, and calling an empty std::function would throw.
        if (onChanged) onChanged(Value);
    }
    void Closed() override {
        ++closed;
        if (onClosed) onClosed();
    }

    std::vector<int32_t> seen;
    std::u16string why;
    int closed = 0;
    std::function<void(int32_t&)> onChanged;
    std::function<void()> onClosed;
};

// A late-bound sink: receives the DISPID and the arguments.
class LateSink : public Dispatch {
public:
    // Keeps the types of the latest call only, but the DISPIDs of all calls.
    HRESULT Invoke(DISPID id, uint16_t, std::span<Variant> args, Variant*,
                   ErrorInfo* error) noexcept override {
        calls.push_back(id);
        argTypes.clear();
        for (const Variant& a : args)
            argTypes.push_back(a.Type());
        // The first argument of Changed refers to the raiser's value, so the replacement goes into
        // its target. Closed has no arguments, hence the check of the id.
        if (id == kChanged && replacement) args[0].Target() = *replacement;
        if (failWith && error) *error = ErrorInfo::Boundary(failWith, 5);
        return failWith;
    }

    std::vector<DISPID> calls;
    std::vector<VarType> argTypes;
    std::optional<Variant> replacement;
    HRESULT failWith = S_OK;
};

class EventsTest : public support::LiveCountTest {
protected:
    // The hook captures the fixture, so TearDown has to remove it before the fixture is destroyed.
    // It is installed first and removed last, which covers errors during the release of the gadget
    // as well.
    void SetUp() override {
        SetErrorHook([this](const core::RuntimeError& e) { reported.push_back(e.number); });
        LiveCountTest::SetUp();
        gadget = MakeRef<Gadget>();
    }
    void TearDown() override {
        gadget = nullptr;
        LiveCountTest::TearDown();
        SetErrorHook(nullptr);
    }

    Ref<Gadget> gadget;
    std::vector<int32_t> reported;
};

TEST_F(EventsTest, TypedSinkChangesTheByReferenceValue) {
    auto sink = MakeRef<TypedSink>();
    sink->onChanged = [](int32_t& v) { v *= 10; };
    uint32_t cookie = gadget->Sinks().Connect(Ref<__Gadget>(sink));
    ASSERT_NE(cookie, 0u);
    // Add computes 0 + 2 * 1 = 2, the sink makes it 20, and Add returns the changed value.
    EXPECT_EQ(gadget->Add(2, 1), 20);
    EXPECT_EQ(sink->seen, std::vector<int32_t>{2});
    EXPECT_EQ(sink->why, u"Add");
    gadget->Close();
    EXPECT_EQ(sink->closed, 1);
}

TEST_F(EventsTest, LateBoundSinkGetsDispidAndItsChangeIsReadBack) {
    auto sink = MakeRef<LateSink>();
    sink->replacement = Variant(u"7"); // converted back to the raiser's type
    ASSERT_NE(gadget->Events()->Connect(Ref<Dispatch>(sink)), 0u);
    EXPECT_EQ(gadget->Add(1, 1), 7);
    EXPECT_EQ(sink->calls, std::vector<DISPID>{kChanged});
    // Value is passed by reference and arrives as ByRef; the const reference Why arrives as a
    // plain String.
    EXPECT_EQ(sink->argTypes, (std::vector<VarType>{VarType::ByRef, VarType::String}));
    gadget->Close();
    EXPECT_EQ(sink->calls.back(), kClosed);
    EXPECT_TRUE(reported.empty());
}

TEST_F(EventsTest, EverySinkRunsInConnectionOrderAndDisconnectByCookie) {
    auto first = MakeRef<TypedSink>();
    auto second = MakeRef<TypedSink>();
    first->onChanged = [](int32_t& v) { v += 1; };
    uint32_t a = gadget->Sinks().Connect(Ref<__Gadget>(first));
    uint32_t b = gadget->Sinks().Connect(Ref<__Gadget>(second));
    EXPECT_NE(a, b);
    // Add computes 1 and the first sink raises it to 2 before the second one is called.
    EXPECT_EQ(gadget->Add(1, 1), 2);
    EXPECT_EQ(second->seen, std::vector<int32_t>{2}); // sees the first sink's change
    EXPECT_TRUE(gadget->Sinks().Disconnect(a));
    // A cookie works once, and 0 is no cookie: Connect returns it for a null sink.
    EXPECT_FALSE(gadget->Sinks().Disconnect(a));
    EXPECT_FALSE(gadget->Sinks().Disconnect(0));
    gadget->Add(1, 1);
    EXPECT_EQ(first->seen.size(), 1u);
    EXPECT_EQ(second->seen.size(), 2u);
    EXPECT_EQ(gadget->Sinks().Connect(Ref<__Gadget>()), 0u);
}

TEST_F(EventsTest, SinksMayDisconnectWhileTheEventIsRaised) {
    auto self = MakeRef<TypedSink>(), later = MakeRef<TypedSink>(), victim = MakeRef<TypedSink>();
    uint32_t selfCookie = 0, victimCookie = 0;
    // The cookies are captured by reference because each is known only after Connect has returned.
    self->onChanged = [&](int32_t&) { gadget->Sinks().Disconnect(selfCookie); };
    later->onChanged = [&](int32_t&) { gadget->Sinks().Disconnect(victimCookie); };
    selfCookie = gadget->Sinks().Connect(Ref<__Gadget>(self));
    (void)gadget->Sinks().Connect(Ref<__Gadget>(later));
    victimCookie = gadget->Sinks().Connect(Ref<__Gadget>(victim));
    TypedSink* selfPointer = self.Get();
    self = nullptr; // only the connection keeps it alive while it disconnects itself

    gadget->Add(1, 1);
    EXPECT_TRUE(victim->seen.empty()); // disconnected before its turn came
    EXPECT_EQ(later->seen.size(), 1u);
    // Only later is still connected; self and victim were both removed during the event.
    EXPECT_EQ(gadget->Sinks().ConnectionCount(), 1u);
    (void)selfPointer;
}

TEST_F(EventsTest, ASinkMayReleaseTheLastReferenceToTheSource) {
    auto first = MakeRef<TypedSink>(), second = MakeRef<TypedSink>();
    // Drops the fixture's only reference while Close is still raising the event, so the source has
    // to notice its own end between two sinks.
    first->onClosed = [&] { gadget = nullptr; };
    (void)gadget->Sinks().Connect(Ref<__Gadget>(first));
    (void)gadget->Sinks().Connect(Ref<__Gadget>(second));
    gadget->Close();
    EXPECT_FALSE(gadget);
    EXPECT_EQ(first->closed, 1);
    EXPECT_EQ(second->closed, 0); // its source went away before its turn
    // Only the local reference is left: the connection gave up its own.
    EXPECT_EQ(second->RefCount(), 1);
}

TEST_F(EventsTest, FailingSinksAreReportedAndTheOthersStillRun) {
    // Each sink fails in its own way, and the last one shows that delivery goes on after them.
    auto failing = MakeRef<TypedSink>();
    failing->onChanged = [](int32_t&) { core::Raise(380); };
    auto late = MakeRef<LateSink>();
    late->failWith = E_INVALIDARG;
    auto uninterested = MakeRef<LateSink>();
    uninterested->failWith = DISP_E_MEMBERNOTFOUND;
    auto badValue = MakeRef<LateSink>();
    badValue->replacement = Variant(u"not a number");
    auto last = MakeRef<TypedSink>();
    (void)gadget->Sinks().Connect(Ref<__Gadget>(failing));
    (void)gadget->Events()->Connect(Ref<Dispatch>(late));
    (void)gadget->Events()->Connect(Ref<Dispatch>(uninterested));
    (void)gadget->Events()->Connect(Ref<Dispatch>(badValue));
    (void)gadget->Sinks().Connect(Ref<__Gadget>(last));

    EXPECT_EQ(gadget->Add(4, 1), 4); // the value a sink could not convert is not taken
    EXPECT_EQ(last->seen, std::vector<int32_t>{4});
    // In connection order: 380 raised by the typed sink, 5 from the ErrorInfo of late, 13 for the
    // text that is no number. DISP_E_MEMBERNOTFOUND means that a sink does not handle the event
    // and is not reported.
    EXPECT_EQ(reported, (std::vector<int32_t>{380, 5, 13}));
}

} // namespace
