#include "tests/support/EventPrinter.h"

#include "platform/core/CodePage.h"

#include <cstdio>
#include <string>

namespace support {

HRESULT EventPrinter::Invoke(DISPID id, uint16_t, std::span<ole::Variant> args, ole::Variant*,
                             ole::ErrorInfo* error) noexcept {
    try {
        std::string line = "Event" + std::to_string(id);
        for (const ole::MemberId& event : m_events)
            if (event.id == id) line = core::WideToUtf8(std::u16string(event.name));
        line += "(";
        for (size_t i = 0; i < args.size(); ++i)
            line += (i ? ", " : "") + core::WideToUtf8(args[i].Deref().ToString());
        std::printf("%s)\n", line.c_str());
        return S_OK;
    } catch (...) {
        if (error) *error = ole::CurrentExceptionInfo();
        return DISP_E_EXCEPTION;
    }
}

} // namespace support
