/*
 * Turns each event it receives into one log line, the name first and then the arguments as
 * name=value.
 */
#include "demo/EventSink.h"

#include "platform/core/CodePage.h"

#include <string>

namespace demo {

HRESULT EventSink::Invoke(DISPID id, uint16_t, std::span<ole::Variant> args, ole::Variant*,
                          ole::ErrorInfo* error) noexcept {
    try {
        const ole::EventInfo* event = m_events->FindEvent(id);
        // An event the table lacks is still logged, by its number, as in event 7(...).
        std::u16string text = event ? event->name : u"event " + core::Utf8ToWide(std::to_string(id));
        text += u"(";
        for (size_t i = 0; i < args.size(); ++i) {
            if (i) text += u", ";
            if (event && i < event->params.size()) text += event->params[i].name + u"=";
            text += FormatValue(args[i]);
        }
        m_log->Line("event", text + u")");
        return S_OK;
    } catch (...) {
        // Invoke is noexcept, so an exception leaving it would end the program; it becomes an
        // error result instead.
        if (error) *error = ole::CurrentExceptionInfo();
        return DISP_E_EXCEPTION;
    }
}

} // namespace demo
