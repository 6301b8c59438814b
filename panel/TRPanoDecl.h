// _TRPano, the panel control's interface, in slot order, and its events (__TRPano). One
// declaration feeds the typed interface, the member table and TRPanoIds; see
// platform/ole/decl/Lines.h. No include guard.
/// A floating panel that shows another window of the form below an anchor window, with an optional caption bar.

// Distances and sizes in twips.
/// Shows ClientHWnd in the panel below the anchor toHwnd, or hides it when it is shown and MouseDownHide is True.
TARN_METHOD(void, ShowtoHwnd, 0x60030000,
            (TARN_PARAM(int32_t&, toHwnd), TARN_PARAM(int32_t&, ClientHWnd), TARN_OPT(int32_t&, DistanceX, 0),
             TARN_OPT(int32_t&, DistanceY, 0), TARN_OPT(int32_t&, lWidth, 0), TARN_OPT(int32_t&, lHeight, 0),
             TARN_OPT(int32_t&, CommandhWnd, 0), TARN_OPT(bool&, CanMove, false)))
/// Sets the panel's distance from the anchor (positive values, twips) and places it anew.
TARN_METHOD(ole::Variant, SetDistance, 0x60030001,
            (TARN_OPT(int32_t&, lLeft, 0), TARN_OPT(int32_t&, lTop, 0)))
// The result is the cancel flag.
/// Raises BeforeHide with the stored distance and size (bHide True) or hands them back (bHide False).
TARN_METHOD(bool, Ask_BeforeHide, 0x60030002,
            (TARN_OPT(bool&, bHide, true), TARN_OPT(int32_t&, lLeft, 0), TARN_OPT(int32_t&, lTop, 0),
             TARN_OPT(int32_t&, lWidth, 0), TARN_OPT(int32_t&, lHeight, 0)))
/// Hides the panel and gives the client window back to its former parent, whatever BeforeHide answers.
TARN_METHOD(void, HidePanel, 0x60030003, ())
/// The border around the panel: none, flat or 3D.
TARN_GET(panel::eBorders, Borders, 0x68030004)
TARN_LET(panel::eBorders, Borders, 0x68030004)
/// True: the panel cannot be resized with the mouse.
TARN_GET(bool, AutoSize, 0x68030005)
TARN_LET(bool, AutoSize, 0x68030005)
/// True: a click elsewhere on the owner form hides the panel, and ShowtoHwnd shows and hides it in turn.
TARN_GET(bool, MouseDownHide, 0x68030006)
TARN_LET(bool, MouseDownHide, 0x68030006)
/// True: after a drag the new place becomes the panel's distance from the anchor.
TARN_GET(bool, AutoPosition, 0x68030007)
TARN_LET(bool, AutoPosition, 0x68030007)
/// The caption bar's text; it also decides the bar's height.
TARN_GET(std::u16string, Caption, DISPID(0xFFFFFDFA))
TARN_LET(const std::u16string&, Caption, DISPID(0xFFFFFDFA))
/// The back colour of the panel's back area.
TARN_GET(OLE_COLOR, BackColor, DISPID(0xFFFFFE0B))
TARN_LET(OLE_COLOR, BackColor, DISPID(0xFFFFFE0B))
/// The panel window's handle while it is shown, else 0.
TARN_GET(int32_t, PanelHwnd, 0x68030008)
/// Whether the last ShowtoHwnd asked for a caption bar that drags the panel.
TARN_GET(bool, Moveable, 0x68030009)
/// Whether the panel is shown.
TARN_GET(bool, isVisible, 0x6803000A)

/// A resize with the mouse ended; the panel has not changed yet.
TARN_EVENT(BeforeResize, 1, ())
/// A drag with the mouse ended; the panel has not moved yet.
TARN_EVENT(BeforeMove, 2, ())
// The panel window's screen rectangle, pixels.
/// A resize with the mouse changed the panel: its screen rectangle in pixels.
TARN_EVENT(AfterResize, 3,
           (TARN_PARAM(int32_t&, CntrLeft), TARN_PARAM(int32_t&, CntrTop), TARN_PARAM(int32_t&, CntrWidth),
            TARN_PARAM(int32_t&, CntrHeight)))
/// The panel was hidden.
TARN_EVENT(AfterHide, 4, ())
// The stored distance and size, pixels; Cancel keeps the panel (except under HidePanel).
/// The panel is about to hide; Cancel True keeps it, except under HidePanel.
TARN_EVENT(BeforeHide, 5,
           (TARN_PARAM(int32_t&, CntrLeft), TARN_PARAM(int32_t&, CntrTop), TARN_PARAM(int32_t&, CntrWidth),
            TARN_PARAM(int32_t&, CntrHeight), TARN_PARAM(bool&, Cancel)))
/// The panel is shown.
TARN_EVENT(AfterShow, 6, ())
/// The panel is about to show.
TARN_EVENT(BeforeShow, 7, ())
/// A drag with the mouse moved the panel.
TARN_EVENT(AfterMove, 8, ())
// Declared for hosts; never raised.
/// Declared for hosts; never raised.
TARN_EVENT(BeforePosition, 9, (TARN_PARAM(int32_t&, CntrLeft), TARN_PARAM(int32_t&, CntrTop)))
