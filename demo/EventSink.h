#pragma once
// A late-bound event sink: it knows the events only by the DISPIDs that reach its
// Invoke and reads their names and parameter names from the source's member table, so
// it writes every event of the control with its arguments, one line each.
#include "demo/DemoLog.h"
#include "platform/ole/Dispatch.h"
#include "platform/ole/MemberTable.h"

namespace demo {

class EventSink : public ole::Dispatch {
public:
    EventSink(const ole::MemberTable& events, const DemoLog& log) : m_events(&events), m_log(&log) {}

    HRESULT Invoke(DISPID id, uint16_t flags, std::span<ole::Variant> args, ole::Variant* result,
                   ole::ErrorInfo* error) noexcept override;

private:
    const ole::MemberTable* m_events;
    const DemoLog* m_log;
};

} // namespace demo
