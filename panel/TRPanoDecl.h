// _TRPano, the panel control's interface, in slot order, and its events (__TRPano). One
// declaration feeds the typed interface, the member table and TRPanoIds; see
// platform/ole/decl/Lines.h. No include guard.
// Distances and sizes in twips.
TARN_METHOD(void, ShowtoHwnd, 0x60030000,
            (TARN_PARAM(int32_t&, toHwnd), TARN_PARAM(int32_t&, ClientHWnd), TARN_OPT(int32_t&, DistanceX, 0),
             TARN_OPT(int32_t&, DistanceY, 0), TARN_OPT(int32_t&, lWidth, 0), TARN_OPT(int32_t&, lHeight, 0),
             TARN_OPT(int32_t&, CommandhWnd, 0), TARN_OPT(bool&, CanMove, false)))
TARN_METHOD(ole::Variant, SetDistance, 0x60030001,
            (TARN_OPT(int32_t&, lLeft, 0), TARN_OPT(int32_t&, lTop, 0)))
// The result is the cancel flag.
TARN_METHOD(bool, Ask_BeforeHide, 0x60030002,
            (TARN_OPT(bool&, bHide, true), TARN_OPT(int32_t&, lLeft, 0), TARN_OPT(int32_t&, lTop, 0),
             TARN_OPT(int32_t&, lWidth, 0), TARN_OPT(int32_t&, lHeight, 0)))
TARN_METHOD(void, HidePanel, 0x60030003, ())
TARN_GET(panel::eBorders, Borders, 0x68030004)
TARN_LET(panel::eBorders, Borders, 0x68030004)
TARN_GET(bool, AutoSize, 0x68030005)
TARN_LET(bool, AutoSize, 0x68030005)
TARN_GET(bool, MouseDownHide, 0x68030006)
TARN_LET(bool, MouseDownHide, 0x68030006)
TARN_GET(bool, AutoPosition, 0x68030007)
TARN_LET(bool, AutoPosition, 0x68030007)
TARN_GET(std::u16string, Caption, DISPID(0xFFFFFDFA))
TARN_LET(const std::u16string&, Caption, DISPID(0xFFFFFDFA))
TARN_GET(OLE_COLOR, BackColor, DISPID(0xFFFFFE0B))
TARN_LET(OLE_COLOR, BackColor, DISPID(0xFFFFFE0B))
TARN_GET(int32_t, PanelHwnd, 0x68030008)
TARN_GET(bool, Moveable, 0x68030009)
TARN_GET(bool, isVisible, 0x6803000A)

TARN_EVENT(BeforeResize, 1, ())
TARN_EVENT(BeforeMove, 2, ())
// The panel window's screen rectangle, pixels.
TARN_EVENT(AfterResize, 3,
           (TARN_PARAM(int32_t&, CntrLeft), TARN_PARAM(int32_t&, CntrTop), TARN_PARAM(int32_t&, CntrWidth),
            TARN_PARAM(int32_t&, CntrHeight)))
TARN_EVENT(AfterHide, 4, ())
// The stored distance and size, pixels; Cancel keeps the panel (except under HidePanel).
TARN_EVENT(BeforeHide, 5,
           (TARN_PARAM(int32_t&, CntrLeft), TARN_PARAM(int32_t&, CntrTop), TARN_PARAM(int32_t&, CntrWidth),
            TARN_PARAM(int32_t&, CntrHeight), TARN_PARAM(bool&, Cancel)))
TARN_EVENT(AfterShow, 6, ())
TARN_EVENT(BeforeShow, 7, ())
TARN_EVENT(AfterMove, 8, ())
// Declared for hosts; never raised.
TARN_EVENT(BeforePosition, 9, (TARN_PARAM(int32_t&, CntrLeft), TARN_PARAM(int32_t&, CntrTop)))
