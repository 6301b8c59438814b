/*
 * Keeps a map's elements in one keyed collection and wraps each in a variant on the way in.
 * Lookups and walks turn the variants back into elements. Add, Remove and RemoveIf also move the
 * revision count, which tells holders of data derived from the regions that it is stale.
 */
#include "model/clElements.h"

#include "model/Element.h"
#include "model/ElementsRevision.h"
#include "platform/core/RuntimeError.h"

ole::Ref<_Element> clElements::Add(OLE_COLOR& BackColor, std::u16string& Caption, OLE_COLOR& ForeColor,
                                   OLE_COLOR& BorderColor, RECT& Rectangle, int32_t& Handle,
                                   int32_t& ItemData, PLG_TYPE& ItemType, ole::Variant& RegData,
                                   std::u16string& sKey) {
    // The new element has no watcher yet, so none of these setters sends a notice.
    auto element = ole::MakeRef<Element>();
    element->PutBackColor(BackColor);
    element->PutForeColor(ForeColor);
    element->PutBorderColor(BorderColor);
    element->PutCaption(Caption);
    element->PutRectangle(Rectangle);
    element->PutItemType(ItemType);
    element->PutItemData(ItemData);
    element->PutHandle(Handle);
    // An object has to go through the set, which keeps the reference; the let takes arrays and
    // plain values.
    if (RegData.IsObject())
        element->PutRefRegData(RegData);
    else
        element->PutRegData(RegData);
    // An empty key counts as no key, so many elements can be added without one and never clash.
    if (sKey.empty())
        m_cCol.Add(ole::Variant(element));
    else
        m_cCol.Add(ole::Variant(element), sKey);
    // PutHandle moved the count while the element was still outside the collection; this covers
    // its joining.
    model::NoteElementsChange();
    return element;
}

ole::Ref<_Element> clElements::GetItem(const ole::Variant& vntIndexKey) const {
    // Every error of the lookup means "no such element"; the caller meets a null reference.
    try {
        return ole::RefCast<_Element>(m_cCol.Item(vntIndexKey).ToObject());
    } catch (const core::RuntimeError&) {
        return {};
    }
}

int32_t clElements::GetCount() const {
    return m_cCol.Count();
}

void clElements::Remove(const ole::Variant& vntIndexKey) {
    m_cCol.Remove(vntIndexKey);
    // Reached only when the removal succeeded, as a missing position or key raises first.
    model::NoteElementsChange();
}

ole::Ref<ole::Enumerator> clElements::GetNewEnum() const {
    return ole::MakeRef<ole::Enumerator>(m_cCol.Items());
}

void clElements::ForEach(const std::function<bool(_Element&)>& visit) const {
    // NOTE: every item is an _Element, as Add and Insert are the only ways in; a dynamic_cast
    // per item was 20 million instructions of a 100 000-element save.
    m_cCol.ForEach([&](const ole::Variant& item) {
        auto* element = static_cast<_Element*>(item.ObjectIf());
        return element && visit(*element);
    });
}

void clElements::RemoveIf(const std::function<bool(_Element&)>& remove) {
    m_cCol.RemoveIf([&](const ole::Variant& item) {
        const ole::Ref<_Element> element = ole::RefCast<_Element>(item.ToObject());
        return element && remove(*element);
    });
    // Moves the count even if nothing was removed, which costs at most a needless rebuild.
    model::NoteElementsChange();
}

void clElements::Insert(const ole::Ref<_Element>& element, int32_t position, const std::optional<std::u16string>& key) {
    // Only a position beyond the last element drops the before argument: with 3 elements, 3
    // inserts ahead of the third and 4 appends.
    const ole::Variant before = position > m_cCol.Count() ? ole::Variant::Missing() : ole::Variant(position);
    m_cCol.Add(ole::Variant(element), key, before);
}
