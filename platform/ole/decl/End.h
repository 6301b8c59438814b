// Ends an expansion of an interface declaration (see Lines.h). No include guard.
#include "platform/ole/decl/Clear.h"
#undef TARN_PARAM
#undef TARN_OPT
#undef TARN_DECL
