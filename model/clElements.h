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

private:
    ole::Collection m_cCol;
};
