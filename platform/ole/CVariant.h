#pragma once
// Between the C entry point's TarnVariant and Variant.
#include "platform/ole/TarnAutomation.h"
#include "platform/ole/Variant.h"

namespace ole {

// A copy of what v holds (a TARN_VT_BYREF one: of what it refers to); error 13 for a
// type the runtime does not know.
[[nodiscard]] Variant FromC(const TarnVariant& v);
// Clears out, then stores a copy of v's value in it.
void ToC(const Variant& v, TarnVariant* out);

[[nodiscard]] inline TarnObject* ToC(Dispatch* object) noexcept {
    return reinterpret_cast<TarnObject*>(object);
}
[[nodiscard]] inline Dispatch* FromC(TarnObject* object) noexcept {
    return reinterpret_cast<Dispatch*>(object);
}

} // namespace ole
