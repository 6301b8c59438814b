// The pure virtual members of the typed sink of the events TARN_DECL declares, one per
// event; included inside the sink class (see Lines.h).
#include "platform/ole/decl/Lines.h"

#define TARN_PARAM(T, Name) T Name
#define TARN_OPT(T, Name, ...) T Name
#define TARN_GET(R, Name, dispid, ...)
#define TARN_LET(T, Name, dispid, ...)
#define TARN_SET(T, Name, dispid, ...)
#define TARN_METHOD(R, Name, dispid, params)
#define TARN_EVENT(Name, dispid, params) virtual void Name params = 0;
#include TARN_DECL
#include "platform/ole/decl/End.h"
