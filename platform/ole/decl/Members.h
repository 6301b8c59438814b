// The members TARN_DECL declares, as plain member functions of a class that has no
// typed interface apart from itself; included inside that class (see Lines.h). No
// include guard.
#define TARN_BEFORE
#define TARN_AFTER
#include "platform/ole/decl/Signatures.h"
