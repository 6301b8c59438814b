#pragma once
// A test host's late-bound event sink: it knows the control's events only by their
// DISPIDs and prints each one it receives on a line of its own, as
// "Name(arg, arg, ...)"; an event it does not know prints as "Event<DISPID>(...)".
#include "platform/ole/Dispatch.h"

namespace edittest {

class EventPrinter final : public ole::Dispatch {
public:
    HRESULT Invoke(DISPID id, uint16_t flags, std::span<ole::Variant> args, ole::Variant* result,
                   ole::ErrorInfo* error) noexcept override;
};

} // namespace edittest
