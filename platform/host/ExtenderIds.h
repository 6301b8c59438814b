#pragma once
// The DISPIDs of the extender's own members, for hosts that call a sited control
// late-bound: ExtenderIds::kLeft, ExtenderIds::kMove ...
#include "platform/ole/MemberIds.h"

namespace host {

struct ExtenderIds {
#define TARN_DECL "platform/host/ExtenderDecl.h"
#include "platform/ole/decl/Ids.h"
};

} // namespace host
