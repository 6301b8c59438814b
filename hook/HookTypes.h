#pragma once
// The public types of the TarnHook library, for code that talks to it by ProgID:
// its enums and the dispatch identifiers of its interfaces. A client of the hook
// implements the members of _tSubcls under these identifiers. Nothing here needs
// linking against the library.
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

// _tScls
inline constexpr int32_t kDispCurrentMessage = 0x68030000;
inline constexpr int32_t kDispStartListen = 0x60030001;
inline constexpr int32_t kDispStopListen = 0x60030002;
inline constexpr int32_t kDispCallOldWindowProc = 0x60030003;

// _tSubcls
inline constexpr int32_t kDispMsgResponse = 0x68030000;
inline constexpr int32_t kDispWindowProc = 0x60030001;

// _tTimer and its events __tTimer
inline constexpr int32_t kDispItem = 0x68030000;
inline constexpr int32_t kDispInterval = 0x68030001;
inline constexpr int32_t kDispPulseTimer = 0x60030002;
inline constexpr int32_t kDispTag = 0x68030003;
inline constexpr int32_t kDispThatTime = 1;

} // namespace hook
