// _TRGN, the region control's interface, in slot order, and its events (__TRGN). One
// declaration feeds the typed interface, the member table and TRGNIds; see
// platform/ole/decl/Lines.h. No include guard.
TARN_GET(ole::Ref<_clElements>, Elements, 0x4003001D)
TARN_SET(ole::Ref<_clElements>, Elements, 0x4003001D)
TARN_GET(bool, Enabled, 0x68030012)
TARN_LET(bool, Enabled, 0x68030012)
TARN_GET(bool, Redraw, 0x68030011)
TARN_LET(bool, Redraw, 0x68030011)
TARN_LET(ECGScrollBarStyles, ScrollBarStyle, 0x68030010)
TARN_GET(ECGScrollBarStyles, ScrollBarStyle, 0x68030010)
TARN_SET(ole::Ref<host::StdPicture>, BackgroundPicture, 0x6803000F)
TARN_GET(ole::Ref<host::StdPicture>, BackgroundPicture, 0x6803000F)
TARN_GET(int32_t, BackgroundPictureHeight, 0x6803000E)
TARN_LET(int32_t, BackgroundPictureHeight, 0x6803000E)
TARN_GET(int32_t, BackgroundPictureWidth, 0x6803000D)
TARN_LET(int32_t, BackgroundPictureWidth, 0x6803000D)
TARN_GET(OLE_COLOR, BackColor, DISPID(0xFFFFFE0B))
TARN_LET(OLE_COLOR, BackColor, DISPID(0xFFFFFE0B))
TARN_METHOD(bool, BringToFront, 0x60030013, (TARN_PARAM(int32_t&, ElmIndex)))
TARN_GET(OLE_COLOR, ForeColor, DISPID(0xFFFFFDFF))
TARN_LET(OLE_COLOR, ForeColor, DISPID(0xFFFFFDFF))
TARN_GET(ole::Ref<host::StdFont>, Font, DISPID(0xFFFFFE00))
TARN_SET(ole::Ref<host::StdFont>, Font, DISPID(0xFFFFFE00))
TARN_METHOD(void, Draw, 0x60030015,
            (TARN_OPT(bool&, bRebuild, false), TARN_OPT(bool&, bRefresh, false),
             TARN_OPT(bool&, bSelect, true)))
TARN_GET(ECGBorderStyle, BorderStyle, DISPID(0xFFFFFE08))
TARN_LET(ECGBorderStyle, BorderStyle, DISPID(0xFFFFFE08))
TARN_GET(int32_t, ElementsCount, 0x6803000C)
TARN_GET(std::u16string, FileName, 0x6803000B)
TARN_LET(const std::u16string&, FileName, 0x6803000B)
TARN_METHOD(bool, FileRead, 0x60030021, (TARN_OPT(std::u16string&, sFileName, u"")))
TARN_METHOD(bool, FileSave, 0x60030022, (TARN_OPT(std::u16string&, sFileName, u"")))
TARN_METHOD(ole::Variant, GetPLGData, 0x60030023, (TARN_PARAM(std::u16string&, sData)))
TARN_METHOD(ole::Variant, RefreshView, 0x60030024, (TARN_PARAM(int32_t&, lHDC)))
TARN_GET(int32_t, SelectedElement, 0x6803000A)
TARN_METHOD(bool, SelectElement, 0x60030025,
            (TARN_PARAM(int32_t, ElmIndex), TARN_OPT(bool&, bRepaint, false)))
TARN_METHOD(ole::Variant, SetPLGData, 0x60030026, (TARN_PARAM(std::u16string, sData)))
TARN_METHOD(int32_t, AddLine, 0x6003002D,
            (TARN_PARAM(int32_t, l), TARN_PARAM(bool&, bVertical), TARN_OPT(bool&, bRefresh, true)))
TARN_GET(double, ZoomFactor, 0x68030009)
TARN_LET(double, ZoomFactor, 0x68030009)
TARN_GET(bool, EditMode, 0x68030008)
TARN_LET(bool, EditMode, 0x68030008)
TARN_METHOD(ole::Variant, RedrawPicture, 0x6003003A, ())
TARN_METHOD(ole::Variant, Repaint, 0x60030040, (TARN_OPT(bool&, bSelect, true)))
TARN_METHOD(bool, DeleteElement, 0x60030042, (TARN_PARAM(int32_t, ElmIndex)))
TARN_METHOD(bool, AddElement, 0x60030043,
            (TARN_PARAM(PLG_TYPE&, eType), TARN_PARAM(std::u16string&, eCaption),
             TARN_PARAM(int32_t&, eItemData), TARN_PARAM(OLE_COLOR&, eBackColor),
             TARN_PARAM(OLE_COLOR&, eForeColor), TARN_PARAM(OLE_COLOR&, eBorderColor),
             TARN_OPT(ole::Variant&, Data), TARN_OPT(std::u16string&, eKey, u"")))
TARN_GET(bool, EnableEdit, 0x68030007)
TARN_LET(bool, EnableEdit, 0x68030007)
TARN_GET(bool, ShowToolForm, 0x68030006)
TARN_LET(bool, ShowToolForm, 0x68030006)
TARN_METHOD(bool, EnsureVisible, 0x6003004A,
            (TARN_PARAM(int32_t&, ElmIndex), TARN_OPT(bool&, bAnimation, true)))
TARN_GET(bool, SelectionBox, 0x68030005)
TARN_LET(bool, SelectionBox, 0x68030005)
TARN_GET(uint8_t, GuideDistance, 0x68030004)
TARN_LET(uint8_t, GuideDistance, 0x68030004)
TARN_METHOD(ole::Variant, AddGrid, 0x6003004D, (TARN_PARAM(int32_t&, StepX), TARN_PARAM(int32_t&, StepY)))
TARN_METHOD(ole::Variant, ClearGrid, 0x6003004E, ())
TARN_GET(bool, GridLinesMove, 0x68030003)
TARN_LET(bool, GridLinesMove, 0x68030003)
TARN_METHOD(bool, RedrawElement, 0x60030050, (TARN_PARAM(int32_t&, ElmIndex)))
TARN_GET(int32_t, ActiveElement, 0x68030002)
TARN_LET(int32_t, ActiveElement, 0x68030002)
TARN_METHOD(int32_t, GetActiveWidth, 0x60030051, ())
TARN_METHOD(int32_t, GetActiveHeight, 0x60030052, ())
TARN_METHOD(ole::Variant, ElementMove, 0x60030053,
            (TARN_PARAM(int32_t&, ElmIndex), TARN_PARAM(int16_t&, StepX), TARN_PARAM(int16_t&, StepY)))
TARN_METHOD(ole::Variant, ElementResize, 0x60030054,
            (TARN_PARAM(int32_t&, ElmIndex), TARN_PARAM(int16_t&, Step), TARN_PARAM(eDirection&, Direction),
             TARN_OPT(bool&, bRedraw, true), TARN_OPT(bool&, bJust, false)))
TARN_METHOD(bool, AddDot, 0x60030056,
            (TARN_PARAM(int32_t&, ElmIndex), TARN_PARAM(int32_t, X), TARN_PARAM(int32_t, Y)))
TARN_GET(bool, FindDotForAdd, 0x68030001)
TARN_LET(bool, FindDotForAdd, 0x68030001)
TARN_METHOD(bool, GetScrollValues, 0x6003005A,
            (TARN_PARAM(int32_t&, lHorizontal), TARN_PARAM(int32_t&, lVertical)))
TARN_GET(bool, FindDotForRemove, 0x68030000)
TARN_LET(bool, FindDotForRemove, 0x68030000)

TARN_EVENT(OnContour, 1, (TARN_PARAM(int32_t&, ElmIndex), TARN_PARAM(int32_t&, X), TARN_PARAM(int32_t&, Y)))
// 1-4 the Add entries, 5 Delete, 6 Copy, 7 Paste, 8 Edit Mode, 9 Save.
TARN_EVENT(InsideMenuClick, 2, (TARN_PARAM(int16_t&, Index)))
TARN_EVENT(SelectedChange, 3, (TARN_PARAM(int32_t&, OldIndex), TARN_PARAM(int32_t&, NewIndex)))
TARN_EVENT(ActiveChange, 4, (TARN_PARAM(int32_t&, OldIndex), TARN_PARAM(int32_t&, NewIndex)))
TARN_EVENT(Leave, 5, (TARN_PARAM(int32_t&, ElmIndex)))
TARN_EVENT(ChangeSmth, 6, (TARN_PARAM(ole::Variant&, Value), TARN_PARAM(int32_t&, Index)))
TARN_EVENT(StartDrag, 7, (TARN_PARAM(int32_t&, ElmIndex)))
TARN_EVENT(EndDrag, 8, (TARN_PARAM(int32_t&, ElmIndex)))
TARN_EVENT(MouseDown, 9,
           (TARN_PARAM(int16_t&, Button), TARN_PARAM(int16_t&, Shift), TARN_PARAM(float&, X),
            TARN_PARAM(float&, Y), TARN_PARAM(int32_t&, lActiveElement)))
TARN_EVENT(MouseMove, 10,
           (TARN_PARAM(int16_t&, Button), TARN_PARAM(int16_t&, Shift), TARN_PARAM(float&, X),
            TARN_PARAM(float&, Y), TARN_PARAM(int32_t&, lActiveElement)))
TARN_EVENT(MouseUp, 11,
           (TARN_PARAM(int16_t&, Button), TARN_PARAM(int16_t&, Shift), TARN_PARAM(float&, X),
            TARN_PARAM(float&, Y), TARN_PARAM(int32_t&, lActiveElement)))
