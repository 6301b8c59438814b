#pragma once
// The DISPIDs of the panel control and its events, for hosts that call it late-bound:
// TRPanoIds::kShowtoHwnd, TRPanoIds::kEvBeforeHide ... It needs none of the control's C++
// types, so a host that links only the platform includes it.
#include "platform/ole/MemberIds.h"

struct TRPanoIds {
#define TARN_DECL "panel/TRPanoDecl.h"
#include "platform/ole/decl/Ids.h"
};
