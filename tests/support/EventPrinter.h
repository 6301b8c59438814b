#pragma once
// A test host's late-bound event sink: it knows a control's events only by the names and
// DISPIDs of its ids struct (TRGNIds::kEvents, TRPanoIds::kEvents ...) and prints each
// one it receives on a line of its own, as "Name(arg, arg, ...)"; an event it does not
// know prints as "Event<DISPID>(...)".
#include "platform/ole/Dispatch.h"
#include "platform/ole/MemberIds.h"

#include <span>

namespace support {

class EventPrinter final : public ole::Dispatch {
public:
    explicit EventPrinter(std::span<const ole::MemberId> events) : m_events(events) {}

    HRESULT Invoke(DISPID id, uint16_t flags, std::span<ole::Variant> args, ole::Variant* result,
                   ole::ErrorInfo* error) noexcept override;

private:
    std::span<const ole::MemberId> m_events;
};

} // namespace support
