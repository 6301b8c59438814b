// _tSubcls, the interface a client of the hook implements: the hook reads MsgResponse
// and calls WindowProc for every message the client listens to. In slot order; see
// platform/ole/decl/Lines.h. No include guard.

/// What a client of the message hook implements to receive a window's messages.

/// Whether the hook calls the window's own procedure before, after or instead of WindowProc.
TARN_GET(hook::EMsgResponse, MsgResponse, 0x68030000)
TARN_LET(hook::EMsgResponse, MsgResponse, 0x68030000, RHS)
/// Handles one message of a window the client listens to.
TARN_METHOD(ole::Variant, WindowProc, 0x60030001,
            (TARN_PARAM(int32_t, hwnd), TARN_PARAM(int32_t, imsg), TARN_PARAM(int32_t, wParam),
             TARN_PARAM(int32_t, lParam)))
