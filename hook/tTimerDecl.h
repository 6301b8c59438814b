// _tTimer, the timer's interface, in slot order, and its event (__tTimer); see
// platform/ole/decl/Lines.h. No include guard.

/// A timer that raises ThatTime every Interval milliseconds through the message loop.

/// A value kept for the host.
TARN_GET(ole::Variant, Item, 0x68030000)
TARN_LET(ole::Variant, Item, 0x68030000, vData)
TARN_SET(ole::Variant, Item, 0x68030000, vData)
/// Milliseconds between ticks; 0 stops the timer.
/// Raises 13652 when no system timer can be made, 13651 when the thread already runs 100 timers.
TARN_GET(int32_t, Interval, 0x68030001)
// Raises 13652 when no system timer can be made and 13651 when the thread already runs
// 100 timers; the timer is then stopped.
TARN_LET(int32_t, Interval, 0x68030001, iIntervalA)
// Raises ThatTime at once, running or not.
/// Raises ThatTime at once.
TARN_METHOD(void, PulseTimer, 0x60030002, ())
/// A text kept for the host.
TARN_GET(std::u16string, Tag, 0x68030003)
TARN_LET(std::u16string, Tag, 0x68030003, NewTag)

/// The interval has passed.
TARN_EVENT(ThatTime, 1, ())
