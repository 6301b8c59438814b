#pragma once
// The DISPIDs of an element and of the element collection, for hosts that call them
// late-bound: ElementIds::kCaption, clElementsIds::kItem ... They need none of the
// model's C++ types, so a host that links only the platform includes them.
#include "platform/ole/MemberIds.h"

struct ElementIds {
#define TARN_DECL "model/ElementDecl.h"
#include "platform/ole/decl/Ids.h"
};

struct clElementsIds {
#define TARN_DECL "model/ElementsDecl.h"
#include "platform/ole/decl/Ids.h"
};
