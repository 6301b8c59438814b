// _Element, the element record's interface, in slot order; see
// platform/ole/decl/Lines.h. No include guard.

/// One element of a map: its kind, points, caption, item data, colours and region.

//
// A let of RegData stores a deep copy of an array, a set stores an object reference;
// the get gives the stored reference, or a copy of the stored value.
/// The points in unzoomed map pixels, an array of POINTAPI from index 0.
TARN_LET(const ole::Variant&, RegData, 0x68030008)
TARN_SET(const ole::Variant&, RegData, 0x68030008)
TARN_GET(ole::Variant, RegData, 0x68030008)
/// A number for the host.
TARN_LET(int32_t, ItemData, 0x68030007)
/// The shape kind: 1 polygon, 2 ellipse, 3 rectangle, 4 rounded rectangle.
TARN_LET(PLG_TYPE, ItemType, 0x68030006)
TARN_GET(PLG_TYPE, ItemType, 0x68030006)
TARN_GET(int32_t, ItemData, 0x68030007)
/// The element's region at the current zoom, 0 for none.
TARN_LET(int32_t, Handle, 0x68030005)
TARN_GET(int32_t, Handle, 0x68030005)
/// Colour of the caption.
TARN_LET(OLE_COLOR, ForeColor, 0x68030004)
TARN_GET(OLE_COLOR, ForeColor, 0x68030004)
/// Colour of the outline.
TARN_GET(OLE_COLOR, BorderColor, 0x68030003)
/// The text drawn in the element.
TARN_LET(const std::u16string&, Caption, 0x68030002)
TARN_GET(std::u16string, Caption, 0x68030002)
/// Fill colour.
TARN_LET(OLE_COLOR, BackColor, 0x68030001)
TARN_LET(OLE_COLOR, BorderColor, 0x68030003)
TARN_GET(OLE_COLOR, BackColor, 0x68030001)
/// A rectangle kept with the element and its file line.
TARN_GET(RECT, Rectangle, 0x68030000)
TARN_LET(const RECT&, Rectangle, 0x68030000)
