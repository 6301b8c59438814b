/*
 * Expands TSpinDecl.h into the member table for _TSpin and its events.
 */
#include "spin/TSpinInterface.h"

#include "platform/ole/Binding.h"

const ole::MemberTable& _TSpin::Table() {
    using Self = _TSpin;
    using Sink = __TSpin;
    // Built on the first call and shared by later ones.
    static const ole::MemberTable table(u"TarnRegion",
#define TARN_DECL "spin/TSpinDecl.h"
#include "platform/ole/decl/Table.h"
    );
    return table;
}
