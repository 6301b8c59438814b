// The interface TARN_DECL declares as the reference sees it: two braced lists of
// ref::Slot and ref::Event, with every type and default as the declaration writes it.
// See platform/ole/decl/Lines.h. No include guard.
#include "platform/ole/decl/Lines.h"

#define TARN_PARAM(T, Name) ref::Param{#T, #Name, false, ""}
#define TARN_OPT(T, Name, ...) ref::Param{#T, #Name, true, #__VA_ARGS__}
#define TARN_GET(R, Name, dispid, ...)                                                                       \
    ref::Slot{ref::SlotKind::Get, #R, #Name, DISPID(dispid), {__VA_OPT__(TARN_UNWRAP __VA_ARGS__)}},
#define TARN_LET(T, Name, dispid, ...)                                                                       \
    ref::Slot{ref::SlotKind::Let, #T, #Name, DISPID(dispid), {ref::Param{#T, #__VA_ARGS__, false, ""}}},
#define TARN_SET(T, Name, dispid, ...)                                                                       \
    ref::Slot{ref::SlotKind::Set, #T, #Name, DISPID(dispid), {ref::Param{#T, #__VA_ARGS__, false, ""}}},
#define TARN_METHOD(R, Name, dispid, params)                                                                 \
    ref::Slot{ref::SlotKind::Method, #R, #Name, DISPID(dispid), {TARN_UNWRAP params}},
#define TARN_EVENT(Name, dispid, params)
{
#include TARN_DECL
},
#include "platform/ole/decl/Clear.h"
#define TARN_GET(R, Name, dispid, ...)
#define TARN_LET(T, Name, dispid, ...)
#define TARN_SET(T, Name, dispid, ...)
#define TARN_METHOD(R, Name, dispid, params)
#define TARN_EVENT(Name, dispid, params) ref::Event{#Name, DISPID(dispid), {TARN_UNWRAP params}},
{
#include TARN_DECL
}
#include "platform/ole/decl/End.h"
