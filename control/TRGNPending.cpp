// Members whose behaviour comes with the selection and editing subsystems. Until then they answer
// run-time error 438, as a member the object does not support yet.
#include "control/TRGN.h"
#include "platform/core/RuntimeError.h"

namespace {

[[noreturn]] void NotAvailableYet() {
    core::Raise(core::kErrNotSupported);
}

} // namespace

bool TRGN::AddDot(int32_t&, int32_t, int32_t) {
    NotAvailableYet();
}
