// _clElements, the element collection's interface, in slot order; see
// platform/ole/decl/Lines.h. No include guard.

/// The elements of a map, by position from 1 or by key.

// Add takes every parameter by reference and stores RegData by reference when it holds
// an object; a key already in use is error 457 and nothing is appended.
/// Appends an element with these values and gives it.
/// Raises 457 when sKey is already in use.
TARN_METHOD(ole::Ref<_Element>, Add, 0x60030001,
            (TARN_PARAM(OLE_COLOR&, BackColor), TARN_PARAM(std::u16string&, Caption),
             TARN_PARAM(OLE_COLOR&, ForeColor), TARN_PARAM(OLE_COLOR&, BorderColor),
             TARN_PARAM(RECT&, Rectangle), TARN_PARAM(int32_t&, Handle), TARN_PARAM(int32_t&, ItemData),
             TARN_PARAM(PLG_TYPE&, ItemType), TARN_PARAM(ole::Variant&, RegData),
             TARN_OPT(std::u16string&, sKey)))
// A number is a position from 1, a text a key; nothing there gives a null reference.
/// The element at a position from 1 or with a key (the default member); Nothing when there is none.
TARN_GET(ole::Ref<_Element>, Item, DISPID_VALUE, (TARN_PARAM(const ole::Variant&, vntIndexKey)))
/// Number of elements.
TARN_GET(int32_t, Count, 0x68030000)
// Later elements move down one position; a missing position or key raises the collection's error.
/// Removes the element at a position or with a key.
/// Raises 9 for a position out of range, 5 for a key not in use.
TARN_METHOD(void, Remove, 0x60030002, (TARN_PARAM(const ole::Variant&, vntIndexKey)))
/// An enumerator over the elements, for For Each.
TARN_GET(ole::Ref<ole::Enumerator>, NewEnum, DISPID_NEWENUM)
