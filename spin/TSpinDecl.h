// _TSpin, the spin control's interface, in slot order, and its events (__TSpin). One
// declaration feeds the typed interface, the member table and TSpinIds; see
// platform/ole/decl/Lines.h. No include guard.

/// A spin box: a text box with a whole number and two buttons that step it within Min and Max.

/// Upper bound of Value.
TARN_GET(int32_t, Max, 0x68030004)
TARN_LET(int32_t, Max, 0x68030004)
/// Lower bound of Value.
TARN_GET(int32_t, Min, 0x68030003)
TARN_LET(int32_t, Min, 0x68030003)
// Writes the number into the text; no clamping, no event, OldValue stays.
/// The committed number.
TARN_GET(int32_t, Value, 0x68030002)
TARN_LET(int32_t, Value, 0x68030002)
/// Amount of one step.
TARN_GET(int32_t, Step, 0x68030001)
TARN_LET(int32_t, Step, 0x68030001)
// Value before the last commit.
/// Value before the last commit.
TARN_GET(int32_t, OldValue, 0x68030000)

// A button's release or Enter stored the text's number as Value.
/// The text's number became Value.
TARN_EVENT(ValueChanged, 1, ())
// A step changed the number in the text; Value is not yet changed.
/// A step changed the number in the text.
TARN_EVENT(Change, 2, (TARN_PARAM(int32_t&, NewValue), TARN_PARAM(int32_t&, OldValue)))
