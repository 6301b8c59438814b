// The library's door for the class registry: the classes of TarnHook by ProgID.
#include "hook/HookTypes.h"
#include "hook/tScls.h"
#include "hook/tSubcls.h"
#include "hook/tTimer.h"
#include "platform/ole/ClassRegistry.h"

#include <array>

namespace {

// Each instantiation is a plain function, so its address can stand in the table while callers
// receive every class as the same reference type.
template <class T> ole::Ref<ole::Dispatch> Create() {
    return ole::MakeRef<T>();
}

const std::array kClasses{
    ole::ClassInfo{hook::kProgIdScls, ole::kClassAppGlobal, &Create<hook::tScls>},
    ole::ClassInfo{hook::kProgIdTimer, ole::kClassCreatable, &Create<hook::tTimer>},
    ole::ClassInfo{hook::kProgIdSubcls, ole::kClassNotCreatable, &Create<hook::tSubcls>},
};

} // namespace

// C linkage keeps the exported name unmangled, so it can be looked up by that exact name.
extern "C" __attribute__((visibility("default"))) const ole::ClassInfo*
TarnGetClassFactory(const char16_t* progId) {
    return ole::FindClass(kClasses, progId);
}
