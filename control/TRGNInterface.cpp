/*
 * Expands the declaration list into the constructor arguments of one member table.
 */
#include "control/TRGNInterface.h"

#include "platform/ole/Binding.h"

const ole::MemberTable& _TRGN::Table() {
    using Self = _TRGN;
    using Sink = __TRGN;
    // Built on the first call; later calls return the same object.
    static const ole::MemberTable table(u"TarnRegion",
#define TARN_DECL "control/TRGNDecl.h"
#include "platform/ole/decl/Table.h"
    );
    return table;
}
