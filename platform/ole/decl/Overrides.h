// The declarations of the members of the interface TARN_DECL declares, for the class
// that implements it; included inside that class (see Lines.h).
#include "platform/ole/decl/Lines.h"

#define TARN_PARAM(T, Name) T Name
#define TARN_OPT(T, Name, ...) T Name
#define TARN_GET(R, Name, dispid, ...)                                                                       \
    [[nodiscard]] R Get##Name(__VA_OPT__(TARN_UNWRAP __VA_ARGS__)) const override;
#define TARN_LET(T, Name, dispid, ...) void Put##Name(T value) override;
#define TARN_SET(T, Name, dispid, ...) void PutRef##Name(T value) override;
#define TARN_METHOD(R, Name, dispid, params) R Name params override;
#define TARN_EVENT(Name, dispid, params)
#include TARN_DECL
#include "platform/ole/decl/End.h"
