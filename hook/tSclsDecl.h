// _tScls, the hook's service interface, in slot order; see platform/ole/decl/Lines.h.
// No include guard.

/// The message hook's service: sends a window's messages to the objects that listen to them.

/// The message being dispatched now.
TARN_GET(int32_t, CurrentMessage, 0x68030000)
// iwp must answer the members of _tSubcls (error 13 otherwise); Nothing registers an
// empty position, for which the window's previous procedure runs.
/// Sends the window's messages imsg to iwp's WindowProc.
/// Raises 13 when iwp does not answer the members of tSubcls.
TARN_METHOD(void, StartListen, 0x60030001,
            (TARN_PARAM(ole::Ref<ole::Dispatch>&, iwp), TARN_PARAM(int32_t, hwnd), TARN_PARAM(int32_t, imsg)))
/// Stops sending the window's messages imsg to iwp.
TARN_METHOD(void, StopListen, 0x60030002,
            (TARN_PARAM(ole::Ref<ole::Dispatch>&, iwp), TARN_PARAM(int32_t, hwnd), TARN_PARAM(int32_t, imsg)))
// The procedure is the one saved for the window this thread dispatched last, whatever
// hwnd is passed; 0 before any dispatch.
/// Calls the window procedure the hook replaced and gives its result.
TARN_METHOD(int32_t, CallOldWindowProc, 0x60030003,
            (TARN_PARAM(int32_t, hwnd), TARN_PARAM(int32_t, imsg), TARN_PARAM(int32_t, wParam),
             TARN_PARAM(int32_t, lParam)))
