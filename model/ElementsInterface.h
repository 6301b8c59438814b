#pragma once
// _clElements, the element collection's interface: its members in the order of the
// interface slots, and the member table that gives late-bound callers the same members.
#include "model/ElementInterface.h"
#include "platform/ole/Enumerator.h"

#include <cstdint>
#include <string>

class _clElements : public ole::Dispatch {
public:
    // Every parameter is by reference; RegData is stored by reference when it holds an
    // object. A key already in use is error 457 and nothing is appended.
    virtual ole::Ref<_Element> Add(OLE_COLOR& BackColor, std::u16string& Caption, OLE_COLOR& ForeColor,
                                   OLE_COLOR& BorderColor, RECT& Rectangle, int32_t& Handle,
                                   int32_t& ItemData, PLG_TYPE& ItemType, ole::Variant& RegData,
                                   std::u16string& sKey) = 0;
    // A number is a position from 1, a text a key; nothing there gives a null reference.
    [[nodiscard]] virtual ole::Ref<_Element> Item(const ole::Variant& vntIndexKey) const = 0;
    [[nodiscard]] virtual int32_t Count() const = 0;
    // Later elements move down one position; a missing position or key raises the collection's error.
    virtual void Remove(const ole::Variant& vntIndexKey) = 0;
    [[nodiscard]] virtual ole::Ref<ole::Enumerator> NewEnum() const = 0;

    [[nodiscard]] static const ole::MemberTable& Table();
    [[nodiscard]] const ole::MemberTable& Members() const override { return Table(); }
};
