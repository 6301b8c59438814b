#pragma once
// The DISPIDs of the spin control and its events, for hosts that call it late-bound:
// TSpinIds::kValue, TSpinIds::kEvValueChanged ... It needs none of the control's C++
// types, so a host that links only the platform includes it.
#include "platform/ole/MemberIds.h"

struct TSpinIds {
#define TARN_DECL "spin/TSpinDecl.h"
#include "platform/ole/decl/Ids.h"
};
