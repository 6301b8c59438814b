#pragma once
// _Element, the element record's interface: its members in the order of the interface
// slots, and the member table that gives late-bound callers the same members.
#include "model/PlgType.h"
#include "platform/core/Geometry.h"
#include "platform/ole/Dispatch.h"

#include <cstdint>
#include <string>

class _Element : public ole::Dispatch {
public:
    // Put stores a deep copy of an array; put by reference stores an object reference.
    virtual void PutRegData(const ole::Variant& value) = 0;
    virtual void PutRefRegData(const ole::Variant& value) = 0;
    // The stored object reference, or a copy of the stored value.
    [[nodiscard]] virtual ole::Variant GetRegData() const = 0;
    virtual void PutItemData(int32_t value) = 0;
    virtual void PutItemType(PLG_TYPE value) = 0;
    [[nodiscard]] virtual PLG_TYPE GetItemType() const = 0;
    [[nodiscard]] virtual int32_t GetItemData() const = 0;
    virtual void PutHandle(int32_t value) = 0;
    [[nodiscard]] virtual int32_t GetHandle() const = 0;
    virtual void PutForeColor(OLE_COLOR value) = 0;
    [[nodiscard]] virtual OLE_COLOR GetForeColor() const = 0;
    [[nodiscard]] virtual OLE_COLOR GetBorderColor() const = 0;
    virtual void PutCaption(const std::u16string& value) = 0;
    [[nodiscard]] virtual std::u16string GetCaption() const = 0;
    virtual void PutBackColor(OLE_COLOR value) = 0;
    virtual void PutBorderColor(OLE_COLOR value) = 0;
    [[nodiscard]] virtual OLE_COLOR GetBackColor() const = 0;
    [[nodiscard]] virtual RECT GetRectangle() const = 0;
    virtual void PutRectangle(const RECT& value) = 0;

    [[nodiscard]] static const ole::MemberTable& Table();
    [[nodiscard]] const ole::MemberTable& Members() const override { return Table(); }
};
