// The body of the ids struct of the interface TARN_DECL declares (see Lines.h): kSlots,
// every slot's name, DISPID and kind in slot order; kEvents, every event's name and
// DISPID; and one ole::MemberId constant per member, kName, and per event, kEvName. It
// needs none of the interface's C++ types, so hosts that link only the platform include
// it; include platform/ole/MemberIds.h before the struct.
//
// A property's constant comes from its get line, as no interface has a write-only
// property; its let and set lines are checked against it, and ole::Coherent proves that
// each name is one member with one DISPID of its own.
#include "platform/ole/decl/Lines.h"

#define TARN_GET(R, Name, dispid, ...) +1
#define TARN_LET(T, Name, dispid, ...) +1
#define TARN_SET(T, Name, dispid, ...) +1
#define TARN_METHOD(R, Name, dispid, params) +1
#define TARN_EVENT(Name, dispid, params)
static constexpr std::array<ole::SlotId, 0
#include TARN_DECL
                            >
    kSlots{{
#include "platform/ole/decl/Clear.h"
#define TARN_GET(R, Name, dispid, ...) {TARN_NAME(Name), dispid, ole::MemberKind::Get},
#define TARN_LET(T, Name, dispid, ...) {TARN_NAME(Name), dispid, ole::MemberKind::Let},
#define TARN_SET(T, Name, dispid, ...) {TARN_NAME(Name), dispid, ole::MemberKind::Set},
#define TARN_METHOD(R, Name, dispid, params) {TARN_NAME(Name), dispid, ole::MemberKind::Method},
#define TARN_EVENT(Name, dispid, params)
#include TARN_DECL
    }};

#include "platform/ole/decl/Clear.h"
#define TARN_GET(R, Name, dispid, ...)
#define TARN_LET(T, Name, dispid, ...)
#define TARN_SET(T, Name, dispid, ...)
#define TARN_METHOD(R, Name, dispid, params)
#define TARN_EVENT(Name, dispid, params) +1
static constexpr std::array<ole::MemberId, 0
#include TARN_DECL
                            >
    kEvents{{
#undef TARN_EVENT
#define TARN_EVENT(Name, dispid, params) {TARN_NAME(Name), dispid},
#include TARN_DECL
    }};

#include "platform/ole/decl/Clear.h"
#define TARN_GET(R, Name, dispid, ...) static constexpr ole::MemberId k##Name{TARN_NAME(Name), dispid};
#define TARN_LET(T, Name, dispid, ...)
#define TARN_SET(T, Name, dispid, ...)
#define TARN_METHOD(R, Name, dispid, params) static constexpr ole::MemberId k##Name{TARN_NAME(Name), dispid};
#define TARN_EVENT(Name, dispid, params) static constexpr ole::MemberId kEv##Name{TARN_NAME(Name), dispid};
#include TARN_DECL

#include "platform/ole/decl/Clear.h"
#define TARN_GET(R, Name, dispid, ...)
#define TARN_LET(T, Name, dispid, ...)                                                                       \
    static_assert(k##Name.id == dispid, "the let of " #Name " has the DISPID of its get");
#define TARN_SET(T, Name, dispid, ...)                                                                       \
    static_assert(k##Name.id == dispid, "the set of " #Name " has the DISPID of its get");
#define TARN_METHOD(R, Name, dispid, params)
#define TARN_EVENT(Name, dispid, params)
#include TARN_DECL
static_assert(ole::Coherent(kSlots), "one name, one member with a DISPID of its own");
static_assert(ole::Coherent(kEvents), "every event has a name and a DISPID of its own");

#include "platform/ole/decl/End.h"
