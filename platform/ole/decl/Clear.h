// Undefines the slot and event macros of an interface declaration (see Lines.h), so the
// next pass over it can define them anew; the parameter macros stay. No include guard.
#undef TARN_GET
#undef TARN_LET
#undef TARN_SET
#undef TARN_METHOD
#undef TARN_EVENT
