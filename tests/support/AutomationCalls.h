#pragma once
// The run-time error a call raises, and calls through the plain C entry point: its last
// error and the variants its callers build.
#include "platform/core/RuntimeError.h"
#include "platform/ole/TarnAutomation.h"

#include <cstdint>
#include <string>

namespace support {

// The number of the run-time error a call raises, 0 when it raises none.
template <class F> int32_t ErrorOf(F&& f) {
    try {
        f();
        return 0;
    } catch (const core::RuntimeError& e) {
        return e.number;
    }
}

struct CError {
    TarnResult code = 0;
    int32_t number = 0;
    std::string source, description;
};

inline CError LastCError() {
    CError e;
    char *source = nullptr, *description = nullptr;
    e.code = TarnGetLastError(&e.number, &source, &description);
    e.source = source ? source : "";
    e.description = description ? description : "";
    TarnFreeString(source);
    TarnFreeString(description);
    return e;
}

inline TarnVariant CLong(int32_t v) {
    TarnVariant out{};
    out.type = TARN_VT_I4;
    out.u.lVal = v;
    return out;
}

inline TarnVariant CText(const std::string& utf8) {
    TarnVariant out{};
    TarnVariantSetString(&out, utf8.c_str(), int32_t(utf8.size()));
    return out;
}

inline TarnVariant CRefTo(TarnVariant& target) {
    TarnVariant out{};
    out.type = TARN_VT_BYREF;
    out.u.ref = &target;
    return out;
}

} // namespace support
