/*
 * Builds the late-bound member table of _clElements from its declaration list, once, on first use.
 */
#include "model/ElementsInterface.h"

#include "platform/ole/Binding.h"

const ole::MemberTable& _clElements::Table() {
    using Self = _clElements;
    static const ole::MemberTable table(u"TarnRegion",
#define TARN_DECL "model/ElementsDecl.h"
#include "platform/ole/decl/Table.h"
    );
    return table;
}
