// The library's door for the class registry: the classes of TarnRegion by ProgID.
#include "control/TRGN.h"
#include "model/Element.h"
#include "model/clElements.h"
#include "panel/TRPano.h"
#include "platform/ole/ClassRegistry.h"
#include "spin/TSpin.h"

#include <array>

namespace {

// Ties each ProgID to a function that makes the object and returns it as a plain Dispatch, so a
// caller can create these classes without knowing their C++ types.
template <class T> ole::Ref<ole::Dispatch> Create() {
    return ole::MakeRef<T>();
}

const std::array kClasses{
    ole::ClassInfo{u"TarnRegion.TRGN", ole::kClassCreatable, &Create<TRGN>},
    ole::ClassInfo{u"TarnRegion.Element", ole::kClassNotCreatable, &Create<Element>},
    ole::ClassInfo{u"TarnRegion.clElements", ole::kClassNotCreatable, &Create<clElements>},
    ole::ClassInfo{u"TarnRegion.TRPano", ole::kClassCreatable, &Create<TRPano>},
    ole::ClassInfo{u"TarnRegion.TSpin", ole::kClassCreatable, &Create<TSpin>},
};

} // namespace

// C linkage and default visibility keep the name findable in the built library for a caller that
// looks it up by text.
extern "C" __attribute__((visibility("default"))) const ole::ClassInfo*
TarnGetClassFactory(const char16_t* progId) {
    return ole::FindClass(kClasses, progId);
}
