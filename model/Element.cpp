#include "model/Element.h"

#include "platform/core/RuntimeError.h"

void Element::PutRegData(const ole::Variant& value) {
    m_vRegData = value.Deref();
}

void Element::PutRefRegData(const ole::Variant& value) {
    // Only an object can be stored by reference, as in any property set.
    if (!value.IsObject()) core::Raise(core::kErrObjectRequired);
    m_vRegData = value.Deref();
}
