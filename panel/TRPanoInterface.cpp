/*
 * Expands the shared member declaration into one static table, built on the first call and reused
 * afterwards.
 */
#include "panel/TRPanoInterface.h"

#include "platform/ole/Binding.h"

const ole::MemberTable& _TRPano::Table() {
    using Self = _TRPano;
    using Sink = __TRPano;
    static const ole::MemberTable table(u"TarnRegion",
#define TARN_DECL "panel/TRPanoDecl.h"
#include "platform/ole/decl/Table.h"
    );
    return table;
}
