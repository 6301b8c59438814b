// The extender's own members, which answer before the control's, in the container's
// range of DISPIDs; see platform/ole/decl/Lines.h. No include guard.

/// The container's members of a control on a form, which answer before the control's own.

/// The control's name on its form.
TARN_GET(std::u16string, Name, DISPID(0x80010000))
/// Position in a control array.
TARN_GET(int16_t, Index, DISPID(0x80010001))
/// A text kept for the host.
TARN_GET(std::u16string, Tag, DISPID(0x80010005))
TARN_LET(std::u16string, Tag, DISPID(0x80010005))
/// The control is shown.
TARN_GET(bool, Visible, DISPID(0x80010007))
TARN_LET(bool, Visible, DISPID(0x80010007))
/// The control takes input.
TARN_GET(bool, Enabled, DISPID(0x80010009))
TARN_LET(bool, Enabled, DISPID(0x80010009))
/// The control itself, without the container's members.
TARN_GET(ole::Ref<ole::Dispatch>, Object, DISPID(0x80010020))
/// Left edge in twips.
TARN_GET(float, Left, DISPID(0x80010100))
TARN_LET(float, Left, DISPID(0x80010100))
/// Top edge in twips.
TARN_GET(float, Top, DISPID(0x80010101))
TARN_LET(float, Top, DISPID(0x80010101))
/// Width in twips.
TARN_GET(float, Width, DISPID(0x80010102))
TARN_LET(float, Width, DISPID(0x80010102))
/// Height in twips.
TARN_GET(float, Height, DISPID(0x80010103))
TARN_LET(float, Height, DISPID(0x80010103))
/// Moves and sizes the control; missing values stay.
TARN_METHOD(void, Move, DISPID(0x80010200),
            (TARN_PARAM(float, Left), TARN_OPT(ole::Variant, Top), TARN_OPT(ole::Variant, Width),
             TARN_OPT(ole::Variant, Height)))
