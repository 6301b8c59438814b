// The test library TarnOleTest: what the registry finds through TarnOleTest.tarnreg.
#include "platform/ole/ClassRegistry.h"
#include "tests/platform/ole/Gadget.h"

namespace {

ole::Ref<ole::Dispatch> NewGadget() {
    return ole::MakeRef<oletest::Gadget>();
}

const ole::ClassInfo kClasses[] = {
    {u"TarnOleTest.Gadget", ole::kClassCreatable, &NewGadget},
    {u"TarnOleTest.Hidden", ole::kClassNotCreatable, &NewGadget},
    {u"TarnOleTest.Global", ole::kClassAppGlobal, &NewGadget},
    // TarnOleTest.Ghost is registered but not provided.
};

} // namespace

extern "C" const ole::ClassInfo* TarnGetClassFactory(const char16_t* progId) {
    return ole::FindClass(kClasses, progId);
}
