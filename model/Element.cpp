/*
 * Stores an element's values and reports their changes along two separate paths. Setters of plain
 * values open a Change first, whose constructor and destructor tell the watcher before and after
 * the assignment. The region handle bypasses the watcher and moves the process-wide revision count
 * instead.
 */
#include "model/Element.h"

#include "model/ElementsRevision.h"
#include "platform/core/RuntimeError.h"

Element::Change::Change(Element& element) : m_element(element) {
    if (m_element.m_watcher) m_element.m_watcher->ElementChanging(m_element);
}

// Runs as the setter's scope closes, after the assignment, so the watcher already reads the new
// value here.
Element::Change::~Change() {
    if (m_element.m_watcher) m_element.m_watcher->ElementChanged(m_element);
}

void Element::PutRegData(const ole::Variant& value) {
    // Must stand before the assignment, since the watcher may still want the old value; it is told
    // even when the new value equals the old one.
    const Change change(*this);
    m_vRegData = value.Deref();
}

void Element::PutRefRegData(const ole::Variant& value) {
    // Only an object can be stored by reference, as in any property set.
    if (!value.IsObject()) core::Raise(core::kErrObjectRequired);
    // Opened only after the check, so a refused value sends no notice.
    const Change change(*this);
    m_vRegData = value.Deref();
}

ole::Variant Element::GetRegData() const {
    return m_vRegData;
}

void Element::PutItemData(int32_t value) {
    const Change change(*this);
    m_lItemData = value;
}

void Element::PutItemType(PLG_TYPE value) {
    const Change change(*this);
    m_eItemType = value;
}

PLG_TYPE Element::GetItemType() const {
    return m_eItemType;
}

int32_t Element::GetItemData() const {
    return m_lItemData;
}

void Element::PutHandle(int32_t value) {
    // Only the number is replaced: the region behind the old handle is not freed here, and storing
    // the same handle again still counts as a change.
    m_lHandle = value;
    model::NoteElementsChange();
}

int32_t Element::GetHandle() const {
    return m_lHandle;
}

void Element::PutForeColor(OLE_COLOR value) {
    const Change change(*this);
    m_clrForeColor = value;
}

OLE_COLOR Element::GetForeColor() const {
    return m_clrForeColor;
}

OLE_COLOR Element::GetBorderColor() const {
    return m_clrBorderColor;
}

void Element::PutCaption(const std::u16string& value) {
    const Change change(*this);
    m_sCaption = value;
}

std::u16string Element::GetCaption() const {
    return m_sCaption;
}

void Element::PutBackColor(OLE_COLOR value) {
    const Change change(*this);
    m_clrBackColor = value;
}

void Element::PutBorderColor(OLE_COLOR value) {
    const Change change(*this);
    m_clrBorderColor = value;
}

OLE_COLOR Element::GetBackColor() const {
    return m_clrBackColor;
}

RECT Element::GetRectangle() const {
    return m_tRectangle;
}

void Element::PutRectangle(const RECT& value) {
    const Change change(*this);
    m_tRectangle = value;
}

// An element of another class is left alone without an error.
void WatchElement(_Element& element, ElementWatcher* watcher) {
    if (auto* own = dynamic_cast<Element*>(&element)) own->SetWatcher(watcher);
}
