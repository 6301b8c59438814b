// The C++ declarations of the members TARN_DECL declares, in slot order, each between
// TARN_BEFORE and TARN_AFTER; Virtuals.h, Overrides.h and Members.h define those two and
// include this inside the class (see Lines.h). No include guard.
#include "platform/ole/decl/Lines.h"

#define TARN_PARAM(T, Name) T Name
#define TARN_OPT(T, Name, ...) T Name
#define TARN_GET(R, Name, dispid, ...)                                                                       \
    [[nodiscard]] TARN_BEFORE R Get##Name(__VA_OPT__(TARN_UNWRAP __VA_ARGS__)) const TARN_AFTER;
#define TARN_LET(T, Name, dispid, ...) TARN_BEFORE void Put##Name(T value) TARN_AFTER;
#define TARN_SET(T, Name, dispid, ...) TARN_BEFORE void PutRef##Name(T value) TARN_AFTER;
#define TARN_METHOD(R, Name, dispid, params) TARN_BEFORE R Name params TARN_AFTER;
#define TARN_EVENT(Name, dispid, params)
#include TARN_DECL
#include "platform/ole/decl/End.h"
#undef TARN_BEFORE
#undef TARN_AFTER
