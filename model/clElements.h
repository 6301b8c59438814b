#pragma once
// The ordered, optionally keyed collection of a control's elements. Elements are
// shared: the collection, the control and any host variable see the same object.
#include "model/ElementsInterface.h"
#include "platform/ole/Collection.h"

class clElements final : public _clElements {
public:
    ole::Ref<_Element> Add(OLE_COLOR& BackColor, std::u16string& Caption, OLE_COLOR& ForeColor,
                           OLE_COLOR& BorderColor, RECT& Rectangle, int32_t& Handle, int32_t& ItemData,
                           PLG_TYPE& ItemType, ole::Variant& RegData, std::u16string& sKey) override;
    [[nodiscard]] ole::Ref<_Element> Item(const ole::Variant& vntIndexKey) const override;
    [[nodiscard]] int32_t Count() const override { return m_cCol.Count(); }
    void Remove(const ole::Variant& vntIndexKey) override { m_cCol.Remove(vntIndexKey); }
    [[nodiscard]] ole::Ref<ole::Enumerator> NewEnum() const override;
    // Removes in one pass every element for which remove(element) is true.
    void RemoveIf(const std::function<bool(_Element&)>& remove);

private:
    ole::Collection m_cCol;
};
