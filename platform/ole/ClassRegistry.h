#pragma once
// ProgID -> library file -> factory. CreateObject looks first at the classes registered
// in-process, then at the registration files in the folder of tarnplat itself and in
// the program's folder (and in folders added with AddSearchFolder); it loads a library
// on first use and asks it for the class through its one exported C function:
//   extern "C" const ole::ClassInfo* TarnGetClassFactory(const char16_t* progId);
// Anything that goes wrong is error 429 with a description naming the ProgID. ProgIDs
// are compared without regard to case; when two files name the same class, the first
// folder read wins (the program's, then tarnplat's, then the added ones in order).
#include "platform/ole/Dispatch.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace ole {

enum ClassFlags : uint32_t {
    kClassCreatable = 0,
    kClassNotCreatable = 1, // public, but only obtained from other objects
    kClassAppGlobal = 2,    // one instance per thread, returned by every CreateObject
};

struct ClassInfo {
    const char16_t* progId;
    uint32_t flags;
    Ref<Dispatch> (*create)();
};

using GetClassFactoryFn = const ClassInfo* (*)(const char16_t* progId);
inline constexpr const char* kClassFactorySymbol = "TarnGetClassFactory";

// The entry of classes whose ProgID equals progId without regard to case, or null;
// what a library's TarnGetClassFactory usually returns.
[[nodiscard]] const ClassInfo* FindClass(std::span<const ClassInfo> classes, const char16_t* progId) noexcept;

// Classes of this process; info.progId must live as long as the registration.
void RegisterClass(const ClassInfo& info);
void UnregisterClass(std::u16string_view progId);
// Another folder to read registration files from (they are read when it is added).
void AddSearchFolder(const std::string& folder);

[[nodiscard]] Ref<Dispatch> CreateObject(std::u16string_view progId);
// The calling thread's instance of an application-global class.
[[nodiscard]] Ref<Dispatch> GetAppObject(std::u16string_view progId);
// Drops the calling thread's application-global instances (also done when it ends).
void ReleaseAppObjects();

} // namespace ole
