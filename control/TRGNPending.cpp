// Members whose behaviour comes with the selection and editing subsystems. Until then they answer
// run-time error 438, as a member the object does not support yet.
#include "control/TRGN.h"
#include "platform/core/RuntimeError.h"

namespace {

[[noreturn]] void NotAvailableYet() {
    core::Raise(core::kErrNotSupported);
}

} // namespace

int32_t TRGN::GetActiveWidth() {
    NotAvailableYet();
}
int32_t TRGN::GetActiveHeight() {
    NotAvailableYet();
}
ole::Variant TRGN::ElementMove(int32_t&, int16_t&, int16_t&) {
    NotAvailableYet();
}
ole::Variant TRGN::ElementResize(int32_t&, int16_t&, eDirection&, bool&, bool&) {
    NotAvailableYet();
}
