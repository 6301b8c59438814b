/*
 * Builds the late-bound member table of _Element from its declaration list, once, on first use.
 */
#include "model/ElementInterface.h"

#include "platform/ole/Binding.h"

const ole::MemberTable& _Element::Table() {
    using Self = _Element;
    static const ole::MemberTable table(u"TarnRegion",
#define TARN_DECL "model/ElementDecl.h"
#include "platform/ole/decl/Table.h"
    );
    return table;
}
