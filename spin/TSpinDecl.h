// _TSpin, the spin control's interface, in slot order, and its events (__TSpin). One
// declaration feeds the typed interface, the member table and TSpinIds; see
// platform/ole/decl/Lines.h. No include guard.
TARN_GET(int32_t, Max, 0x68030004)
TARN_LET(int32_t, Max, 0x68030004)
TARN_GET(int32_t, Min, 0x68030003)
TARN_LET(int32_t, Min, 0x68030003)
// Writes the number into the text; no clamping, no event, OldValue stays.
TARN_GET(int32_t, Value, 0x68030002)
TARN_LET(int32_t, Value, 0x68030002)
TARN_GET(int32_t, Step, 0x68030001)
TARN_LET(int32_t, Step, 0x68030001)
// Value before the last commit.
TARN_GET(int32_t, OldValue, 0x68030000)

// A button's release or Enter stored the text's number as Value.
TARN_EVENT(ValueChanged, 1, ())
// A step changed the number in the text; Value is not yet changed.
TARN_EVENT(Change, 2, (TARN_PARAM(int32_t&, NewValue), TARN_PARAM(int32_t&, OldValue)))
