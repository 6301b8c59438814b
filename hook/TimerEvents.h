#pragma once
// The events of a tTimer (__tTimer) as a typed C++ sink, expanded from tTimerDecl.h.
// Late-bound sinks receive ThatTime as tTimerIds::kEvThatTime instead.
#include "platform/ole/Object.h"

namespace hook {

class tTimerEvents : public ole::Object {
public:
#define TARN_DECL "hook/tTimerDecl.h"
#include "platform/ole/decl/Sink.h"
};

} // namespace hook
