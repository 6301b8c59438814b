/*
 * Turns each event call into one line of text, built in full before it is printed, so a failed
 * argument conversion leaves no partial line.
 */
#include "EventPrinter.h"

#include "platform/core/CodePage.h"

#include <cstdio>
#include <string>

namespace edittest {

namespace {

// The event interface as a host declares it, by DISPID.
constexpr const char* kEventNames[] = {"OnContour", "InsideMenuClick", "SelectedChange", "ActiveChange",
                                       "Leave",     "ChangeSmth",      "StartDrag",      "EndDrag",
                                       "MouseDown", "MouseMove",       "MouseUp"};

std::string EventName(DISPID id) {
    // DISPIDs count from 1: 1 gives "OnContour", 11 gives "MouseUp"; 0, negatives and 12 upwards
    // take the numbered form.
    if (id >= 1 && id <= DISPID(std::size(kEventNames))) return kEventNames[id - 1];
    return "Event" + std::to_string(id);
}

} // namespace

HRESULT EventPrinter::Invoke(DISPID id, uint16_t, std::span<ole::Variant> args, ole::Variant*,
                             ole::ErrorInfo* error) noexcept {
    try {
        std::string line = EventName(id) + "(";
        for (size_t i = 0; i < args.size(); ++i)
            line += (i ? ", " : "") + core::WideToUtf8(args[i].Deref().ToString());
        std::printf("%s)\n", line.c_str());
        return S_OK;
    } catch (...) {
        // An exception escaping this noexcept method would terminate the program, so it becomes a
        // failure code, with details only if the caller passed somewhere to put them.
        if (error) *error = ole::CurrentExceptionInfo();
        return DISP_E_EXCEPTION;
    }
}

} // namespace edittest
