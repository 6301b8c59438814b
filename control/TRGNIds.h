#pragma once
// The DISPIDs of the region control and its events, for hosts that call it late-bound:
// TRGNIds::kFileName, TRGNIds::kEvSelectedChange ... It needs none of the control's C++
// types, so a host that links only the platform includes it.
#include "platform/ole/MemberIds.h"

struct TRGNIds {
#define TARN_DECL "control/TRGNDecl.h"
#include "platform/ole/decl/Ids.h"
};
