// The extender's own members, which answer before the control's, in the container's
// range of DISPIDs; see platform/ole/decl/Lines.h. No include guard.
TARN_GET(std::u16string, Name, DISPID(0x80010000))
TARN_GET(int16_t, Index, DISPID(0x80010001))
TARN_GET(std::u16string, Tag, DISPID(0x80010005))
TARN_LET(std::u16string, Tag, DISPID(0x80010005))
TARN_GET(bool, Visible, DISPID(0x80010007))
TARN_LET(bool, Visible, DISPID(0x80010007))
TARN_GET(bool, Enabled, DISPID(0x80010009))
TARN_LET(bool, Enabled, DISPID(0x80010009))
TARN_GET(ole::Ref<ole::Dispatch>, Object, DISPID(0x80010020))
TARN_GET(float, Left, DISPID(0x80010100))
TARN_LET(float, Left, DISPID(0x80010100))
TARN_GET(float, Top, DISPID(0x80010101))
TARN_LET(float, Top, DISPID(0x80010101))
TARN_GET(float, Width, DISPID(0x80010102))
TARN_LET(float, Width, DISPID(0x80010102))
TARN_GET(float, Height, DISPID(0x80010103))
TARN_LET(float, Height, DISPID(0x80010103))
TARN_METHOD(void, Move, DISPID(0x80010200),
            (TARN_PARAM(float, Left), TARN_OPT(ole::Variant, Top), TARN_OPT(ole::Variant, Width),
             TARN_OPT(ole::Variant, Height)))
