#pragma once
// The events of a tTimer (__tTimer) as a typed C++ sink. Late-bound sinks receive
// ThatTime as DISPID 1 instead.
#include "platform/ole/Object.h"

namespace hook {

class tTimerEvents : public ole::Object {
public:
    virtual void ThatTime() = 0;
};

} // namespace hook
