// The members of the interface TARN_DECL declares, as the overrides of the class that
// implements it; included inside that class (see Lines.h). No include guard.
#define TARN_BEFORE
#define TARN_AFTER override
#include "platform/ole/decl/Signatures.h"
