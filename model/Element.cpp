#include "model/Element.h"

#include "model/ElementsRevision.h"
#include "platform/core/RuntimeError.h"

void Element::PutRegData(const ole::Variant& value) {
    m_vRegData = value.Deref();
}

void Element::PutRefRegData(const ole::Variant& value) {
    // Only an object can be stored by reference, as in any property set.
    if (!value.IsObject()) core::Raise(core::kErrObjectRequired);
    m_vRegData = value.Deref();
}

ole::Variant Element::GetRegData() const {
    return m_vRegData;
}

void Element::PutItemData(int32_t value) {
    m_lItemData = value;
}

void Element::PutItemType(PLG_TYPE value) {
    m_eItemType = value;
}

PLG_TYPE Element::GetItemType() const {
    return m_eItemType;
}

int32_t Element::GetItemData() const {
    return m_lItemData;
}

void Element::PutHandle(int32_t value) {
    m_lHandle = value;
    model::NoteElementsChange();
}

int32_t Element::GetHandle() const {
    return m_lHandle;
}

void Element::PutForeColor(OLE_COLOR value) {
    m_clrForeColor = value;
}

OLE_COLOR Element::GetForeColor() const {
    return m_clrForeColor;
}

OLE_COLOR Element::GetBorderColor() const {
    return m_clrBorderColor;
}

void Element::PutCaption(const std::u16string& value) {
    m_sCaption = value;
}

std::u16string Element::GetCaption() const {
    return m_sCaption;
}

void Element::PutBackColor(OLE_COLOR value) {
    m_clrBackColor = value;
}

void Element::PutBorderColor(OLE_COLOR value) {
    m_clrBorderColor = value;
}

OLE_COLOR Element::GetBackColor() const {
    return m_clrBackColor;
}

RECT Element::GetRectangle() const {
    return m_tRectangle;
}

void Element::PutRectangle(const RECT& value) {
    m_tRectangle = value;
}
