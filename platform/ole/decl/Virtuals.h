// The pure virtual members of the typed interface TARN_DECL declares, in slot order;
// included inside the interface class (see Lines.h). No include guard.
#define TARN_BEFORE virtual
#define TARN_AFTER = 0
#include "platform/ole/decl/Signatures.h"
