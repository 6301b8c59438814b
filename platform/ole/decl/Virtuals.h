// The pure virtual members of the typed interface TARN_DECL declares, in slot order;
// included inside the interface class (see Lines.h).
#include "platform/ole/decl/Lines.h"

#define TARN_PARAM(T, Name) T Name
#define TARN_OPT(T, Name, ...) T Name
#define TARN_GET(R, Name, dispid, ...)                                                                       \
    [[nodiscard]] virtual R Get##Name(__VA_OPT__(TARN_UNWRAP __VA_ARGS__)) const = 0;
#define TARN_LET(T, Name, dispid, ...) virtual void Put##Name(T value) = 0;
#define TARN_SET(T, Name, dispid, ...) virtual void PutRef##Name(T value) = 0;
#define TARN_METHOD(R, Name, dispid, params) virtual R Name params = 0;
#define TARN_EVENT(Name, dispid, params)
#include TARN_DECL
#include "platform/ole/decl/End.h"
