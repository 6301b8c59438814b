#pragma once
// The public types of the TarnHook library, for code that talks to it by ProgID:
// its enums and the dispatch identifiers of its interfaces. A client of the hook
// implements _tSubcls (hook/tSubclsInterface.h). Nothing here needs linking against
// the library.
#include "platform/ole/MemberIds.h"

#include <cstdint>

namespace hook {

// How the window's previous procedure is combined with the clients of a message.
enum EMsgResponse : int32_t {
    emrConsume = 0,
    emrPostProcess = 1,
    emrPreprocess = 2,
};

enum EErrorTimer : int32_t {
    eeBaseTimer = 13650,
    eeTooManyTimers = 13651,
    eeCantCreateTimer = 13652,
};

inline constexpr const char16_t* kProgIdScls = u"TarnHook.tScls";
inline constexpr const char16_t* kProgIdTimer = u"TarnHook.tTimer";
// Known to the registry, but not creatable from outside the library.
inline constexpr const char16_t* kProgIdSubcls = u"TarnHook.tSubcls";

// The dispatch identifiers of the library's interfaces: tSclsIds::kStartListen,
// tTimerIds::kInterval, tTimerIds::kEvThatTime ...
struct tSclsIds {
#define TARN_DECL "hook/tSclsDecl.h"
#include "platform/ole/decl/Ids.h"
};

struct tSubclsIds {
#define TARN_DECL "hook/tSubclsDecl.h"
#include "platform/ole/decl/Ids.h"
};

struct tTimerIds {
#define TARN_DECL "hook/tTimerDecl.h"
#include "platform/ole/decl/Ids.h"
};

} // namespace hook
