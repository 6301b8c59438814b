// The member table of the interface TARN_DECL declares, as the two braced lists the
// ole::MemberTable constructor takes after its source: the members, then the events.
// Expands where Self names the interface class and Sink its event sink (see Lines.h);
// Binding.h takes the types and by-reference flags from the members' signatures.
#include "platform/ole/decl/Lines.h"

#define TARN_PARAM(T, Name) ole::Param(TARN_NAME(Name))
#define TARN_OPT(T, Name, ...) ole::Opt(TARN_NAME(Name) __VA_OPT__(, __VA_ARGS__))
#define TARN_GET(R, Name, dispid, ...)                                                                       \
    ole::PropertyGet<&Self::Get##Name>(TARN_NAME(Name), dispid __VA_OPT__(TARN_SPLICE __VA_ARGS__)),
#define TARN_LET(T, Name, dispid, ...)                                                                       \
    ole::PropertyLet<&Self::Put##Name>(TARN_NAME(Name),                                                      \
                                       dispid __VA_OPT__(, ole::Param(TARN_NAME(__VA_ARGS__)))),
#define TARN_SET(T, Name, dispid, ...)                                                                       \
    ole::PropertySet<&Self::PutRef##Name>(TARN_NAME(Name),                                                   \
                                          dispid __VA_OPT__(, ole::Param(TARN_NAME(__VA_ARGS__)))),
#define TARN_METHOD(R, Name, dispid, params)                                                                 \
    ole::Method<&Self::Name>(TARN_NAME(Name), dispid TARN_SPLICE params),
#define TARN_EVENT(Name, dispid, params)
{
#include TARN_DECL
},
#include "platform/ole/decl/Clear.h"
#define TARN_GET(R, Name, dispid, ...)
#define TARN_LET(T, Name, dispid, ...)
#define TARN_SET(T, Name, dispid, ...)
#define TARN_METHOD(R, Name, dispid, params)
#define TARN_EVENT(Name, dispid, params) ole::Event<&Sink::Name>(TARN_NAME(Name), dispid TARN_SPLICE params),
{
#include TARN_DECL
}
#include "platform/ole/decl/End.h"
