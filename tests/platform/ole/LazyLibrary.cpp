// The test library TarnOleLazy: only the test of loading on first use touches it.
#include "platform/ole/ClassRegistry.h"

namespace {

ole::Ref<ole::Dispatch> NewThing() {
    return ole::MakeRef<ole::Dispatch>();
}

const ole::ClassInfo kClasses[] = {{u"TarnOleLazy.Thing", ole::kClassCreatable, &NewThing}};

} // namespace

extern "C" const ole::ClassInfo* TarnGetClassFactory(const char16_t* progId) {
    return ole::FindClass(kClasses, progId);
}
