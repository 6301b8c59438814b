// A small interface with a line of every shape, for the tests of the expansions of an
// interface declaration. No include guard.
TARN_GET(int32_t, Level, 0x68030000)
TARN_LET(int32_t, Level, 0x68030000)
TARN_LET(const std::u16string&, Label, 0x68030001, NewLabel)
TARN_GET(std::u16string, Label, 0x68030001)
TARN_GET(ole::Ref<ole::Dispatch>, Owner, 0x68030002)
TARN_SET(ole::Ref<ole::Dispatch>, Owner, 0x68030002, vOwner)
TARN_GET(int32_t, Part, DISPID_VALUE, (TARN_PARAM(const ole::Variant&, index)))
TARN_METHOD(bool, Dim, 0x60030003,
            (TARN_PARAM(int32_t, by), TARN_OPT(bool&, slowly, true), TARN_OPT(std::u16string&, why, u"dusk"),
             TARN_OPT(ole::Variant&, note)))
TARN_METHOD(void, Reset, 0x60030004, ())

TARN_EVENT(Dimmed, 1, (TARN_PARAM(int32_t&, level), TARN_PARAM(const std::u16string&, why)))
TARN_EVENT(Off, 2, ())
