// The expansions of an interface declaration (platform/ole/decl/) agree with each other
// and carry every fact of the declaration: the member table and the ids list the same
// slots, parameters keep their names, defaults and references, and calls and events
// reach the C++ members the interface expansion declared.
#include "platform/ole/Binding.h"
#include "platform/ole/Dispatch.h"
#include "platform/ole/EventSource.h"
#include "platform/ole/MemberIds.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace ole;

// LampDecl.h has no include guard because it is read anew by each expansion; TARN_DECL tells the
// expansion header included next which declaration to read.
class __Lamp : public Object {
public:
#define TARN_DECL "tests/platform/ole/LampDecl.h"
#include "platform/ole/decl/Sink.h"
};

class _Lamp : public Dispatch {
public:
    // Static, so the declaration can be examined without creating a lamp.
    [[nodiscard]] static const MemberTable& Table();
    [[nodiscard]] const MemberTable& Members() const override { return Table(); }

#define TARN_DECL "tests/platform/ole/LampDecl.h"
#include "platform/ole/decl/Virtuals.h"
};

// The table expansion fills the argument list of the constructor call, so Self and Sink have to be
// declared ahead of it.
const MemberTable& _Lamp::Table() {
    using Self = _Lamp;
    using Sink = __Lamp;
    // Built once, on the first call, and kept until the program ends; every Lamp hands this same
    // table to its event source.
    static const MemberTable table(u"LampTest",
#define TARN_DECL "tests/platform/ole/LampDecl.h"
#include "platform/ole/decl/Table.h"
    );
    return table;
}

// The same declaration as compile-time data: the arrays kSlots and kEvents, plus a named constant
// for calling a member by id.
struct LampIds {
#define TARN_DECL "tests/platform/ole/LampDecl.h"
#include "platform/ole/decl/Ids.h"
};

class Lamp final : public _Lamp {
public:
    // Points into the lamp itself, so the pointer is good only as long as the lamp lives.
    [[nodiscard]] EventSourceBase* Events() override { return &m_events; }

#define TARN_DECL "tests/platform/ole/LampDecl.h"
#include "platform/ole/decl/Overrides.h"

    int32_t m_level = 0;
    std::u16string m_label;
    Ref<Dispatch> m_owner;
    EventSource<__Lamp> m_events{Table()};
};

int32_t Lamp::GetLevel() const {
    return m_level;
}
void Lamp::PutLevel(int32_t value) {
    m_level = value;
}
void Lamp::PutLabel(const std::u16string& value) {
    m_label = value;
}
std::u16string Lamp::GetLabel() const {
    return m_label;
}
Ref<Dispatch> Lamp::GetOwner() const {
    return m_owner;
}
void Lamp::PutRefOwner(Ref<Dispatch> value) {
    m_owner = std::move(value);
}
// The factor makes the result differ from the argument: index 4 gives 40, so a call that merely
// echoed its argument would show.
int32_t Lamp::GetPart(const Variant& index) const {
    return index.ToInt32() * 10;
}
// Dims by by, twice when slowly; the handlers of Dimmed may change the new level.
bool Lamp::Dim(int32_t by, bool& slowly, std::u16string& why, Variant& note) {
    // The new level stays in a local until the handlers have seen it. From level 10 with by 3 and
    // slowly true it is 10 - 6 = 4.
    int32_t level = m_level - (slowly ? 2 * by : by);
    // Raised before m_level is stored: a handler changes the level through the reference, while
    // GetLevel still returns the old one.
    m_events.Raise<&__Lamp::Dimmed>(level, why);
    m_level = level;
    // Must follow the computation above, which reads slowly; the caller's variable receives the
    // false.
    slowly = false;
    note = Variant(why);
    return m_level > 0;
}
void Lamp::Reset() {
    // Unlike Dim, the level is stored first, so a handler of Off already finds 0.
    m_level = 0;
    m_events.Raise<&__Lamp::Off>();
}

// "name&" by reference, "[name=default]" optional.
std::string Describe(const std::u16string& name, const std::vector<ParamInfo>& params) {
    // Turns each UTF-16 unit into one char, which is enough for the ASCII names and defaults of
    // the lamp.
    auto utf8 = [](std::u16string_view text) { return std::string(text.begin(), text.end()); };
    std::string out = utf8(name) + "(";
    for (size_t i = 0; i < params.size(); ++i) {
        const ParamInfo& p = params[i];
        std::string one = utf8(p.name) + (p.byRef ? "&" : "");
        // An optional parameter may have no default, as note does; it then prints as [note&],
        // without an equals sign.
        if (!p.defaultValue.IsMissing()) one += "=" + utf8(p.defaultValue.ToString());
        out += (i ? ", " : "") + (p.optional ? "[" + one + "]" : one);
    }
    return out + ")";
}

TEST(Declaration, TheTableAndTheIdsListTheSameSlotsAndEvents) {
    const std::vector<MemberInfo>& members = _Lamp::Table().Members();
    // Asserted rather than expected, because the loop indexes both lists with the same i.
    ASSERT_EQ(members.size(), LampIds::kSlots.size());
    // Compared position by position, so a difference in order fails as well as a different member.
    for (size_t i = 0; i < members.size(); ++i) {
        EXPECT_EQ(members[i].name, LampIds::kSlots[i].name) << "slot " << i;
        EXPECT_EQ(members[i].dispid, LampIds::kSlots[i].id) << "slot " << i;
        EXPECT_EQ(members[i].kind, LampIds::kSlots[i].kind) << "slot " << i;
    }
    const std::vector<EventInfo>& events = _Lamp::Table().Events();
    ASSERT_EQ(events.size(), LampIds::kEvents.size());
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].name, LampIds::kEvents[i].name) << "event " << i;
        EXPECT_EQ(events[i].dispid, LampIds::kEvents[i].id) << "event " << i;
    }
    // One constant per member, from its get or method line, and one per event.
    EXPECT_EQ(LampIds::kLabel.name, u"Label");
    EXPECT_EQ(LampIds::kLabel.id, 0x68030001);
    EXPECT_EQ(LampIds::kPart.id, DISPID_VALUE);
    EXPECT_EQ(LampIds::kReset.id, 0x60030004);
    EXPECT_EQ(LampIds::kEvOff.id, 2);
}

TEST(Declaration, ParametersKeepTheirNamesDefaultsAndReferences) {
    // One row per slot, in the order of the lines in LampDecl.h. The kind stands apart because
    // Describe does not print it: the get and the let of Level both read Level().
    const struct {
        MemberKind kind;
        const char* expected;
    } rows[] = {
        {MemberKind::Get, "Level()"},
        {MemberKind::Let, "Level()"}, // a let without a value name
        {MemberKind::Let, "Label(NewLabel)"},
        {MemberKind::Get, "Label()"},
        {MemberKind::Get, "Owner()"},
        {MemberKind::Set, "Owner(vOwner)"},
        {MemberKind::Get, "Part(index)"},
        {MemberKind::Method, "Dim(by, [slowly&=True], [why&=dusk], [note&])"},
        {MemberKind::Method, "Reset()"},
    };
    const std::vector<MemberInfo>& members = _Lamp::Table().Members();
    ASSERT_EQ(members.size(), std::size(rows));
    for (size_t i = 0; i < members.size(); ++i) {
        EXPECT_EQ(members[i].kind, rows[i].kind) << rows[i].expected;
        EXPECT_EQ(Describe(members[i].name, members[i].params), rows[i].expected);
    }
    // Index 7 is Dim, the eighth slot counted from zero; index 4 below is the get of Owner.
    const MemberInfo& dim = members[7];
    EXPECT_EQ(dim.result, VarType::Boolean);
    // The type is that of the value behind the reference; byRef records the reference separately.
    EXPECT_EQ(dim.params[2].type, VarType::String);
    EXPECT_EQ(dim.params[3].type, VarType::Variant);
    EXPECT_EQ(members[4].result, VarType::Object);

    std::vector<std::string> events;
    for (const EventInfo& e : _Lamp::Table().Events())
        events.push_back(Describe(e.name, e.params));
    // Only the non-const reference level is marked; why is a const reference and counts as passed
    // by value.
    EXPECT_EQ(events, (std::vector<std::string>{"Dimmed(level&, why)", "Off()"}));
}

// Hears the events by their typed members.
class TypedSink : public __Lamp {
public:
    // Notes the reason, then sets a level that Dim would not compute itself in the test, so the
    // stored 1 proves that the change came back.
    void Dimmed(int32_t& level, const std::u16string& why) override {
        heard.push_back(std::u16string(u"Dimmed ") + why);
        level = 1;
    }
    void Off() override { heard.push_back(u"Off"); }
    std::vector<std::u16string> heard;
};

TEST(Declaration, CallsAndEventsReachTheDeclaredMembers) {
    // Counted before the lamp and the sink exist. The inner block ends their lifetime, so the
    // count must be the same again after it.
    const int64_t liveAtStart = Object::LiveCount();
    {
        auto lamp = MakeRef<Lamp>();
        auto sink = MakeRef<TypedSink>();
        const uint32_t cookie = lamp->m_events.Connect(Ref<__Lamp>(sink));
        // The lower-case name checks that lookup ignores case on the way to PutLevel.
        CallByName(lamp.Get(), u"level", DISPATCH_PROPERTYPUT, {Variant(10)});
        CallMember(lamp.Get(), LampIds::kLabel.id, DISPATCH_PROPERTYPUT, {Variant(u"hall")});
        EXPECT_EQ(lamp->GetLabel(), u"hall");
        EXPECT_EQ(CallMember(lamp.Get(), LampIds::kPart.id, DISPATCH_PROPERTYGET, {Variant(4)}).ToInt32(),
                  40);

        // Dim computes 10 - 2 * 3 = 4 and the sink replaces it with 1. The missing third argument
        // lets the declared default dusk reach why, which Dim then copies into note.
        Variant slowly(true), note;
        const Variant dimmed =
            CallMember(lamp.Get(), LampIds::kDim.id, DISPATCH_METHOD,
                       {Variant(3), Variant::ByRef(slowly), Variant::Missing(), Variant::ByRef(note)});
        EXPECT_TRUE(dimmed.ToBool());
        EXPECT_EQ(lamp->GetLevel(), 1); // the sink's level, by reference
        EXPECT_FALSE(slowly.ToBool());  // written back
        EXPECT_EQ(note.ToString(), u"dusk");
        CallMember(lamp.Get(), LampIds::kReset.id, DISPATCH_METHOD);
        // One entry per event in the order raised: the first from Dim, the second from Reset.
        EXPECT_EQ(sink->heard, (std::vector<std::u16string>{u"Dimmed dusk", u"Off"}));
        lamp->m_events.Disconnect(cookie);
    }
    EXPECT_EQ(Object::LiveCount(), liveAtStart);
}

// What ole::Coherent holds an interface's slots and events to: one name, one member.
constexpr SlotId Get(std::u16string_view name, DISPID id) {
    return {name, id, MemberKind::Get};
}
constexpr SlotId Let(std::u16string_view name, DISPID id) {
    return {name, id, MemberKind::Let};
}
constexpr SlotId Method(std::u16string_view name, DISPID id) {
    return {name, id, MemberKind::Method};
}
// A get and a let may share name and DISPID, since they are two slots of one property; the method
// needs a pair of its own.
static_assert(Coherent(std::array{Get(u"A", 1), Let(u"A", 1), Method(u"B", 2)}));
static_assert(Coherent(std::array{Get(u"A", 1), Let(u"a", 1)}), "names ignore case");
static_assert(!Coherent(std::array{Get(u"A", 1), Let(u"a", 2)}), "one name, one DISPID");
static_assert(!Coherent(std::array{Get(u"A", 1), Get(u"B", 1)}), "one DISPID, one name");
static_assert(!Coherent(std::array{Get(u"A", 1), Get(u"A", 1)}), "a slot once");
static_assert(!Coherent(std::array{Method(u"A", 1), Get(u"A", 1)}), "a method has no other slot");
// Events have no kinds, so nothing may share: each name and each DISPID appears once.
static_assert(Coherent(std::array{MemberId{u"A", 1}, MemberId{u"B", 2}}));
static_assert(!Coherent(std::array{MemberId{u"A", 1}, MemberId{u"a", 2}}), "an event name once");
static_assert(!Coherent(std::array{MemberId{u"A", 1}, MemberId{u"B", 1}}), "an event DISPID once");

} // namespace
