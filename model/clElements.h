#pragma once
// The ordered, optionally keyed collection of a control's elements. Elements are
// shared: the collection, the control and any host variable see the same object.
#include "model/ElementsInterface.h"
#include "platform/ole/Collection.h"

class clElements final : public _clElements {
public:
#define TARN_DECL "model/ElementsDecl.h"
#include "platform/ole/decl/Overrides.h"
    // Removes in one pass every element for which remove(element) is true.
    void RemoveIf(const std::function<bool(_Element&)>& remove);
    // Visits the elements in index order while visit returns true.
    void ForEach(const std::function<bool(_Element&)>& visit) const;
    // Puts an element back at a position from 1 (Count + 1 appends) under its former key.
    void Insert(const ole::Ref<_Element>& element, int32_t position, const std::optional<std::u16string>& key);
    // The key of the element at a position, as Insert takes it.
    [[nodiscard]] std::optional<std::u16string> KeyAt(int32_t position) const { return m_cCol.KeyAt(position); }

private:
    ole::Collection m_cCol;
};
