/*
 * Turns each event call into one line on standard output: Invoke looks the DISPID up in the event
 * list, renders the arguments through Text in the order they arrive, and prints the line once it
 * is complete. It writes no result value.
 */
#include "tests/support/EventPrinter.h"

#include "platform/core/CodePage.h"
#include "platform/ole/Array.h"

#include <cstdio>
#include <string>

namespace support {

namespace {

// An argument as text; an array of points (a changed shape) as "[x,y x,y ...]", any
// other array as "(array)".
std::string Text(const ole::Variant& value) {
    if (!value.IsArray()) return core::WideToUtf8(value.ToString());
    if (!value.ToArray().HoldsPoints()) return "(array)";
    std::string points;
    // The separator goes in front of every point but the first: (1,2) and (3,4) give "[1,2 3,4]",
    // and an array without points gives "[]".
    for (const POINTAPI& p : value.ToArray().Points())
        points += (points.empty() ? "" : " ") + std::to_string(p.X) + "," + std::to_string(p.Y);
    return "[" + points + "]";
}

} // namespace

HRESULT EventPrinter::Invoke(DISPID id, uint16_t, std::span<ole::Variant> args, ole::Variant*,
                             ole::ErrorInfo* error) noexcept {
    try {
        std::string line = "Event" + std::to_string(id);
        for (const ole::MemberId& event : m_events)
            if (event.id == id) line = core::WideToUtf8(std::u16string(event.name));
        line += "(";
        for (size_t i = 0; i < args.size(); ++i)
            line += (i ? ", " : "") + Text(args[i].Deref());
        std::printf("%s)\n", line.c_str());
        return S_OK;
    } catch (...) {
        // Invoke is noexcept, so a failure while rendering must end here as an HRESULT; the caller
        // may pass no error record.
        if (error) *error = ole::CurrentExceptionInfo();
        return DISP_E_EXCEPTION;
    }
}

} // namespace support
