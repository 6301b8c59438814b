// TarnModelTest: the element collection behind a ProgID, so that the late-bound tests
// reach it the way a host does, through CreateObject and the C entry point.
#include "model/Element.h"
#include "model/clElements.h"
#include "platform/ole/ClassRegistry.h"

namespace {

ole::Ref<ole::Dispatch> NewElements() {
    return ole::MakeRef<clElements>();
}
ole::Ref<ole::Dispatch> NewElement() {
    return ole::MakeRef<Element>();
}

const ole::ClassInfo kClasses[] = {
    {u"TarnModelTest.Elements", ole::kClassCreatable, &NewElements},
    {u"TarnModelTest.Element", ole::kClassNotCreatable, &NewElement},
};

} // namespace

extern "C" const ole::ClassInfo* TarnGetClassFactory(const char16_t* progId) {
    return ole::FindClass(kClasses, progId);
}
